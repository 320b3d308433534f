#pragma once

#include "core/Language.h"
#include "engine/scene/Component.h"

namespace cobalt
{
class Toggle;

/// Sets the player's language and relabels every caption at once. The choice reaches the server with the next save.
class LanguageSelectWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();

    void Click0() { Select(Language::Korean); }
    void Click1() { Select(Language::English); }
    void Click2() { Select(Language::Japanese); }
    void Click3() { Select(Language::SimplifiedChinese); }
    void Click4() { Select(Language::TraditionalChinese); }
    void Click5() { Select(Language::Spanish); }

    void ChangeLabelText();
    /// Puts together again every text that code composed, in the interface and over the battlefield alike.
    void RecomposeLabels();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<Node> m_UIRoot;
    std::array<Ref<Toggle>, Language::Count> m_Btns;

private:
    void Select(int language);
};
} // namespace cobalt
