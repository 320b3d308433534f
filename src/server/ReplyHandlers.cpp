#include "server/ReplyHandlers.h"

#include "core/Main.h"
#include "core/UserData.h"
#include "economy/mail/MailBoxWindow.h"
#include "economy/shops/ShopManager.h"
#include "server/PHPServerLayer.h"
#include "ui/account/AccountWindows.h"
#include "ui/chat/NormalChatting_Window.h"

#include <map>

namespace cobalt
{
namespace
{
using Handler = std::string (*)(const ServerReply&);

template <auto& Owner, auto Method>
std::string Call(const ServerReply& reply)
{
    return std::invoke(Method, *Owner, reply.code, reply.payload);
}

// clang-format off
const std::map<std::string_view, Handler> kHandlers{
    {"login", Call<Main::m_PHPServerLayer, &PHPServerLayer::RES_Login>},
    {"saveuserdata", Call<Main::m_UserData, &UserData::RES_saveuserdata>},
    {"getstagerank", Call<Main::m_UserData, &UserData::RES_getstagerank>},
    {"resetdata", Call<Main::m_AccountResetWindow, &AccountResetWindow::RES_resetdata>},
    {"getsecuritycode", Call<Main::m_OtherDeviceLoginWindow, &OtherDeviceLoginWindow::RES_getsecuritycode>},
    {"sendmessage", Call<Main::m_SendMessageWindow, &SendMessageWindow::RES_sendmessage>},
    {"recomfriend", Call<Main::m_FriendCodeWindow, &FriendCodeWindow::RES_recomfriend>},
    {"changenickname", Call<Main::m_CreateNickNameWindow, &CreateNickNameWindow::RES_changenickname>},
    {"addnormalchat", Call<Main::m_NormalChatting_Window, &NormalChatting_Window::RES_addnormalchat>},
    {"getnormalchat", Call<Main::m_NormalChatting_Window, &NormalChatting_Window::RES_getnormalchat>},
    {"getmaillist", Call<Main::m_PHPServerLayer, &PHPServerLayer::RES_GetMailList>},
    {"getmailboxreward", Call<Main::m_MailBoxWindow, &MailBoxWindow::RES_GetMailBoxReward>},
    {"buymoneyitem", Call<Main::m_ShopManager, &ShopManager::RES_BuyMoneyItem>},
    //@PvPManager {"startpvp", Call<Main::m_PvPManager, &PvPManager::RES_StartPvP>},
    //@PvPManager {"endpvp", Call<Main::m_PvPManager, &PvPManager::RES_EndPvP>},
    //@PvPManager {"pvpranking", Call<Main::m_PvPManager, &PvPManager::RES_pvpranking>},
    //@PvPManager {"pvpranking_yesterday", Call<Main::m_PvPManager, &PvPManager::RES_pvpranking_Yesterday>},
    //@TotalPvPManager {"starttotalpvp", Call<Main::m_TotalPvPManager, &TotalPvPManager::RES_StartTotalPvP>},
    //@TotalPvPManager {"endtotalpvp", Call<Main::m_TotalPvPManager, &TotalPvPManager::RES_EndTotalPvP>},
    //@TotalPvPManager {"totalpvpranking", Call<Main::m_TotalPvPManager, &TotalPvPManager::RES_totalpvpranking>},
    //@TotalPvPManager {"totalpvpranking_yesterday", Call<Main::m_TotalPvPManager, &TotalPvPManager::RES_totalpvpranking_Yesterday>},
    //@SpecialBossRankingWindow {"specialbossranking", Call<Main::m_SpecialBossRankingWindow, &SpecialBossRankingWindow::RES_specialbossranking>},
    //@SpecialBossRankingWindow {"specialbossranking_yesterday", Call<Main::m_SpecialBossRankingWindow, &SpecialBossRankingWindow::RES_specialbossranking_Yesterday>},
    //@SpecialBossRankingWindow {"endspecialboss", Call<Main::m_SpecialBossRankingWindow, &SpecialBossRankingWindow::RES_EndSpecialBoss>},
    //@InfinityDungeonRankingWindow {"infinitydungeonranking", Call<Main::m_InfinityDungeonRankingWindow, &InfinityDungeonRankingWindow::RES_infinitydungeonranking>},
    //@InfinityDungeonRankingWindow {"infinitydungeonranking_yesterday", Call<Main::m_InfinityDungeonRankingWindow, &InfinityDungeonRankingWindow::RES_infinitydungeonranking_Yesterday>},
    //@InfinityDungeonRankingWindow {"endinfinitydungeon", Call<Main::m_InfinityDungeonRankingWindow, &InfinityDungeonRankingWindow::RES_EndInfinityDungeon>},
    //@InfinityDungeon2RankingWindow {"infinitydungeon2ranking", Call<Main::m_InfinityDungeon2RankingWindow, &InfinityDungeon2RankingWindow::RES_infinitydungeon2ranking>},
    //@InfinityDungeon2RankingWindow {"infinitydungeon2ranking_yesterday", Call<Main::m_InfinityDungeon2RankingWindow, &InfinityDungeon2RankingWindow::RES_infinitydungeon2ranking_Yesterday>},
    //@InfinityDungeon2RankingWindow {"endinfinitydungeon2", Call<Main::m_InfinityDungeon2RankingWindow, &InfinityDungeon2RankingWindow::RES_EndInfinityDungeon2>},
    //@DefenceTowerRankingWindow {"defencetowerranking", Call<Main::m_DefenceTowerRankingWindow, &DefenceTowerRankingWindow::RES_defencetowerranking>},
    //@DefenceTowerRankingWindow {"defencetowerranking_yesterday", Call<Main::m_DefenceTowerRankingWindow, &DefenceTowerRankingWindow::RES_defencetowerranking_Yesterday>},
    //@DefenceTowerRankingWindow {"enddefencetower", Call<Main::m_DefenceTowerRankingWindow, &DefenceTowerRankingWindow::RES_EndDefenceTower>},
    //@DPSDungeonRankingWindow {"dpsdungeonranking", Call<Main::m_DPSDungeonRankingWindow, &DPSDungeonRankingWindow::RES_dpsdungeonranking>},
    //@DPSDungeonRankingWindow {"dpsdungeonranking_yesterday", Call<Main::m_DPSDungeonRankingWindow, &DPSDungeonRankingWindow::RES_dpsdungeonranking_Yesterday>},
    //@DPSDungeonRankingWindow {"enddpsdungeon", Call<Main::m_DPSDungeonRankingWindow, &DPSDungeonRankingWindow::RES_EndDPSDungeon>},
    //@StageRankingWindow {"stageranking", Call<Main::m_StageRankingWindow, &StageRankingWindow::RES_stageranking>},
};
// clang-format on
} // namespace

std::optional<std::string> CallReplyHandler(const ServerReply& reply)
{
    const auto handler = kHandlers.find(reply.command);
    if (handler == kHandlers.end())
        return std::nullopt;
    return handler->second(reply);
}

std::vector<std::string_view> HandledCommands()
{
    std::vector<std::string_view> commands;
    for (const auto& [command, handler] : kHandlers)
        commands.push_back(command);
    return commands;
}
} // namespace cobalt
