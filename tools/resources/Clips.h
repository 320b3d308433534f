#pragma once

#include "Catalog.h"

namespace cobalt::resources
{
/// The looping Ogg clip of an ABC file, named after the tune's title.
std::vector<Product> ReadTune(const Path& file);

/// A clip for each sox recipe of the file.
std::vector<Product> ReadSounds(const Path& file);
} // namespace cobalt::resources
