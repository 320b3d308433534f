/*
 * Maps a request's path and command name to the handler that serves it, through one table fixed at
 * compile time. Handlers that serve several game modes are bound to a mode by templates, so that
 * each entry holds a plain function pointer. An entry also says who may call the command, whether
 * it only reads, and what to prepare before its turn to write.
 */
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
// The mode is a template argument because a Command's handler takes the Call alone. StartMatch
// thus serves both "startpvp" and "starttotalpvp", as two separate functions.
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

/// A command that changes nothing.
constexpr Command Reading(std::string_view name, Reply (*handler)(Call&))
{
    // Access and path keep their defaults, a logged-in caller and "/". The handler may get a
    // connection that cannot write, so one that writes does not belong here.
    return {.name = name, .handler = handler, .onlyReads = true};
}

// An entry that names no access demands a login, so opening a command to anyone has to be spelled
// out.
constexpr Command kCommands[] = {
    {"login", Login, Access::Anyone},
    {.name = "saveuserdata", .handler = SaveUserData, .prepare = CheckSaveForm},
    {.name = "saveuserdata", .handler = SaveBackupCopy, .path = "/backup", .prepare = CheckSaveForm},
    {"getstagerank", GetStageRank},

    Reading("getmaillist", GetMailList),
    {"getmailboxreward", GetMailBoxReward},
    {"buymoneyitem", BuyMoneyItem},

    Reading("stageranking", Ranking<Mode::Floor>),
    {"startpvp", InMode<StartMatch, Mode::PvP>},
    {"endpvp", InMode<EndMatch, Mode::PvP>},
    Reading("pvpranking", Ranking<Mode::PvP>),
    Reading("pvpranking_yesterday", Ranking<Mode::PvP, Day::Yesterday>),
    {"starttotalpvp", InMode<StartMatch, Mode::TeamPvP>},
    {"endtotalpvp", InMode<EndMatch, Mode::TeamPvP>},
    Reading("totalpvpranking", Ranking<Mode::TeamPvP>),
    Reading("totalpvpranking_yesterday", Ranking<Mode::TeamPvP, Day::Yesterday>),
    {"endspecialboss", InMode<EndRun, Mode::SpecialBoss>},
    Reading("specialbossranking", Ranking<Mode::SpecialBoss>),
    Reading("specialbossranking_yesterday", Ranking<Mode::SpecialBoss, Day::Yesterday>),
    {"endinfinitydungeon", InMode<EndRun, Mode::InfinityDungeon>},
    Reading("infinitydungeonranking", Ranking<Mode::InfinityDungeon>),
    Reading("infinitydungeonranking_yesterday", Ranking<Mode::InfinityDungeon, Day::Yesterday>),
    {"endinfinitydungeon2", InMode<EndRun, Mode::BossPoints>},
    Reading("infinitydungeon2ranking", Ranking<Mode::BossPoints>),
    Reading("infinitydungeon2ranking_yesterday", Ranking<Mode::BossPoints, Day::Yesterday>),
    {"enddefencetower", InMode<EndRun, Mode::DefenceTower>},
    Reading("defencetowerranking", Ranking<Mode::DefenceTower>),
    Reading("defencetowerranking_yesterday", Ranking<Mode::DefenceTower, Day::Yesterday>),
    {"enddpsdungeon", InMode<EndRun, Mode::DpsDungeon>},
    Reading("dpsdungeonranking", Ranking<Mode::DpsDungeon>),
    Reading("dpsdungeonranking_yesterday", Ranking<Mode::DpsDungeon, Day::Yesterday>),

    {"changenickname", ChangeNickname},
    {"recomfriend", RecomFriend},
    {"getsecuritycode", GetSecurityCode, Access::Anyone},
    {"resetdata", ResetData},
    {"sendmessage", SendMessage},
    {"addnormalchat", AddNormalChat},
    Reading("getnormalchat", GetNormalChat),
};
} // namespace

// The result points into the constant table, so it stays valid for the whole run and nobody frees
// it.
const Command* FindCommand(std::string_view path, std::string_view name)
{
    for (const Command& command : kCommands)
    {
        // Both must match exactly: "saveuserdata" on "/backup" passes over the first entry of that
        // name, whose path is "/", and finds SaveBackupCopy. Of two entries alike in both, only
        // the first would be found.
        if (command.name == name && command.path == path)
            return &command;
    }
    return nullptr;
}
} // namespace cobalt::backend
