/*
 * Reads and writes small files whole, and finds the program's own folders. Both ways of writing
 * share WriteThroughDraft, which syncs the content under a temporary name before a rename or a
 * hard link gives it the real one. Failed system calls become exceptions that carry errno and the
 * path.
 */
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
// The default for `error` is read at the call, so errno must still be that of the failed
// operation; otherwise pass a saved value.
[[noreturn]] void Fail(const std::string& action, const std::filesystem::path& path, int error = errno)
{
    throw std::system_error(error, std::generic_category(), "cannot " + action + " " + path.string());
}

bool WriteAll(int file, std::string_view content)
{
    while (!content.empty())
    {
        // A write may take fewer bytes than it was given: if 4 of 10 go out, the loop comes round
        // with the other 6. An interrupted write is tried again.
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

/// Writes the content to the disk beside `path`, under a name of its own, which `publish` then turns into `path`.
template <class Publish>
void WriteThroughDraft(const std::filesystem::path& path, std::string_view content, Publish publish)
{
    // The draft stays in the target's folder because neither rename nor link can cross file
    // systems. mkstemp fills in the X's and makes the file readable by its owner alone.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkstemp(draft.data());
    if (file < 0)
        Fail("write", path);

    // The sync comes before publishing, so that the real name does not point at content the disk
    // lacks. errno is saved at once, as close and unlink may change it.
    const bool published = WriteAll(file, content) && fsync(file) == 0 && publish(draft.c_str());
    const int error = errno;
    close(file);
    if (!published)
    {
        unlink(draft.c_str());
        Fail("write", path, error);
    }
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
    WriteThroughDraft(path, content, [&](const char* draft) { return std::rename(draft, path.c_str()) == 0; });
}

std::string ReadLine(const std::filesystem::path& path)
{
    const std::string content = Read(path).value_or("");
    // "abc\r\ndef" gives "abc". A file that begins with a line break counts as empty.
    std::string line = content.substr(0, content.find_first_of("\r\n"));
    if (line.empty())
        throw std::runtime_error(path.string() + " is missing or empty");
    return line;
}

std::string ReadOrCreateLine(const std::filesystem::path& path, std::string_view line)
{
    if (!std::filesystem::exists(path))
    {
        // Unlike rename, link refuses to replace a file, so the first of several racing programs
        // wins. The losers take EEXIST as success, drop their drafts and read the winner's line
        // below.
        WriteThroughDraft(path, line, [&](const char* draft) {
            return (link(draft, path.c_str()) == 0 || errno == EEXIST) && unlink(draft) == 0;
        });
    }
    return ReadLine(path);
}

void CreatePrivateFolder(const std::filesystem::path& path)
{
    // True only when the folder was made just now; one that already existed keeps its permissions.
    if (std::filesystem::create_directories(path))
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

std::filesystem::path ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

const std::filesystem::path& ResourceFolder()
{
    // The resources lie beside the program's folder: for /a/bin/game, this is /a/resources. It is
    // worked out once, so the returned reference stays valid.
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
    // The overload with an error code does not throw for a failed removal, which a destructor must
    // not let out.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}
} // namespace cobalt::Files
