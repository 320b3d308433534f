#pragma once

#include "engine/render/Color.h"

#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;

namespace cobalt
{
/// Pixels in memory, top row first.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// Throws, naming the file, when it cannot be read.
    static Image Load(const std::filesystem::path& path);
    static Image FromSurface(SDL_Surface& surface);

    Color At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Half as wide and high, each pixel the mean of four.
    Image Halved() const;
    Image Cropped(int left, int top, int croppedWidth, int croppedHeight) const;

    /// Writes a PNG file. Throws, naming the file, when it cannot.
    void SavePng(const std::filesystem::path& path) const;
};
} // namespace cobalt
