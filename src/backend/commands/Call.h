#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "backend/Database.h"
#include "backend/GameTables.h"
#include "backend/Protocol.h"
#include "backend/ServerOptions.h"
#include "backend/SharedState.h"

namespace cobalt::backend
{
inline constexpr int64_t kSecondsPerDay = 86'400;

/// The game's language indices run from 0 up to this: Korean, English, Japanese, both Chinese, Spanish.
inline constexpr int kLanguageCount = 6;

struct Account
{
    int64_t id = 0;
    std::string userId;
    std::string nickname;
    int language = 0;
    int64_t transferCode = 0;
    int64_t loginKey = 0;
    int64_t loginDay = 0;
    bool banned = false;
};

/// Thrown by a command on a connection that cannot write, once it finds that it has to write after all: the server then
/// runs it again as a write. It is no std::exception, so that nothing that catches failures takes it for one.
struct WriterNeeded
{
};

/// One command under way, inside its transaction. A command that only reads may run on a connection that cannot write.
struct Call
{
    /// UTC days since 1970.
    int64_t Today() const { return now / kSecondsPerDay; }

    Database& database;
    const ServerOptions& options;
    const GameTables& tables;
    SharedState& shared;
    const Request& request;

    /// Unix seconds.
    int64_t now;

    /// Where the request came from, as the throttle tells callers apart: the peer's address, or empty.
    std::string_view source;

    /// The caller, once proven.
    Account account;

    /// What the command's `prepare` made of the request, if it has one. The handler may take it.
    std::any* prepared = nullptr;

    /// False on a connection that cannot write, which a command that only reads may run on.
    bool mayWrite = true;
};
} // namespace cobalt::backend
