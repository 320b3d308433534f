#pragma once

#include "engine/platform/Storefront.h"
#include "engine/scene/Component.h"

#include <optional>

namespace cobalt
{
class ProgressBar;

/// A short advertisement for nothing. It closes by itself with its reward, or can be closed early for none.
class TestAdvertising final : public Component, public Advertising
{
public:
    static constexpr float kSeconds = 5;

    void BuildLayout();

    void Initialize(const Configuration& configuration, std::function<void()> onReady) override;
    void Load(Kind kind, const std::string& unitId, Listener listener) override;
    bool IsLoaded(Kind kind) const override { return m_Loaded[size_t(kind)].has_value(); }
    void Show(Kind kind) override;
    void Discard(Kind kind) override { m_Loaded[size_t(kind)].reset(); }

    void ClickClose() { End(false); }

    bool m_isVisible = false;

private:
    void End(bool isRewarded);

    /// By kind. Showing an advertisement uses it up.
    std::array<std::optional<Listener>, 2> m_Loaded;
    Listener m_Showing;
    Ref<Node> m_MainPanel;
    Ref<ProgressBar> m_Progress;
};
} // namespace cobalt
