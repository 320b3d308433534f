#pragma once

#include <filesystem>

namespace cobalt::backend
{
/// Copies the database of the data folder, as it was at one moment, to the file, while servers go on using it. The copy
/// is owner-only, and appears under its name only once it is whole and on the disk. Throws when it cannot.
void BackUp(const std::filesystem::path& dataFolder, const std::filesystem::path& file);
} // namespace cobalt::backend
