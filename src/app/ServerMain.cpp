/*
 * Turns the command line into one job and an exit status: help, a backup, a copy of the players,
 * or serving until a signal. Help wins over the others, and a backup over a migration. Bad
 * arguments give status 2 and the usage text, other exceptions EXIT_FAILURE.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "backend/Backup.h"
#include "backend/CommandLine.h"
#include "backend/GameServer.h"
#include "backend/HttpFront.h"
#include "backend/Migration.h"

namespace
{
using namespace cobalt::backend;

constexpr int kExitUsage = 2;

void ServeUntilStopped(const CommandLine& commandLine)
{
    // Blocked before the HTTP thread starts, so that they reach only the wait below.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // Threads inherit this mask, so it also has to precede GameServer, whose constructor starts
    // its payer thread.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // A write to a connection that the client has closed then fails with an error instead of
    // killing the process.
    std::signal(SIGPIPE, SIG_IGN);

    GameServer server(commandLine.dataFolder, commandLine.server);
    const HttpFront front(server, commandLine.listen);
    fmt::print("listening on {}\n", front.Address());
    // Output to a pipe or file is buffered, and the wait below would hold this line back until
    // exit.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stops, &received);
}
} // namespace

int main(int argc, char** argv)
try
{
    const CommandLine commandLine = CommandLine::Parse(std::vector<std::string_view>(argv + 1, argv + argc));
    if (commandLine.wantsHelp)
        fmt::print("{}\n", CommandLine::kUsage);
    else if (!commandLine.backupFile.empty())
        BackUp(commandLine.dataFolder, commandLine.backupFile);
    else if (!commandLine.migrateTo.empty())
    {
        const CopyCount copied = CopyPlayers(commandLine.dataFolder, commandLine.migrateTo);
        fmt::print("copied {} rows of {} tables; start the servers with the same --database\n", copied.rows,
                   copied.tables);
    }
    else
        ServeUntilStopped(commandLine);
    return EXIT_SUCCESS;
}
catch (const std::invalid_argument& error)
{
    fmt::print(stderr, "cobalt-server: {}\n{}\n", error.what(), CommandLine::kUsage);
    return kExitUsage;
}
catch (const std::exception& error)
{
    fmt::print(stderr, "cobalt-server: {}\n", error.what());
    return EXIT_FAILURE;
}
