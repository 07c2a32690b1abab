/*
 * Saves a bitmap through SDL2_image from a surface laid over its pixels; a failed surface and a
 * failed write share one error path.
 */
#include "platform/graphics/png.h"

#include <SDL_image.h>

#include "platform/graphics/sdl_surface.h"
#include "platform/system/log.h"

bool WritePng(const std::string& path, const Bitmap& bitmap) {
    const auto surface = SurfaceOver(bitmap);
    if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
    Log::Error("cannot write {}: {}", path, SDL_GetError());
    return false;
}
