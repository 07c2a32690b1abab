#pragma once

#include <span>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/geometry.h"

// No texture has the id 0.
using TextureId = int;

// `Position` is in pixels from the top left corner; `Uv` runs from 0 to 1 across the texture.
struct Vertex {
    Vec2 Position;
    Rgba Tint;
    Vec2 Uv;
};

// Four corners in order around a convex shape, drawn as the triangles 0-1-2 and 0-2-3.
struct Quad {
    Vertex Corners[4];
};

// A run of quads that share a texture and a clipping rectangle: one draw call.
struct DrawBatch {
    TextureId Texture = 0;
    Rect Clip;
    int FirstQuad = 0;
    int QuadCount = 0;
};

// Everything one frame shows, back to front.
struct DrawList {
    std::span<const Quad> Quads;
    std::span<const DrawBatch> Batches;
};

// Draws tinted, alpha-blended quads with bilinear sampling.
class Renderer {
public:
    virtual ~Renderer() = default;

    // The new texture's pixels are undefined until they are uploaded. Neither side may be longer than
    // `LargestTextureSide`.
    virtual TextureId CreateTexture(PixelSize size) = 0;
    virtual int LargestTextureSide() const { return 16384; }
    void Upload(TextureId texture, int x, int y, const Bitmap& pixels) {
        UploadRows(texture, x, y, pixels, 0, pixels.Height);
    }
    // Only those rows, the first of them at `y`.
    virtual void UploadRows(TextureId texture, int x, int y, const Bitmap& pixels, int firstRow,
                            int rowCount) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // Draws to the screen.
    virtual void Present(const DrawList& list) = 0;

    // Draws into a picture of the given size and leaves the screen as it is.
    virtual Bitmap Capture(const DrawList& list, PixelSize size) = 0;
};
