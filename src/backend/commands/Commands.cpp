#include "backend/commands/Commands.h"

#include "backend/commands/AccountServices.h"
#include "backend/commands/Login.h"
#include "backend/commands/Mail.h"
#include "backend/commands/Matches.h"
#include "backend/commands/Messages.h"
#include "backend/commands/Purchases.h"
#include "backend/commands/Rankings.h"
#include "backend/commands/Saves.h"

namespace cobalt::backend
{
namespace
{
template <Reply (*kHandler)(Call&, Mode), Mode kMode>
Reply InMode(Call& call)
{
    return kHandler(call, kMode);
}

template <Mode kMode, Day kDay = Day::Today>
Reply Ranking(Call& call)
{
    return ListRanking(call, kMode, kDay);
}

constexpr Command kCommands[] = {
    {"login", Login, Access::Anyone},
    {"saveuserdata", SaveUserData},
    {"saveuserdata", SaveBackupCopy, Access::Anyone, "/backup"},
    {"getstagerank", GetStageRank},

    {"getmaillist", GetMailList},
    {"getmailboxreward", GetMailBoxReward},
    {"buymoneyitem", BuyMoneyItem},

    {"stageranking", Ranking<Mode::Floor>},
    {"startpvp", InMode<StartMatch, Mode::PvP>},
    {"endpvp", InMode<EndMatch, Mode::PvP>},
    {"pvpranking", Ranking<Mode::PvP>},
    {"pvpranking_yesterday", Ranking<Mode::PvP, Day::Yesterday>},
    {"starttotalpvp", InMode<StartMatch, Mode::TeamPvP>},
    {"endtotalpvp", InMode<EndMatch, Mode::TeamPvP>},
    {"totalpvpranking", Ranking<Mode::TeamPvP>},
    {"totalpvpranking_yesterday", Ranking<Mode::TeamPvP, Day::Yesterday>},
    {"endspecialboss", InMode<EndRun, Mode::SpecialBoss>},
    {"specialbossranking", Ranking<Mode::SpecialBoss>},
    {"specialbossranking_yesterday", Ranking<Mode::SpecialBoss, Day::Yesterday>},
    {"endinfinitydungeon", InMode<EndRun, Mode::InfinityDungeon>},
    {"infinitydungeonranking", Ranking<Mode::InfinityDungeon>},
    {"infinitydungeonranking_yesterday", Ranking<Mode::InfinityDungeon, Day::Yesterday>},
    {"endinfinitydungeon2", InMode<EndRun, Mode::BossPoints>},
    {"infinitydungeon2ranking", Ranking<Mode::BossPoints>},
    {"infinitydungeon2ranking_yesterday", Ranking<Mode::BossPoints, Day::Yesterday>},
    {"enddefencetower", InMode<EndRun, Mode::DefenceTower>},
    {"defencetowerranking", Ranking<Mode::DefenceTower>},
    {"defencetowerranking_yesterday", Ranking<Mode::DefenceTower, Day::Yesterday>},
    {"enddpsdungeon", InMode<EndRun, Mode::DpsDungeon>},
    {"dpsdungeonranking", Ranking<Mode::DpsDungeon>},
    {"dpsdungeonranking_yesterday", Ranking<Mode::DpsDungeon, Day::Yesterday>},

    {"changenickname", ChangeNickname},
    {"recomfriend", RecomFriend},
    {"getsecuritycode", GetSecurityCode, Access::Anyone},
    {"resetdata", ResetData},
    {"sendmessage", SendMessage},
    {"addnormalchat", AddNormalChat},
    {"getnormalchat", GetNormalChat},
};
} // namespace

const Command* FindCommand(std::string_view path, std::string_view name)
{
    for (const Command& command : kCommands)
    {
        if (command.name == name && command.path == path)
            return &command;
    }
    return nullptr;
}
} // namespace cobalt::backend
