#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace cobalt::backend
{
struct ServerOptions
{
    /// Shown to every player who logs in.
    std::string notice;

    /// Turns new logins away with the notice. Players who are already in can still save.
    bool closed = false;

    /// Credits purchases. A request carries no receipt, so anybody can claim one.
    bool acceptTestPurchases = false;

    /// Waits for the disk before each reply. Only a throw-away folder goes without.
    bool durable = true;

    /// Where the game's tables are; empty for the resources beside the program.
    std::filesystem::path tableFolder;

    /// The time in Unix seconds.
    std::function<int64_t()> clock = [] {
        return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    };
};
} // namespace cobalt::backend
