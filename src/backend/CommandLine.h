#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "backend/HttpFront.h"
#include "backend/ServerOptions.h"

namespace cobalt::backend
{
/// What cobalt-server was asked to do.
struct CommandLine
{
    static constexpr std::string_view kUsage =
        "usage: cobalt-server --data DIR [--database postgresql://...] [--listen HOST:PORT] [--notice TEXT]\n"
        "                     [--closed] [--accept-test-purchases]\n"
        "                     [--threads N] [--connections N] [--connections-per-address N] [--idle-seconds S]\n"
        "                     [--request-seconds S] [--trusted-proxy ADDRESS]... [--limit NAME=BURST/SECONDS]...\n"
        "       cobalt-server --data DIR --backup FILE\n"
        "       cobalt-server --data DIR --migrate-to postgresql://...";
    static constexpr uint16_t kDefaultPort = 8640;

    /// Takes the arguments after the program's name. Throws std::invalid_argument, saying what is wrong.
    static CommandLine Parse(std::span<const std::string_view> arguments);

    std::filesystem::path dataFolder;
    ListenOptions listen{.port = kDefaultPort};
    ServerOptions server;
    /// Set to copy the database there, while servers use it, rather than to serve.
    std::filesystem::path backupFile;
    /// Set to copy the SQLite database's players into this PostgreSQL database, rather than to serve.
    std::string migrateTo;
    bool wantsHelp = false;
};
} // namespace cobalt::backend
