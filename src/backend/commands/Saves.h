#pragma once

#include <map>
#include <span>

#include "backend/commands/Call.h"
#include "backend/commands/Credits.h"

namespace cobalt::backend
{
struct Save
{
    /// The keys of the save form, each as the game wrote it.
    std::map<std::string, std::string> values;

    /// Unix seconds; 0 when the account has never saved.
    int64_t savedAt = 0;

    /// What the save left unheld when it was stored; missing for a save stored before servers kept that, whose login
    /// walks the credits after its `HeldCreditsUpTo` instead.
    std::optional<LeftUnheld> leftUnheld;
};

/// The caller's last save, or a new player's state. Daily missions of an earlier day come back as zeros.
Save LoadSave(Call& call);

/// The keys that a save may carry after its first ones, in the order in which the login returns them.
std::span<const char* const> FurtherSaveKeys();

/// Checks a save form and writes out what of it will be stored, for SaveUserData and SaveBackupCopy. The state is
/// packed tight when the save waits for others to be written first, and fast when it is answered at once.
std::any CheckSaveForm(const Request& request, bool othersFirst);

Reply SaveUserData(Call& call);
Reply SaveBackupCopy(Call& call);
} // namespace cobalt::backend
