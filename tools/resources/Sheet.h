#pragma once

#include "Catalog.h"

#include <array>

namespace cobalt::resources
{
/// One symbol of a sheet. Lengths are in units.
struct Drawing
{
    std::string name;
    /// A document of its own, which holds only the definitions that the symbol needs.
    std::string svg;
    double left = 0, top = 0, width = 0, height = 0;
    std::array<double, 4> slice{};
    /// Pixels to the unit.
    double density = 2;
};

/// The sprites of an SVG sheet, with what they take from the `_shared.svg` beside it. Throws when it is malformed.
std::vector<Drawing> ReadSheet(const Path& file);
} // namespace cobalt::resources
