#pragma once

#include "Catalog.h"

namespace cobalt::resources
{
/// A PNG for each sprite of the sheet.
std::vector<Product> ReadSprites(const Path& sheet);

/// Draws every sprite of the sheet above its name.
void WritePreview(const Path& sheet, const Path& png);
} // namespace cobalt::resources
