#include "engine/platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include <unistd.h>

namespace cobalt::Files
{
namespace
{
[[noreturn]] void Fail(const std::string& action, const std::filesystem::path& path, int error = errno)
{
    throw std::system_error(error, std::generic_category(), "cannot " + action + " " + path.string());
}

bool WriteAll(int file, std::string_view content)
{
    while (!content.empty())
    {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}
} // namespace

std::optional<std::string> Read(const std::filesystem::path& path)
{
    if (!std::filesystem::exists(path))
        return std::nullopt;

    std::ifstream file(path, std::ios::binary);
    if (!file)
        Fail("read", path);
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void WriteAtomically(const std::filesystem::path& path, std::string_view content)
{
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0)
        Fail("write", path);

    const bool replaced = WriteAll(file, content) && fsync(file) == 0 && std::rename(draft.c_str(), path.c_str()) == 0;
    const int error = errno;
    close(file);
    if (!replaced)
    {
        unlink(draft.c_str());
        Fail("write", path, error);
    }
}

std::filesystem::path ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

const std::filesystem::path& ResourceFolder()
{
    static const std::filesystem::path folder = ProgramFolder().parent_path() / "resources";
    return folder;
}

std::string LoadTextResource(std::string_view path)
{
    std::optional<std::string> text = Read(ResourceFolder() / (std::string(path) + ".txt"));
    if (!text)
        throw std::runtime_error("missing text resource \"" + std::string(path) + "\"");
    return std::move(*text);
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "cobalt-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        Fail("create", pattern);
    m_Path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}
} // namespace cobalt::Files
