#pragma once

#include "platform/graphics/bitmap.h"
#include "platform/graphics/sdl_pointer.h"

// A copy of the surface's pixels; empty for a null surface.
Bitmap ToBitmap(const SdlPointer<SDL_Surface>& surface);

// A surface for reading the bitmap's own pixels, which must outlive it.
SdlPointer<SDL_Surface> SurfaceOver(const Bitmap& bitmap);
