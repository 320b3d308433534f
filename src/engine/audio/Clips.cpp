/*
 * Looks clips up by name in one table, which the first call to FindClip fills from the
 * tab-separated indexes of the music and sounds folders.
 */
#include "engine/audio/Clips.h"

#include "engine/platform/Files.h"

#include <sstream>
#include <unordered_map>

namespace cobalt
{
namespace
{
std::unordered_map<std::string, Clip> ReadIndexes()
{
    std::unordered_map<std::string, Clip> clips;
    for (const std::string folder : {"music", "sounds"})
    {
        std::istringstream index(Files::LoadTextResource(folder + "/index"));
        // A name that comes again, in the same index or in sounds after music, replaces the
        // earlier clip.
        for (std::string name, file; std::getline(index, name, '\t') && std::getline(index, file);)
            clips[name] = {.file = Files::ResourceFolder() / folder / file, .isMusic = folder == "music"};
    }
    return clips;
}
} // namespace

const Clip* FindClip(const std::string& name)
{
    static const std::unordered_map<std::string, Clip> clips = ReadIndexes();
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}
} // namespace cobalt
