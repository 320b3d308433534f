#pragma once

#include <filesystem>
#include <string>

namespace cobalt
{
/// A built tune or sound.
struct Clip
{
    std::filesystem::path file;
    /// Music is streamed, one tune at a time.
    bool isMusic = false;
};

/// The clip of that name, or null. It lasts as long as the process.
const Clip* FindClip(const std::string& name);
} // namespace cobalt
