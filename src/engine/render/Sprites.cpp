/*
 * Reads the sprite index into a map on first use and answers lookups by name from it. The map
 * never changes afterwards, so the pointers handed out stay valid until the process ends.
 */
#include "engine/render/Sprites.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

#include <map>
#include <set>
#include <sstream>

namespace cobalt::Sprites
{
namespace
{
using Catalogue = std::map<std::string, SpriteInfo, std::less<>>;

Catalogue ReadCatalogue()
{
    Catalogue catalogue;
    std::istringstream index(Files::LoadTextResource("sprites/index"));
    std::string name, file;
    // Skipping white space first consumes the line end left by the previous entry's numbers; at
    // the end of the index the read fails and the loop stops.
    while (std::getline(index >> std::ws, name, '\t') && std::getline(index, file, '\t'))
    {
        SpriteInfo sprite{name, Files::ResourceFolder() / "sprites" / file, catalogue.size()};
        Vec2 size, pivot; // The pivot is measured from the top left corner.
        // The borders are listed as left, top, right, bottom.
        index >> size.x >> size.y >> pivot.x >> pivot.y >> sprite.sliceLeftBottom.x >> sprite.sliceRightTop.y >>
            sprite.sliceRightTop.x >> sprite.sliceLeftBottom.y;
        if (!index)
            throw std::runtime_error("the sprite index is damaged at \"" + name + "\"");
        // Flips y to point up: size (100, 40) with pivot (50, 10) spans (-50, -30) to (50, 10).
        sprite.bounds = {{-pivot.x, pivot.y - size.y}, {size.x - pivot.x, pivot.y}};
        catalogue.emplace(name, std::move(sprite));
    }
    return catalogue;
}

const Catalogue& All()
{
    static const Catalogue catalogue = ReadCatalogue();
    return catalogue;
}
} // namespace

bool Exists(std::string_view name)
{
    return All().contains(name);
}

const SpriteInfo* Find(std::string_view name)
{
    if (name.empty())
        return nullptr;
    if (const auto found = All().find(name); found != All().end())
        return &found->second;

    static std::set<std::string> reported;
    // Only a name's first insertion succeeds, so a sprite sought every frame does not flood the
    // log.
    if (reported.emplace(name).second)
        Log::Error("missing sprite \"" + std::string(name) + "\"");
    return nullptr;
}

size_t Count()
{
    return All().size();
}
} // namespace cobalt::Sprites
