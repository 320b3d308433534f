#pragma once

// For the engine's own sources: no public header includes this one.

#include "engine/render/Image.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>

namespace cobalt::Sdl
{
struct Deleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Takes what SDL has just made; when that failed, throws "cannot <action>: <SDL's reason>".
template <class T>
Owned<T> Own(T* made, const std::string& action)
{
    if (!made)
        throw std::runtime_error("cannot " + action + ": " + SDL_GetError());
    return Owned<T>(made);
}

/// A surface over the image's own pixels, for SDL to read.
inline Owned<SDL_Surface> View(const Image& image)
{
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height,
                                                  32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
               "wrap an image");
}
} // namespace cobalt::Sdl
