/*
 * Maps each command of a reply to the method that handles it, so that the network client need not
 * know the classes behind the commands. CallReplyHandler looks the command up in kHandlers, and
 * the entry found passes the reply's code and payload on to the owning object. A new command needs
 * a line in that table, with a method that takes the two strings and returns a string. The keys
 * must differ, since a std::map keeps only one entry for a key.
 */
#include "server/ReplyHandlers.h"

#include "core/Main.h"
#include "core/UserData.h"
#include "economy/mail/MailBoxWindow.h"
#include "economy/shops/ShopManager.h"
#include "modes/dungeons/DungeonWindows.h"
#include "modes/dungeons/SpecialBossWindows.h"
#include "modes/pvp/PvPManagers.h"
#include "modes/rankings/StageRankingWindow.h"
#include "server/PHPServerLayer.h"
#include "ui/account/AccountWindows.h"
#include "ui/chat/NormalChatting_Window.h"

#include <map>

namespace cobalt
{
namespace
{
using Handler = std::string (*)(const ServerReply&);

// Makes a plain function out of an owner and one of its methods, so that handlers of unrelated
// classes all fit the one Handler type. Owner is a reference to the variable in Main, not a copy
// of its value: the table can be built before the objects exist, and each call finds the object
// that the variable holds at that moment. It must hold one by then, as it is dereferenced
// unchecked. For "login" the call amounts to Main::m_PHPServerLayer->RES_Login(code, payload).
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
    {"startpvp", Call<Main::m_PvPManager, &PvPManager::RES_StartPvP>},
    {"endpvp", Call<Main::m_PvPManager, &PvPManager::RES_EndPvP>},
    {"pvpranking", Call<Main::m_PvPManager, &PvPManager::RES_pvpranking>},
    {"pvpranking_yesterday", Call<Main::m_PvPManager, &PvPManager::RES_pvpranking_Yesterday>},
    {"starttotalpvp", Call<Main::m_TotalPvPManager, &TotalPvPManager::RES_StartTotalPvP>},
    {"endtotalpvp", Call<Main::m_TotalPvPManager, &TotalPvPManager::RES_EndTotalPvP>},
    {"totalpvpranking", Call<Main::m_TotalPvPManager, &TotalPvPManager::RES_totalpvpranking>},
    {"totalpvpranking_yesterday", Call<Main::m_TotalPvPManager, &TotalPvPManager::RES_totalpvpranking_Yesterday>},
    {"specialbossranking", Call<Main::m_SpecialBossRankingWindow, &SpecialBossRankingWindow::RES_specialbossranking>},
    {"specialbossranking_yesterday", Call<Main::m_SpecialBossRankingWindow, &SpecialBossRankingWindow::RES_specialbossranking_Yesterday>},
    {"endspecialboss", Call<Main::m_SpecialBossRankingWindow, &SpecialBossRankingWindow::RES_EndSpecialBoss>},
    {"infinitydungeonranking", Call<Main::m_InfinityDungeonRankingWindow, &InfinityDungeonRankingWindow::RES_infinitydungeonranking>},
    {"infinitydungeonranking_yesterday", Call<Main::m_InfinityDungeonRankingWindow, &InfinityDungeonRankingWindow::RES_infinitydungeonranking_Yesterday>},
    {"endinfinitydungeon", Call<Main::m_InfinityDungeonRankingWindow, &InfinityDungeonRankingWindow::RES_EndInfinityDungeon>},
    {"infinitydungeon2ranking", Call<Main::m_InfinityDungeon2RankingWindow, &InfinityDungeon2RankingWindow::RES_infinitydungeon2ranking>},
    {"infinitydungeon2ranking_yesterday", Call<Main::m_InfinityDungeon2RankingWindow, &InfinityDungeon2RankingWindow::RES_infinitydungeon2ranking_Yesterday>},
    {"endinfinitydungeon2", Call<Main::m_InfinityDungeon2RankingWindow, &InfinityDungeon2RankingWindow::RES_EndInfinityDungeon2>},
    {"defencetowerranking", Call<Main::m_DefenceTowerRankingWindow, &DefenceTowerRankingWindow::RES_defencetowerranking>},
    {"defencetowerranking_yesterday", Call<Main::m_DefenceTowerRankingWindow, &DefenceTowerRankingWindow::RES_defencetowerranking_Yesterday>},
    {"enddefencetower", Call<Main::m_DefenceTowerRankingWindow, &DefenceTowerRankingWindow::RES_EndDefenceTower>},
    {"dpsdungeonranking", Call<Main::m_DPSDungeonRankingWindow, &DPSDungeonRankingWindow::RES_dpsdungeonranking>},
    {"dpsdungeonranking_yesterday", Call<Main::m_DPSDungeonRankingWindow, &DPSDungeonRankingWindow::RES_dpsdungeonranking_Yesterday>},
    {"enddpsdungeon", Call<Main::m_DPSDungeonRankingWindow, &DPSDungeonRankingWindow::RES_EndDPSDungeon>},
    {"stageranking", Call<Main::m_StageRankingWindow, &StageRankingWindow::RES_stageranking>},
};
// clang-format on
} // namespace

// Passes the code on without judging it, so a handler also gets the replies that report a failure.
// PHPServerLayer deals with the notices and the refusal for too many requests before it calls
// this, and those never reach a handler.
std::optional<std::string> CallReplyHandler(const ServerReply& reply)
{
    const auto handler = kHandlers.find(reply.command);
    // Nothing is returned here, and not "0", because a handler may return "0" itself. The caller
    // can thus tell an unknown command, which it logs, from a handled one.
    if (handler == kHandlers.end())
        return std::nullopt;
    return handler->second(reply);
}

// Lists the commands in the map's sorted order, not in the order of the table. The views point to
// string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> HandledCommands()
{
    std::vector<std::string_view> commands;
    for (const auto& [command, handler] : kHandlers)
        commands.push_back(command);
    return commands;
}
} // namespace cobalt
