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

    /// Fades out over a second of scaled time. The floor's number and its tip stay, above the battle's buttons, for
    /// another second once no story is being told, so that they are read after it and never drawn over it.
    void CloseWindow();

    bool m_isVisible = false;
    Ref<Panel> m_MainPanel;
    std::array<Ref<Node>, 2> m_LoadingImage;
    Ref<Label> m_DayLabel;
    Ref<Label> m_MessageLabel;
    /// The floor's number and its tip, beside the picture rather than on it.
    Ref<Panel> m_TextPanel;

private:
    void LateUpdate() override;
    int NextTip();

    /// The number and the tip wait for the story to be closed before they fade.
    bool m_TextsWait = false;

    /// The message of the last load's tip.
    int m_LastTip = 0;
};
} // namespace cobalt
