#pragma once

#include <any>
#include <string_view>

#include "backend/commands/Call.h"

namespace cobalt::backend
{
enum class Access
{
    /// The handler runs only for a caller whose account and login key match.
    LoggedIn,

    /// The handler checks a proof of its own.
    Anyone
};

struct Command
{
    std::string_view name;
    Reply (*handler)(Call&);
    Access access = Access::LoggedIn;
    std::string_view path = "/";

    /// Runs beside the writes and never waits for them, on a view of the last commit.
    bool onlyReads = false;

    /// Works out, from the request alone, what the handler finds in `Call::prepared`. It runs on the caller's thread
    /// before the command waits for its turn to write, so that the one thread that writes does less. `othersFirst` says
    /// whether other writes were being written or synced as it began, so that the command will wait for them anyway
    /// and may spend the time. It must not throw.
    std::any (*prepare)(const Request&, bool othersFirst) = nullptr;
};

/// Null when the path has no command of that name.
const Command* FindCommand(std::string_view path, std::string_view name);
} // namespace cobalt::backend
