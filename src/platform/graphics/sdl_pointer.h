/*
 * Gives SDL handles a single owner: the deleter's overloads pick the release call that fits the
 * type held by an `SdlPointer`.
 */
#pragma once

#include <SDL.h>

#include <memory>

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;
