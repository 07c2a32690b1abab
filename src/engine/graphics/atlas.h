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
// `Generation` with it. The textures of the generation before stay until `ReleaseRetired`, so that what is
// on the screen can go on showing them until its new pixels are there.
class Atlas {
public:
    explicit Atlas(Renderer& renderer) : _renderer(renderer) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    Region Add(const Bitmap& pixels);

    // `Add` in two steps, of which `Prepared` may run on any thread. `Reserve` takes the size of the pixels
    // as they were before `Prepared`, and the region shows nothing sound until `Fill` has uploaded all of
    // the prepared pixels' rows.
    struct Space {
        TextureId Texture;
        int X;
        int Y;
        Region Pixels;
    };
    static Bitmap Prepared(const Bitmap& pixels);
    Space Reserve(PixelSize size);
    void Fill(const Space& space, const Bitmap& prepared, int firstRow, int rowCount);

    // Whether the regions of that generation can still be shown.
    bool Holds(int generation) const {
        return generation == _generation || (generation == _generation - 1 && !_retired.empty());
    }

    // Everything on the screen has its own pixels: those of the generation before can go, and the first
    // time, what one screen takes is known.
    void Settle();

    // Whether pixels of that size fit into the pages there, or would still leave room within the budget
    // for a screen's worth.
    bool HasRoomFor(PixelSize size) const;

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

    static PixelSize bordered(PixelSize size);
    static int shelfHeight(PixelSize size);
    std::optional<std::size_t> snugShelf(PixelSize size) const;
    int nextShelfTop() const;
    bool hasShelfFor(PixelSize size) const;
    Shelf& shelfFor(PixelSize size);
    TextureId createTexture(PixelSize size);
    std::int64_t budget() const;
    void releaseRetired();
    void clear();

    Renderer& _renderer;
    std::vector<TextureId> _textures;
    std::vector<TextureId> _retired;
    std::vector<Shelf> _shelves;
    std::optional<Region> _white;
    PixelSize _screen;
    bool _isStretching = false;
    int _generation = 1;
    std::int64_t _texels = 0;       // of the pages
    std::int64_t _texelsTaken = 0;  // by the regions in them
    std::int64_t _texelsOfOneFrame = 0;
};
