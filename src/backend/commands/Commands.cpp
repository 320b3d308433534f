#include "backend/commands/Commands.h"

#include "backend/commands/Login.h"
#include "backend/commands/Mail.h"
#include "backend/commands/Purchases.h"
#include "backend/commands/Rankings.h"
#include "backend/commands/Saves.h"

namespace cobalt::backend
{
namespace
{
constexpr Command kCommands[] = {
    {"login", Login, Access::Anyone},
    {"saveuserdata", SaveUserData},
    {"saveuserdata", SaveBackupCopy, Access::Anyone, "/backup"},
    {"getstagerank", GetStageRank},

    {"getmaillist", GetMailList},
    {"getmailboxreward", GetMailBoxReward},
    {"buymoneyitem", BuyMoneyItem},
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
