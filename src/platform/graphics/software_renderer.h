#pragma once

#include <map>
#include <vector>

#include "platform/graphics/renderer.h"

// Draws on the processor, for screenshots with no display. It follows a graphics card's rules (pixel
// centres, bilinear sampling, no pixel drawn twice along a shared edge), so it shows what the window would.
class SoftwareRenderer : public Renderer {
public:
    // Rows are allocated as far as they are uploaded, so the unused part of an atlas page costs nothing.
    struct Texture {
        PixelSize Size;
        std::vector<std::vector<Rgba>> Rows;
    };

    TextureId CreateTexture(PixelSize size) override;
    void Upload(TextureId texture, int x, int y, const Bitmap& pixels) override;
    void DestroyTexture(TextureId texture) override;

    // There is no screen to draw to.
    void Present(const DrawList&) override {}

    Bitmap Capture(const DrawList& list, PixelSize size) override;

private:
    std::map<TextureId, Texture> _textures;
    TextureId _lastId = 0;
};
