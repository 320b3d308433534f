/*
 * Moves pictures between files, SDL surfaces and plain pixel arrays, and makes smaller copies of
 * them. Whatever format a surface has, it is converted to four-byte RGBA, which matches the layout
 * of Color, so rows can be copied as raw memory.
 */
#include "engine/render/Image.h"

#include "engine/render/Sdl.h"

#include <SDL_image.h>

#include <cstring>

namespace cobalt
{
Image Image::Load(const std::filesystem::path& path)
{
    // The loaded surface is a temporary that lives until the conversion has copied its pixels.
    return FromSurface(*Sdl::Own(IMG_Load(path.c_str()), "load the picture " + path.string()));
}

Image Image::FromSurface(SDL_Surface& surface)
{
    const auto rgba = Sdl::Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "convert a picture");
    Image image{rgba->w, rgba->h, std::vector<Color>(size_t(rgba->w) * rgba->h)};
    for (int y = 0; y < image.height && image.width > 0; ++y)
    {
        // SDL may pad its rows, so each starts at a multiple of the pitch, not of the width.
        const char* row = static_cast<const char*>(rgba->pixels) + size_t(y) * rgba->pitch;
        std::memcpy(&image.pixels[size_t(y) * image.width], row, image.width * sizeof(Color));
    }
    return image;
}

// Odd sizes round up: a width of 5 gives 3, the last column being averaged with itself.
Image Image::Halved() const
{
    Image half{(width + 1) / 2, (height + 1) / 2};
    half.pixels.reserve(size_t(half.width) * half.height);
    for (int y = 0; y < height; y += 2)
    {
        const int below = std::min(y + 1, height - 1);
        for (int x = 0; x < width; x += 2)
        {
            const int right = std::min(x + 1, width - 1);
            const Color p = At(x, y), q = At(right, y), r = At(x, below), s = At(right, below);
            // Adding 2 rounds to nearest: 10, 11, 11 and 11 give 45 / 4 = 11.
            half.pixels.push_back({uint8_t((p.r + q.r + r.r + s.r + 2) / 4), uint8_t((p.g + q.g + r.g + s.g + 2) / 4),
                                   uint8_t((p.b + q.b + r.b + s.b + 2) / 4), uint8_t((p.a + q.a + r.a + s.a + 2) / 4)});
        }
    }
    return half;
}

// The rectangle must lie within the picture. In one 10 wide, left 2 and top 3 start at pixel 32.
Image Image::Cropped(int left, int top, int croppedWidth, int croppedHeight) const
{
    Image part{croppedWidth, croppedHeight};
    for (int y = top; y < top + croppedHeight; ++y)
    {
        const auto row = pixels.begin() + size_t(y) * width + left;
        part.pixels.insert(part.pixels.end(), row, row + croppedWidth);
    }
    return part;
}

void Image::SavePng(const std::filesystem::path& path) const
{
    if (IMG_SavePNG(Sdl::View(*this).get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + SDL_GetError());
}
} // namespace cobalt
