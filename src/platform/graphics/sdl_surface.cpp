/*
 * Converts between SDL surfaces and bitmaps. `RGBA32` names the byte order R, G, B, A on every
 * platform, which matches the fields of `Rgba`.
 */
#include "platform/graphics/sdl_surface.h"

Bitmap ToBitmap(const SdlPointer<SDL_Surface>& surface) {
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), bitmap.RowBytes());
    return bitmap;
}

SdlPointer<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
    // SDL asks for a mutable pointer; freeing this surface leaves the bitmap's pixels alone.
    return SdlPointer<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(bitmap.Pixels.data()), bitmap.Width,
                                           bitmap.Height, 32, bitmap.RowBytes(), SDL_PIXELFORMAT_RGBA32));
}
