#pragma once

#include "engine/scene/Task.h"
#include "ui/chat/NormalChatLine.h"
#include "ui/framework/SlotPool.h"

#include <deque>

namespace cobalt
{
class Panel;
class Slider;
class TextInput;

/// The public chat of one channel and language. While it is open it fetches what is new every few seconds.
class NormalChatting_Window final : public Component
{
public:
    /// The channel that everybody starts on.
    static constexpr int kAllPlayers = 0;

    void OpenWindow();
    void CloseWindow();
    void UpdateWindow();

    void ClickSendMessageBtn();
    void OnSummit() { ClickSendMessageBtn(); }

    /// A channel that is not a number is ignored.
    void OnSummitChannel();
    void ClickAllChannel();
    void ChangeAlphaSlider();

    /// Scrolls back to the oldest line. It deletes nothing.
    void ClickDeleteExistChat();

    Task REQ_addnormalchat(std::string text);
    Task REQ_getnormalchat();
    std::string RES_addnormalchat(const std::string& code, const std::string& payload);
    std::string RES_getnormalchat(const std::string& code, const std::string& payload);

    bool m_isVisible = false;
    bool m_FirstOpen = true;
    int m_Channel = kAllPlayers;
    /// Oldest first.
    std::deque<ChatData> m_ChatList;
    /// The server time of the newest line; a fetch asks for what came after it.
    int64_t m_LastMessageTime = 0;
    /// The server's id of the newest line, so that the later lines of its second arrive too; 0 before the first.
    int64_t m_LastMessageId = 0;
    /// The real seconds between fetches, and those left until the next.
    float m_ChatUpdateTime = 60;
    float m_ChatUpdateLeftTime = 0;

    Ref<Node> m_MainPanel;
    Ref<Panel> m_MainUIPanel;
    SlotPool<NormalChatLine> m_ChatSlotList;
    Ref<TextInput> m_ChatInput;
    Ref<TextInput> m_ChannelInput;
    Ref<Slider> m_PanelAlphaSlider;

private:
    void Update() override;
    void Fetch();
    void SwitchTo(int channel, std::string notice);
};
} // namespace cobalt
