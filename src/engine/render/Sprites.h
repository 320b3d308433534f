#pragma once

#include "engine/scene/Math.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace cobalt
{
/// A picture of the built resources. Its pixels are loaded when it is first drawn. Lengths are in units.
struct SpriteInfo
{
    std::string name;
    std::filesystem::path file;
    size_t index = 0;
    /// Where the picture lies around its pivot.
    Rect bounds;
    /// The borders that keep their size when a widget stretches it.
    Vec2 sliceLeftBottom{0};
    Vec2 sliceRightTop{0};

    Vec2 Size() const { return bounds.Size(); }
    bool IsSliced() const { return sliceLeftBottom + sliceRightTop != Vec2(0); }
};

/// The catalogue of sprites, read once in a process.
namespace Sprites
{
bool Exists(std::string_view name);

/// The sprite, or null for an empty name. A name that no sprite bears gives null too, and is logged once.
const SpriteInfo* Find(std::string_view name);
size_t Count();
} // namespace Sprites
} // namespace cobalt
