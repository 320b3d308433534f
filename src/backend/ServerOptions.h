#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace cobalt::backend
{
/// How many requests of a kind one source may make at once, and how soon each comes back.
struct Limit
{
    int64_t burst;
    double secondsEach;
};

/// The limits on the commands that create or write, per account and per address. A person who plays, and the many
/// players behind one address, never meet them; a script soon does.
struct Limits
{
    Limit accountsPerAddress{.burst = 30, .secondsEach = 60};
    Limit chatPerAccount{.burst = 10, .secondsEach = 3};
    Limit chatPerAddress{.burst = 100, .secondsEach = 0.25};
    Limit messagesPerAccount{.burst = 5, .secondsEach = 600};
    Limit messagesPerAddress{.burst = 50, .secondsEach = 60};
    Limit nicknamesPerAccount{.burst = 10, .secondsEach = 120};
    Limit nicknamesPerAddress{.burst = 100, .secondsEach = 12};
    Limit mailPerAccount{.burst = 30, .secondsEach = 2};
    Limit mailPerAddress{.burst = 300, .secondsEach = 0.2};
    Limit backupsPerAccount{.burst = 60, .secondsEach = 2};
    Limit backupsPerAddress{.burst = 600, .secondsEach = 0.2};
    Limit friendCodesPerAccount{.burst = 5, .secondsEach = 60};
    Limit friendCodesPerAddress{.burst = 20, .secondsEach = 15};
    /// Wrong and right transfer codes alike, whatever the account.
    Limit transferCodesPerAddress{.burst = 5, .secondsEach = 60};
};

/// A limit as the command line names it.
struct NamedLimit
{
    std::string_view name;
    Limit Limits::*limit;
};

std::span<const NamedLimit> LimitNames();

struct ServerOptions
{
    /// Shown to every player who logs in.
    std::string notice;

    /// Turns new accounts away. Players who have one play on.
    bool closed = false;

    /// Credits purchases. A request carries no receipt, so anybody can claim one.
    bool acceptTestPurchases = false;

    /// Where the data is kept: empty for the SQLite file in the server's folder, or the URI of a PostgreSQL database
    /// (postgresql://…), which several servers may share.
    std::string database;

    /// Waits for the disk before each reply. Only a throw-away folder goes without.
    bool durable = true;

    /// Where the game's tables are; empty for the resources beside the program.
    std::filesystem::path tableFolder;

    Limits limits;

    /// The time in Unix seconds.
    std::function<int64_t()> clock = [] {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    };
};
} // namespace cobalt::backend
