#pragma once

#include "engine/scene/Task.h"

#include <string>

namespace cobalt
{
class Button;
class Toggle;
class Trellis_MyPanelManager;

/// A shell of tabs around the chat, which finds its parts by UI id. The game does not open it, and the server has no
/// command for its ban request.
class ChatWindow final : public Component
{
public:
    static constexpr int kPanelId = 8400;
    static constexpr int kCloseId = 8401;
    static constexpr int kFirstTabId = 8410;
    static constexpr int kTabs = 3;

    void InitGUI();
    void OpenWindow();
    void CloseWindow();

    Task REQ_banchat(std::string userId);
    std::string RES_banchat(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    bool m_InitGUI = false;
    Ref<Trellis_MyPanelManager> m_MainPanel;
    std::array<Ref<Toggle>, kTabs> m_TabToggles;
    std::array<Ref<Button>, kTabs> m_TabBtns;
};
} // namespace cobalt
