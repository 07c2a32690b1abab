#include "engine/graphics/atlas.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/bitmap_filters.h"

namespace {

// What is on the screen together should share a page, or each change of page costs a draw call.
constexpr int PAGE_SIDE = 4096;
constexpr std::int64_t PAGE_BUDGET = 3;

// A large screen needs more texels for the same pictures: room for this many screens' worth of them.
constexpr std::int64_t SCREENS_IN_BUDGET = 8;

Rect uvInside(int x, int y, PixelSize bordered, PixelSize texture) {
    const auto uv = [texture](int column, int row) {
        return Vec2{static_cast<float>(column) / static_cast<float>(texture.Width),
                    static_cast<float>(row) / static_cast<float>(texture.Height)};
    };
    return {uv(x + 1, y + 1), uv(x + bordered.Width - 1, y + bordered.Height - 1)};
}

bool hasOwnTexture(PixelSize size) {
    return std::max(size.Width, size.Height) > PAGE_SIDE / 2;
}

}  // namespace

Atlas::~Atlas() {
    clear();
    releaseRetired();
}

Region Atlas::Add(const Bitmap& pixels) {
    const Space space = Reserve({pixels.Width, pixels.Height});
    if (hasOwnTexture({pixels.Width, pixels.Height})) {
        Fill(space, pixels, 0, pixels.Height);
    } else {
        const Bitmap prepared = Prepared(pixels);
        Fill(space, prepared, 0, prepared.Height);
    }
    return space.Pixels;
}

Bitmap Atlas::Prepared(const Bitmap& pixels) {
    if (hasOwnTexture({pixels.Width, pixels.Height})) return pixels;
    return pixels.Pixels.empty() ? Bitmap(3, 3) : WithBorder(pixels);
}

Atlas::Space Atlas::Reserve(PixelSize size) {
    if (hasOwnTexture(size)) {
        const TextureId own = createTexture(size);
        _texelsTaken += std::int64_t{size.Width} * size.Height;
        return {own, 0, 0, {own, {{0, 0}, {1, 1}}}};
    }

    const PixelSize space = bordered(size);
    _texelsTaken += std::int64_t{space.Width} * space.Height;
    Shelf& shelf = shelfFor(space);
    const int left = shelf.Used;
    shelf.Used += space.Width;
    return {shelf.Texture,
            left,
            shelf.Top,
            {shelf.Texture, uvInside(left, shelf.Top, space, {PAGE_SIDE, PAGE_SIDE})}};
}

void Atlas::Fill(const Space& space, const Bitmap& prepared, int firstRow, int rowCount) {
    _renderer.UploadRows(space.Texture, space.X, space.Y + firstRow, prepared, firstRow, rowCount);
}

void Atlas::Settle() {
    if (_texelsOfOneFrame == 0) _texelsOfOneFrame = std::max<std::int64_t>(_texels, 1);
    releaseRetired();
}

void Atlas::releaseRetired() {
    for (const TextureId texture : _retired) _renderer.DestroyTexture(texture);
    _retired.clear();
}

bool Atlas::HasRoomFor(PixelSize size) const {
    if (_texelsOfOneFrame == 0) return false;
    // Pages are made whole, so pixels that fit into those there take only their own texels of the budget.
    const PixelSize space = bordered(size);
    const std::int64_t texels = std::int64_t{space.Width} * space.Height;
    if (!hasOwnTexture(size) && hasShelfFor(space))
        return _texelsTaken + texels + _texelsOfOneFrame <= budget();
    const std::int64_t more =
        hasOwnTexture(size) ? std::int64_t{size.Width} * size.Height : PAGE_SIDE * PAGE_SIDE;
    return _texels + more + _texelsOfOneFrame <= budget();
}

Region Atlas::White() {
    if (!_white) _white = Add(Bitmap(2, 2, {255, 255, 255, 255}));
    return *_white;
}

void Atlas::BeginFrame(PixelSize screen, bool isResizing) {
    _isStretching = isResizing && !_textures.empty();
    if (_isStretching) return;

    // Pixels come over several frames, so the budget holds only once the screen has had all of its own.
    const bool isOverBudget = _texelsOfOneFrame > 0 && _texels > budget();
    if (std::exchange(_screen, screen) != screen || isOverBudget) clear();
}

// The second term keeps a screen that needs more than the budget from starting afresh every frame.
std::int64_t Atlas::budget() const {
    const std::int64_t screen = std::int64_t{_screen.Width} * _screen.Height;
    return std::max({PAGE_BUDGET * PAGE_SIDE * PAGE_SIDE, SCREENS_IN_BUDGET * screen, 2 * _texelsOfOneFrame});
}

// Every region has a border of one pixel, so that filtering never reaches its neighbours.
PixelSize Atlas::bordered(PixelSize size) {
    return size.Width <= 0 || size.Height <= 0 ? PixelSize{3, 3} : PixelSize{size.Width + 2, size.Height + 2};
}

// The first shelf that takes pixels of that size without wasting much of its height, if any.
std::optional<std::size_t> Atlas::snugShelf(PixelSize size) const {
    for (std::size_t i = 0; i < _shelves.size(); ++i) {
        const Shelf& shelf = _shelves[i];
        const bool snug = shelf.Height >= size.Height && shelf.Height <= size.Height * 4 / 3 + 8;
        if (snug && shelf.Used + size.Width <= PAGE_SIDE) return i;
    }
    return std::nullopt;
}

int Atlas::nextShelfTop() const {
    return _shelves.empty() ? PAGE_SIDE : _shelves.back().Top + _shelves.back().Height;
}

int Atlas::shelfHeight(PixelSize size) {
    return (size.Height + 7) / 8 * 8;
}

bool Atlas::hasShelfFor(PixelSize size) const {
    return snugShelf(size) || nextShelfTop() + shelfHeight(size) <= PAGE_SIDE;
}

Atlas::Shelf& Atlas::shelfFor(PixelSize size) {
    if (const auto snug = snugShelf(size)) return _shelves[*snug];
    const int height = shelfHeight(size);
    const int top = nextShelfTop();
    if (top + height <= PAGE_SIDE)
        return _shelves.emplace_back(Shelf{_shelves.back().Texture, top, height, 0});
    return _shelves.emplace_back(Shelf{createTexture({PAGE_SIDE, PAGE_SIDE}), 0, height, 0});
}

TextureId Atlas::createTexture(PixelSize size) {
    _texels += std::int64_t{size.Width} * size.Height;
    return _textures.emplace_back(_renderer.CreateTexture(size));
}

void Atlas::clear() {
    releaseRetired();
    _retired = std::move(_textures);
    _textures.clear();
    _shelves.clear();
    _white.reset();
    _texels = _texelsTaken = _texelsOfOneFrame = 0;
    ++_generation;
}
