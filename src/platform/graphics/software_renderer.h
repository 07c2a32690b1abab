#pragma once

#include <cstdlib>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "platform/graphics/renderer.h"

// Draws on the processor, for screenshots with no display. It follows a graphics card's rules (pixel
// centres, bilinear sampling, no pixel drawn twice along a shared edge), so it shows what the window would.
class SoftwareRenderer : public Renderer {
public:
    // The pixels are taken from the system zeroed, which gives it memory only where they are uploaded, so
    // the unused part of an atlas page costs nothing.
    struct Texture {
        struct Free {
            void operator()(Rgba* pixels) const { std::free(pixels); }
        };

        PixelSize Size;
        std::unique_ptr<Rgba[], Free> Pixels;

        Rgba* Row(int y) const { return Pixels.get() + static_cast<std::ptrdiff_t>(y) * Size.Width; }
    };

    TextureId CreateTexture(PixelSize size) override;
    void UploadRows(TextureId texture, int x, int y, const Bitmap& pixels, int firstRow,
                    int rowCount) override;
    void DestroyTexture(TextureId texture) override;

    // There is no screen to draw to.
    void Present(const DrawList&) override {}

    Bitmap Capture(const DrawList& list, PixelSize size) override;

private:
    std::map<TextureId, Texture> _textures;
    std::vector<std::future<void>> _freeing;
    TextureId _lastId = 0;
};
