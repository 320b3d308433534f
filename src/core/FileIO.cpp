/*
 * Stores each setting as one line in its own file and strips the line end again on reading.
 */
#include "core/FileIO.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace cobalt
{
std::filesystem::path FileIO::pathForDocumentsFile(std::string_view fileName) const
{
    return Application::Current().platform.dataFolder / fileName;
}

void FileIO::writeStringToFile(std::string_view text, std::string_view fileName) const
{
    // Thanks to the newline, an empty text is still read back as an empty text and not as a
    // missing file.
    Files::WriteAtomically(pathForDocumentsFile(fileName), std::string(text) + '\n');
}

std::optional<std::string> FileIO::readStringFromFile(std::string_view fileName) const
{
    const std::optional<std::string> content = Files::Read(pathForDocumentsFile(fileName));
    if (!content || content->empty())
        return std::nullopt;
    return content->substr(0, content->find_first_of("\r\n"));
}
} // namespace cobalt
