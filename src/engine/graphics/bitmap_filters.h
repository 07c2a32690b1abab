#pragma once

#include "platform/graphics/bitmap.h"

void Blur(Bitmap& bitmap, int radius);

void TurnGrey(Bitmap& bitmap);

// With its edge repeated one pixel outwards, so that filtering never reads a neighbour in the atlas.
Bitmap WithBorder(const Bitmap& bitmap);
