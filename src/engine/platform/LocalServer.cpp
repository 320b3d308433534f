#include "engine/platform/LocalServer.h"

#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"

namespace cobalt
{
namespace
{
constexpr int kStartMilliseconds = 20'000;
constexpr std::string_view kGreeting = "listening on ";

/// Starts the server with `output` as its standard output and `log`, unless it is -1, as its standard error. Returns
/// -1 when no process could be made.
pid_t Launch(const std::filesystem::path& program, const std::filesystem::path& folder,
             const std::vector<std::string>& options, int output, int log)
{
    // Made before the fork, so that the child only calls what is safe there.
    std::vector<const char*> arguments{program.c_str(), "--data",      folder.c_str(),
                                       "--listen",      "127.0.0.1:0", "--accept-test-purchases"};
    for (const std::string& option : options)
        arguments.push_back(option.c_str());
    arguments.push_back(nullptr);

    const pid_t game = getpid();
    const pid_t child = fork();
    if (child != 0)
        return child;

    // The game may have died before the child asked to die with it.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == game && dup2(output, STDOUT_FILENO) >= 0 &&
        (log < 0 || dup2(log, STDERR_FILENO) >= 0))
    {
        // In a group of its own, it outlasts a Ctrl-C in the terminal for long enough to take the game's last save.
        setpgid(0, 0);
        std::signal(SIGTTOU, SIG_IGN);
        execv(program.c_str(), const_cast<char* const*>(arguments.data()));
    }
    _exit(EXIT_FAILURE);
}

/// The first line; empty when the writer ends or falls silent before it is whole.
std::string ReadLine(int input)
{
    std::string line;
    for (;;)
    {
        pollfd waiting{.fd = input, .events = POLLIN};
        const int ready = poll(&waiting, 1, kStartMilliseconds);
        if (ready < 0 && errno == EINTR)
            continue;
        char character = 0;
        if (ready <= 0 || read(input, &character, 1) != 1)
            return {};
        if (character == '\n')
            return line;
        line += character;
    }
}
} // namespace

LocalServer::LocalServer(const std::filesystem::path& serverFolder, std::vector<std::string> options)
{
    const std::filesystem::path program = Files::ProgramFolder() / "cobalt-server";
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot start " + program.string());
    // Its log goes beside its data, out of the player's terminal. A folder that cannot be made is the server's to
    // report.
    try
    {
        Files::CreatePrivateFolder(serverFolder);
    }
    catch (const std::exception&)
    {
    }
    const int log = open((serverFolder / "server.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    m_Process = Launch(program, serverFolder, options, ends[1], log);
    close(ends[1]);
    if (log >= 0)
        close(log);
    const std::string line = ReadLine(ends[0]);
    close(ends[0]);

    try
    {
        if (!line.starts_with(kGreeting))
            throw std::runtime_error("the local server " + program.string() + " did not start");
        m_Address = line.substr(kGreeting.size());
        m_Key = Files::ReadLine(serverFolder / "envelope.key");
    }
    catch (...)
    {
        Stop();
        throw;
    }
}

LocalServer::~LocalServer()
{
    Stop();
}

void LocalServer::Stop()
{
    if (m_Process <= 0)
        return;
    kill(m_Process, SIGTERM);
    while (waitpid(m_Process, nullptr, 0) < 0 && errno == EINTR)
        continue;
}
} // namespace cobalt
