#pragma once

#include "engine/scene/Component.h"

namespace cobalt
{
/// The four pages that tell what the game is about.
class IntroWindow final : public Component
{
public:
    static constexpr int kPages = 4;

    void OpenWindow();
    void CloseWindow();

    /// Opens it unless it has been seen, and returns whether it did.
    bool OpenFirst();

    /// Turns the page.
    void ClickBtn();

    void LoadIntroShowStateFile();
    void SaveIntroShowState();

    bool m_isVisible = false;
    bool m_isIntroShowed = false;
    int m_CurShowIndex = 0;
    Ref<Node> m_MainPanel;
    std::array<Ref<Node>, kPages> m_Intros;
};
} // namespace cobalt
