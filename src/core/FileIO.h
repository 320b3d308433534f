#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <optional>
#include <string>

namespace cobalt
{
/// Small settings on the device, each a line of text in a file of its own in the data folder.
class FileIO final : public Component
{
public:
    std::filesystem::path pathForDocumentsFile(std::string_view fileName) const;
    void writeStringToFile(std::string_view text, std::string_view fileName) const;

    /// The file's first line; nothing when the file is missing or empty.
    std::optional<std::string> readStringFromFile(std::string_view fileName) const;
};
} // namespace cobalt
