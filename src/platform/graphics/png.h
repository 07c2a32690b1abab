#pragma once

#include <string>

#include "platform/graphics/bitmap.h"

// Writes the bitmap as a PNG file; a failure is logged.
bool WritePng(const std::string& path, const Bitmap& bitmap);
