#pragma once

#include "platform/graphics/rasterizer.h"

// Gives each transparent pixel the colour of its most solid neighbour. Bilinear sampling mixes in the colour
// of pixels that cannot be seen, and black ones would leave a dark fringe around the picture.
void BleedColours(Bitmap& picture);

// The glyph without its empty margins.
GlyphBitmap Trimmed(const GlyphBitmap& glyph);

// The glyph grown by `radius` pixels in every direction, with round, smooth corners.
GlyphBitmap Fattened(const GlyphBitmap& glyph, int radius);
