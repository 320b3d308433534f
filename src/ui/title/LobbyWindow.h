#pragma once

#include "ui/framework/PlainWindow.h"

namespace cobalt
{
/// The lobby's background. That it is visible is how the game knows that the player is past the title.
class LobbyWindow final : public Component
{
public:
    void OpenWindow() { OpenPlainly(*this); }

    void CloseWindow() { ClosePlainly(*this); }

    void ClickStoryTest()
    {
        m_StoryTestMode = true;
        m_StoryTestIndex = 0;
    }

    /// From the lobby that the battle has been left for, back to the floor.
    void ClickBackToBattle();

    bool m_isVisible = false;
    bool m_StoryTestMode = false;
    int m_StoryTestIndex = 0;
    Ref<Node> m_MainPanel;
    /// Shown while no battle runs.
    Ref<Node> m_BackToBattleObj;

private:
    void Update() override;
};
} // namespace cobalt
