#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/renderer.h"

// Where some pixels lie in a texture. `Uv.Min` is their top left corner.
struct Region {
    TextureId Texture = 0;
    Rect Uv;
};

// Packs pictures and glyphs into a few large textures, so that a frame needs few draw calls. It starts
// afresh for a screen of a new size, and when it has grown too large; whoever keeps a `Region` keeps the
// `Generation` with it.
class Atlas {
public:
    explicit Atlas(Renderer& renderer) : _renderer(renderer) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas() { clear(); }

    Region Add(const Bitmap& pixels);

    // For plain rectangles.
    Region White();

    int Generation() const { return _generation; }

    // Regions are only ever dropped here, between two draw lists.
    void BeginFrame(PixelSize screen, bool isResizing = false);

    // While the window's edge is being dragged, what has pixels stretches them and asks for no new ones.
    bool IsStretching() const { return _isStretching; }

private:
    struct Shelf {
        TextureId Texture;
        int Top;
        int Height;
        int Used;
    };

    Shelf& shelfFor(PixelSize size);
    TextureId createTexture(PixelSize size);
    void clear();

    Renderer& _renderer;
    std::vector<TextureId> _textures;
    std::vector<Shelf> _shelves;
    std::optional<Region> _white;
    PixelSize _screen;
    bool _isStretching = false;
    int _generation = 1;
    std::int64_t _texels = 0;
    std::int64_t _texelsOfOneFrame = 0;
};
