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
void NormalChatLine::SetData(const ChatData& chat)
{
    m_pNormalChatData = chat;
    m_MessageLabel->SetText(chat.m_Message);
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
                      Format(ErrorList::GetErrorText(Msg::ChatBanQuestion), m_pNormalChatData.m_Message));
}
} // namespace cobalt
