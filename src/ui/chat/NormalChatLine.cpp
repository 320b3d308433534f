#include "ui/chat/NormalChatLine.h"

#include "core/ErrorList.h"
#include "core/Main.h"
#include "core/Msg.h"
#include "core/UserData.h"
#include "engine/platform/Format.h"
#include "engine/widgets/Label.h"
#include "ui/messages/MessageBoxManager.h"

namespace cobalt
{
namespace
{
/// The colour in which the game writes a player's name, and the bracketed fields it colours: the name on the channel
/// for everybody, and the channel and the name on a numbered one.
constexpr std::array<std::pair<std::string_view, int>, 2> kNameColours{{{"[00BFF3]", 1}, {"[45D483]", 2}}};

/// The length of the coloured head with which the game begins a player's line, or 0. The name that it holds, and the
/// channel, have no brackets.
size_t HeadLength(std::string_view line)
{
    constexpr std::string_view kEnd = "[-] ";
    for (const auto& [colour, fields] : kNameColours)
    {
        if (!line.starts_with(colour))
            continue;
        size_t at = colour.size();
        for (int field = 0; field < fields; ++field)
        {
            const size_t close = line.find_first_of("[]", at + 1);
            if (line.substr(at, 1) != "[" || close == std::string_view::npos || line[close] != ']' || close == at + 1)
                return 0;
            at = close + 1;
        }
        return line.substr(at).starts_with(kEnd) ? at + kEnd.size() : 0;
    }
    return 0;
}
} // namespace

std::string NormalChatLine::Shown(const ChatData& chat)
{
    const std::string_view line = chat.m_Message;
    if (chat.m_UserID == ChatData::kNoticeSender)
        return chat.m_Message;
    const size_t head = HeadLength(line);
    return std::string(line.substr(0, head)) + MarkedText::Literal(line.substr(head));
}

void NormalChatLine::SetData(const ChatData& chat)
{
    m_pNormalChatData = chat;
    m_MessageLabel->SetText(Shown(chat));
    if (m_BanBtnObj)
        m_BanBtnObj->SetActive(chat.m_UserID != ChatData::kNoticeSender && chat.m_UserID != User().m_ID);
}

void NormalChatLine::ClickBanBtn()
{
    if (m_pNormalChatData.m_UserID == ChatData::kNoticeSender)
        return;
    MessageBoxManager& boxes = *Main::m_MessageBoxManager;
    boxes.m_BanChatUserID = m_pNormalChatData.m_UserID;
    boxes.Add_Message(GameMessageType::BanChat,
                      Format(ErrorList::GetErrorText(Msg::ChatBanQuestion), Shown(m_pNormalChatData)));
}
} // namespace cobalt
