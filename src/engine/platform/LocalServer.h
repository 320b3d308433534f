#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace cobalt
{
/// The cobalt-server beside this program, run as a child on a free loopback port. It ends with this object, or with
/// the thread that made it, however that ends. Several may share one folder.
class LocalServer
{
public:
    /// Returns once the server listens; throws, saying why, when it does not. It keeps its files in the folder, and
    /// takes the further options of its command line.
    explicit LocalServer(const std::filesystem::path& serverFolder, std::vector<std::string> options = {});
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    const std::string& Address() const { return m_Address; }
    std::string BackupAddress() const { return m_Address + "backup"; }
    const std::string& Key() const { return m_Key; }
    pid_t ProcessId() const { return m_Process; }

private:
    void Stop();

    pid_t m_Process = -1;
    std::string m_Address;
    std::string m_Key;
};
} // namespace cobalt
