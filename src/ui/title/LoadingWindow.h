#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class Panel;

/// The picture that is shown while a floor loads, with the floor's number and a tip: about its weather when that is
/// bad, else one of the game's hints.
class LoadingWindow final : public Component
{
public:
    void OpenWindow();

    /// Fades out over a second of scaled time.
    void CloseWindow();

    bool m_isVisible = false;
    Ref<Panel> m_MainPanel;
    std::array<Ref<Node>, 2> m_LoadingImage;
    Ref<Label> m_DayLabel;
    Ref<Label> m_MessageLabel;

private:
    int NextTip();

    /// The message of the last load's tip.
    int m_LastTip = 0;
};
} // namespace cobalt
