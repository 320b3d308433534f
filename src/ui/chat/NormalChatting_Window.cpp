#include "ui/chat/NormalChatting_Window.h"

#include "battle/hud/StageWindow.h"
#include "core/CommonFuctions.h"
#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/UserData.h"
#include "engine/platform/Format.h"
#include "engine/render/Panel.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "server/PHPServerLayer.h"
#include "ui/framework/PlainWindow.h"
#include "ui/messages/Notices.h"

#include <climits>

namespace cobalt
{
namespace
{
constexpr float kIntervalWhileOpen = 5;
constexpr float kIntervalWhileClosed = 30;
constexpr double kHistorySeconds = 86400;
constexpr size_t kMostLines = 100;
constexpr float kFaintest = 0.1f;
} // namespace

void NormalChatting_Window::OpenWindow()
{
    m_ChatUpdateLeftTime = 0;
    m_ChatUpdateTime = kIntervalWhileOpen;
    if (std::exchange(m_FirstOpen, false))
    {
        m_LastMessageTime = static_cast<int>(std::clamp(Main::m_ServerTime - kHistorySeconds, 0.0, double(INT_MAX)));
        Fetch();
    }
    OpenPlainly(*this);
}

void NormalChatting_Window::CloseWindow()
{
    m_ChatUpdateTime = kIntervalWhileClosed;
    ClosePlainly(*this);
}

void NormalChatting_Window::Update()
{
    // A fetch never queues behind another request, so that a slow server does not collect a pile of them.
    if (m_isVisible && (m_ChatUpdateLeftTime -= Time::UnscaledDelta()) <= 0 && User().m_isLoginEnd &&
        !Main::m_PHPServerLayer->m_isSending)
        Fetch();
}

void NormalChatting_Window::Fetch()
{
    m_ChatUpdateLeftTime = m_ChatUpdateTime;
    StartTask(REQ_getnormalchat());
}

void NormalChatting_Window::UpdateWindow()
{
    m_ChatSlotList.ClearList();
    for (const ChatData& chat : m_ChatList)
        m_ChatSlotList.GetEmptySlot().SetData(chat);
    m_ChatSlotList.m_UIScrollView->ScrollToEnd();
}

void NormalChatting_Window::ClickSendMessageBtn()
{
    const std::string text = m_ChatInput->Text();
    if (text.empty())
        return;
    if (CommonFuctions::isContainBadMent(text))
    {
        ShowMessageBox(Msg::ChatBadWord);
        return;
    }
    StartTask(REQ_addnormalchat(text));
    m_ChatInput->SetText("");
}

void NormalChatting_Window::OnSummitChannel()
{
    if (const std::optional<int> channel = TryParseInteger(m_ChannelInput->Text()))
        SwitchTo(*channel, Format(ErrorList::GetErrorText(Msg::ChatChannelNotice), *channel));
}

void NormalChatting_Window::ClickAllChannel()
{
    SwitchTo(kAllPlayers, ErrorList::GetErrorText(Msg::ChatAllChannelNotice));
}

void NormalChatting_Window::SwitchTo(int channel, std::string notice)
{
    m_Channel = channel;
    m_ChatList.push_back(
        {.m_UserID = ChatData::kNoticeSender, .m_CreateTime = m_LastMessageTime, .m_Message = std::move(notice)});
    UpdateWindow();
}

void NormalChatting_Window::ChangeAlphaSlider()
{
    m_MainUIPanel->SetAlpha(std::max(m_PanelAlphaSlider->Value(), kFaintest));
}

void NormalChatting_Window::ClickDeleteExistChat()
{
    m_ChatSlotList.m_UIScrollView->ResetPosition();
}

Task NormalChatting_Window::REQ_addnormalchat(std::string text)
{
    return Main::m_PHPServerLayer->Request("addnormalchat", [this, text] {
        const std::string& name = User().m_NickName;
        const std::string line = m_Channel == kAllPlayers
                                     ? Format("[00BFF3][{0}][-] {1}", name, text)
                                     : Format(ErrorList::GetErrorText(Msg::ChatChannelLine), m_Channel, name, text);
        return TextDictionary{{"UserID", User().m_ID},
                              {"Channel", FormText(m_Channel)},
                              {"Language", FormText(CurrentLanguage())},
                              {"Message", line}};
    });
}

Task NormalChatting_Window::REQ_getnormalchat()
{
    const auto keys = [this] {
        return TextDictionary{{"UserID", User().m_ID},
                              {"LastMessageTime", FormText(m_LastMessageTime)},
                              {"LastMessageId", FormText(m_LastMessageId)},
                              {"Channel", FormText(m_Channel)},
                              {"Language", FormText(CurrentLanguage())}};
    };
    return Main::m_PHPServerLayer->Request("getnormalchat", keys, PHPServerLayer::Overlay::Hidden);
}

std::string NormalChatting_Window::RES_addnormalchat(const std::string& code, const std::string&)
{
    if (Succeeded(code))
        Fetch();
    return code;
}

std::string NormalChatting_Window::RES_getnormalchat(const std::string& code, const std::string& payload)
{
    if (!Succeeded(code))
        return code;

    const std::vector<ReplyRecord> newestFirst = RecordsOf(payload);
    for (auto oldest = newestFirst.rbegin(); oldest != newestFirst.rend(); ++oldest)
    {
        const ReplyRecord& record = *oldest;
        const ChatData chat{.m_UserID = record.Text(0), .m_CreateTime = record.Int64(1), .m_Message = record.Text(2)};
        m_ChatList.push_back(chat);
        Main::m_StageWindow->AddNormalChat(chat);
        if (m_ChatList.size() > kMostLines)
            m_ChatList.pop_front();
        m_LastMessageTime = std::max(m_LastMessageTime, chat.m_CreateTime);
        // A server that numbers its lines says so in a fourth field.
        if (record.Size() > 3)
            m_LastMessageId = std::max(m_LastMessageId, record.Int64(3));
    }
    m_ChatUpdateLeftTime = m_ChatUpdateTime;
    // With nothing new, a player who is reading back keeps their place.
    if (!newestFirst.empty())
        UpdateWindow();
    return code;
}
} // namespace cobalt
