#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cobalt::Files
{
/// The whole file, or nothing when there is no such file. Throws when it is there but cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Replaces the file in one step, so that a crash leaves the old content or the new. Only its owner can read it.
void WriteAtomically(const std::filesystem::path& path, std::string_view content);

/// The first line of a file, without its end. Throws when there is no such file or the line is empty.
std::string ReadLine(const std::filesystem::path& path);

/// The same, after making the file, owner-only, of `line` if there is none. Programs that race all read one line.
std::string ReadOrCreateLine(const std::filesystem::path& path, std::string_view line);

/// Makes the folder, owner-only, unless it is there.
void CreatePrivateFolder(const std::filesystem::path& path);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// The folder of the built resources.
const std::filesystem::path& ResourceFolder();

/// The text resource at a path such as "GameTable/ITM". Throws, naming the path, when there is none.
std::string LoadTextResource(std::string_view path);

/// A fresh folder that is removed, with all that it holds, when this object goes.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};
} // namespace cobalt::Files
