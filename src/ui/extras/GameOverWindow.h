#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
class Label;
class PanelShowManager_Up;

/// A plain game-over panel whose button plays the floor again. The game does not open it.
class GameOverWindow final : public Component
{
public:
    void OpenWindow();
    void CloseWindow();
    void ClickEnd();

    bool m_isVisible = false;
    Ref<Node> m_MainPanel;
    Ref<Label> m_DieingMessageLabel;
    Ref<PanelShowManager_Up> m_PanelShowManager_Up;
};
} // namespace cobalt
