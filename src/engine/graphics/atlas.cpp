#include "engine/graphics/atlas.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/bitmap_filters.h"

namespace {

// What is on the screen together should share a page, or each change of page costs a draw call.
constexpr int PAGE_SIDE = 4096;
constexpr std::int64_t PAGE_BUDGET = 3;

Rect uvInside(int x, int y, const Bitmap& bordered, PixelSize texture) {
    const auto uv = [texture](int column, int row) {
        return Vec2{static_cast<float>(column) / static_cast<float>(texture.Width),
                    static_cast<float>(row) / static_cast<float>(texture.Height)};
    };
    return {uv(x + 1, y + 1), uv(x + bordered.Width - 1, y + bordered.Height - 1)};
}

}  // namespace

Region Atlas::Add(const Bitmap& pixels) {
    if (std::max(pixels.Width, pixels.Height) > PAGE_SIDE / 2) {
        const TextureId own = createTexture({pixels.Width, pixels.Height});
        _renderer.Upload(own, 0, 0, pixels);
        return {own, {{0, 0}, {1, 1}}};
    }

    const Bitmap bordered = pixels.Pixels.empty() ? Bitmap(3, 3) : WithBorder(pixels);
    const PixelSize size{bordered.Width, bordered.Height};
    Shelf& shelf = shelfFor(size);
    const int left = shelf.Used;
    shelf.Used += size.Width;
    _renderer.Upload(shelf.Texture, left, shelf.Top, bordered);
    return {shelf.Texture, uvInside(left, shelf.Top, bordered, {PAGE_SIDE, PAGE_SIDE})};
}

Region Atlas::White() {
    if (!_white) _white = Add(Bitmap(2, 2, {255, 255, 255, 255}));
    return *_white;
}

void Atlas::BeginFrame(PixelSize screen, bool isResizing) {
    _isStretching = isResizing && !_textures.empty();
    if (_isStretching) return;
    if (_texelsOfOneFrame == 0) _texelsOfOneFrame = _texels;

    // The second term keeps a screen that needs more than the budget from starting afresh every frame.
    const std::int64_t budget = std::max(PAGE_BUDGET * PAGE_SIDE * PAGE_SIDE, 2 * _texelsOfOneFrame);
    if (std::exchange(_screen, screen) != screen || _texels > budget) clear();
}

Atlas::Shelf& Atlas::shelfFor(PixelSize size) {
    for (Shelf& shelf : _shelves) {
        const bool snug = shelf.Height >= size.Height && shelf.Height <= size.Height * 4 / 3 + 8;
        if (snug && shelf.Used + size.Width <= PAGE_SIDE) return shelf;
    }
    const int height = (size.Height + 7) / 8 * 8;
    const int top = _shelves.empty() ? PAGE_SIDE : _shelves.back().Top + _shelves.back().Height;
    if (top + height <= PAGE_SIDE)
        return _shelves.emplace_back(Shelf{_shelves.back().Texture, top, height, 0});
    return _shelves.emplace_back(Shelf{createTexture({PAGE_SIDE, PAGE_SIDE}), 0, height, 0});
}

TextureId Atlas::createTexture(PixelSize size) {
    _texels += std::int64_t{size.Width} * size.Height;
    return _textures.emplace_back(_renderer.CreateTexture(size));
}

void Atlas::clear() {
    for (const TextureId texture : _textures) _renderer.DestroyTexture(texture);
    _textures.clear();
    _shelves.clear();
    _white.reset();
    _texels = _texelsOfOneFrame = 0;
    ++_generation;
}
