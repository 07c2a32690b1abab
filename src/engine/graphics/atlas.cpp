#include "engine/graphics/atlas.h"

#include <algorithm>
#include <utility>

namespace {

// What is on the screen together should share a page, or each change of page costs a draw call; pages of
// this side are small enough that giving one up takes little that a screen still wants.
constexpr int PAGE_SIDE = 1024;
constexpr std::int64_t PAGE_TEXELS = std::int64_t{PAGE_SIDE} * PAGE_SIDE;

// The budget: one screen's pictures, its popups and the pages it opens next, at least this many pages or
// so many screens' worth of texels, since a large screen takes more texels for the same pictures. The start
// shows the room behind the preloader's background, two screens at once, and still draws ahead what greets
// the player.
constexpr std::int64_t LEAST_PAGES = 20;
constexpr std::int64_t SCREENS_IN_BUDGET = 4;

// A page that took pixels or was shown in this frame or the one before is kept, even past the budget.
constexpr std::int64_t FRAMES_KEPT = 2;

// One that a frame showed in the last few seconds keeps its pixels too, since what was on the screen a
// moment ago is the likeliest to come back: a button's plate, a glow that pulses, an animal that walks by.
// Past `MostTexels`, only the frames of `FRAMES_KEPT` keep a page.
constexpr std::int64_t FRAMES_SEEN_KEPT = 3 * 60;

// What pages shown lately may take past the budget, and what the finished pictures waiting to be moved
// into the atlas may hold, as shares of the budget.
constexpr std::int64_t SLACK_SHARE = 4;
constexpr std::int64_t WAITING_SHARE = 4;

Rect uvInside(int x, int y, PixelSize bordered, PixelSize texture) {
    const auto uv = [texture](int column, int row) {
        return Vec2{static_cast<float>(column) / static_cast<float>(texture.Width),
                    static_cast<float>(row) / static_cast<float>(texture.Height)};
    };
    return {uv(x + 1, y + 1), uv(x + bordered.Width - 1, y + bordered.Height - 1)};
}

// Pixels that fit into a page with their border go into one, where a page of the same size can take their
// place later; only larger ones get a texture of their own, whose sides go in steps of this many.
constexpr int OWN_STEP = 512;

bool hasOwnTexture(PixelSize size) {
    return std::max(size.Width, size.Height) > PAGE_SIDE - 2;
}

// In steps, so that a texture may take the place of another of a near size.
PixelSize ownTextureSize(PixelSize bordered) {
    const auto step = [](int side) { return (side + OWN_STEP - 1) / OWN_STEP * OWN_STEP; };
    return {step(bordered.Width), step(bordered.Height)};
}

std::int64_t texelsOf(PixelSize size) {
    return std::int64_t{std::max(size.Width, 1)} * std::max(size.Height, 1);
}

}  // namespace

Atlas::~Atlas() {
    clear();
    releaseRetired();
    for (const TextureId texture : _spare) _renderer.DestroyTexture(texture);
}

Region Atlas::Add(const Bitmap& pixels) {
    const Space space = Reserve({pixels.Width, pixels.Height});
    if (pixels.Pixels.empty()) {
        Fill(space, Prepared({}), 0, RowsOf(Prepared({})));
    } else {
        Fill(space, pixels, 0, RowsOf(pixels));
    }
    return space.Pixels;
}

bool Atlas::TakesATextureOfItsOwn(PixelSize size) {
    return hasOwnTexture(size);
}

Bitmap Atlas::Prepared(Bitmap pixels) {
    return pixels.Pixels.empty() ? Bitmap(1, 1) : std::move(pixels);
}

int Atlas::RowsOf(const Bitmap& prepared) {
    return prepared.Height + 2;
}

Atlas::Space Atlas::Reserve(PixelSize size, bool isAboutToShow) {
    const PixelSize space = bordered(size);
    if (hasOwnTexture(size)) {
        const PixelSize texture = ownTextureSize(space);
        const TextureId own = takePage(texture, true);
        Page& page = pageOf(own);
        if (isAboutToShow) page.LastSeen = _frame;
        page.Taken = texelsOf(space);
        _texelsTaken += page.Taken;
        return {own, 0, 0, {own, uvInside(0, 0, space, page.Size), page.Life}};
    }

    Shelf& shelf = shelfFor(space);
    Page& page = pageOf(shelf.Texture);
    page.LastShown = _frame;
    if (isAboutToShow) page.LastSeen = _frame;
    page.FilledIn = _frame;
    page.Taken += texelsOf(space);
    _texelsTaken += texelsOf(space);
    const int left = shelf.Used;
    shelf.Used += space.Width;
    return {shelf.Texture,
            left,
            shelf.Top,
            {shelf.Texture, uvInside(left, shelf.Top, space, {PAGE_SIDE, PAGE_SIDE}), page.Life}};
}

// The border repeats the pixels' edges. It is added here, a few rows at a time, in a buffer that lasts, so
// that no picture needs a bordered copy of its own: such a copy is fresh memory, which the system must
// first clear, for every picture.
void Atlas::Fill(const Space& space, const Bitmap& prepared, int firstRow, int rowCount) {
    if (!Holds(space.Pixels)) return;
    constexpr std::int64_t TEXELS_AT_ONCE = 1 << 17;
    const int width = prepared.Width + 2;
    const int endRow = std::min(firstRow + rowCount, RowsOf(prepared));
    const auto rowsAtOnce = static_cast<int>(std::max<std::int64_t>(1, TEXELS_AT_ONCE / width));
    for (int row = firstRow; row < endRow; row += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, endRow - row);
        _bordered.Width = width;
        _bordered.Height = rows;
        _bordered.Pixels.resize(static_cast<std::size_t>(width) * rows);
        for (int y = 0; y < rows; ++y) {
            const Rgba* source = &prepared.At(0, std::clamp(row + y - 1, 0, prepared.Height - 1));
            Rgba* into = &_bordered.At(0, y);
            into[0] = source[0];
            std::copy_n(source, prepared.Width, into + 1);
            into[width - 1] = source[prepared.Width - 1];
        }
        _renderer.UploadRows(space.Texture, space.X, space.Y + row, _bordered, 0, rows);
    }
}

const Atlas::Page& Atlas::pageOf(TextureId texture) const {
    return _byTexture[static_cast<std::size_t>(texture)];
}

const Atlas::Page* Atlas::findPage(TextureId texture) const {
    if (texture <= 0 || static_cast<std::size_t>(texture) >= _byTexture.size()) return nullptr;
    const Page& page = _byTexture[static_cast<std::size_t>(texture)];
    return page.Life == 0 ? nullptr : &page;
}

Atlas::Page& Atlas::pageOf(TextureId texture) {
    const auto index = static_cast<std::size_t>(texture);
    if (index >= _byTexture.size()) _byTexture.resize(index + 1);
    return _byTexture[index];
}

bool Atlas::Holds(const Region& pixels) const {
    const Page* page = findPage(pixels.Texture);
    return page != nullptr && page->Life == pixels.Life;
}

bool Atlas::IsCurrent(const Region& pixels) const {
    const Page* page = findPage(pixels.Texture);
    return page != nullptr && page->Life == pixels.Life && page->IsCurrent;
}

void Atlas::Shown(TextureId texture, float share) {
    if (findPage(texture) == nullptr) return;
    Page& page = pageOf(texture);
    page.LastShown = page.LastSeen = _frame;
    if (std::exchange(page.ShownIn, _frame) != _frame) page.ShareShown = 0;
    page.ShareShown += share;
}

void Atlas::Settle() {
    if (_texelsOfOneFrame == 0) _texelsOfOneFrame = std::max<std::int64_t>(_texelsTaken, 1);
    releaseRetired();
    if (_texels + PAGE_TEXELS > Budget()) drainOne();
}

// At the budget with every page on the screen, the pages are full of what no frame shows any more beside
// a little that one does. The page that shows least of itself stops taking pixels, and what it shows asks
// for its pixels anew, into the others, showing the old ones meanwhile; once nothing shows it, it can go.
// A page that took pixels in the last few seconds stays: they are no stale leftovers but what a screen
// has just asked for, or drawn ahead for what a scene holds unseen, and would be drawn twice.
void Atlas::drainOne() {
    constexpr float MOSTLY_UNSEEN = 0.5F;
    if (leastLatelyShown()) return;
    std::optional<TextureId> drained;
    for (const TextureId texture : _pages) {
        const Page& page = _byTexture[static_cast<std::size_t>(texture)];
        if (!page.IsCurrent) return;  // one is draining already
        if (page.IsOwn || page.ShownIn != _frame || page.ShareShown >= MOSTLY_UNSEEN ||
            page.FilledIn > _frame - FRAMES_SEEN_KEPT)
            continue;
        if (!drained || page.ShareShown < _byTexture[static_cast<std::size_t>(*drained)].ShareShown)
            drained = texture;
    }
    if (!drained) return;
    pageOf(*drained).IsCurrent = false;
    std::erase_if(_shelves, [texture = *drained](const Shelf& shelf) { return shelf.Texture == texture; });
    if (_white && _white->Texture == *drained) _white.reset();
}

void Atlas::releaseRetired() {
    for (const TextureId texture : _retired) {
        pageOf(texture) = {};
        _renderer.DestroyTexture(texture);
    }
    _retired.clear();
}

bool Atlas::HasRoomFor(PixelSize size, std::int64_t waitingOfIt) const {
    if (_texelsOfOneFrame == 0 || _texels + _waiting > Budget()) return false;
    // Pages are made whole, so pixels that fit into those there take only their own texels of the budget.
    // Those waiting to be moved in count as well, but for these pixels' own.
    const PixelSize space = bordered(size);
    const std::int64_t waiting = std::max<std::int64_t>(0, _waiting - waitingOfIt);
    if (!hasOwnTexture(size) && hasShelfFor(space))
        return _texelsTaken + waiting + texelsOf(space) + _texelsOfOneFrame <= Budget();
    const std::int64_t more = hasOwnTexture(size) ? texelsOf(ownTextureSize(space)) : PAGE_TEXELS;
    return _texels + waiting + more + _texelsOfOneFrame <= Budget();
}

std::int64_t Atlas::WaitingShare() const {
    return Budget() / WAITING_SHARE;
}

bool Atlas::HasRoomPastTheBudgetFor(PixelSize size, std::int64_t waitingOfIt) const {
    const std::int64_t more =
        hasOwnTexture(size) ? texelsOf(ownTextureSize(bordered(size))) : texelsOf(bordered(size));
    return _texels + std::max<std::int64_t>(0, _waiting - waitingOfIt) + more <= MostTexels();
}

bool Atlas::FitsInThePagesThere(PixelSize size) const {
    return !hasOwnTexture(size) && hasShelfFor(bordered(size));
}

std::int64_t Atlas::MostTexels() const {
    return Budget() + Budget() / SLACK_SHARE;
}

// Past the budget, pages go back to the system as soon as no frame keeps them: the spare ones first, then
// the one shown least lately. One a frame, since freeing a texture takes time.
void Atlas::trim() {
    if (_texels <= Budget()) return;
    if (!_spare.empty()) {
        const TextureId texture = _spare.front();
        _texels -= texelsOf(pageOf(texture).Size);
        pageOf(texture) = {};
        _renderer.DestroyTexture(texture);
        _spare.erase(_spare.begin());
        return;
    }
    // Nor the pages given pixels lately, which may have been drawn ahead for what is about to show.
    std::optional<TextureId> oldest;
    for (const TextureId texture : _pages) {
        const Page& page = _byTexture[static_cast<std::size_t>(texture)];
        if (std::max(page.LastShown, page.LastSeen) > _frame - FRAMES_SEEN_KEPT) continue;
        if (!oldest || page.LastShown < _byTexture[static_cast<std::size_t>(*oldest)].LastShown)
            oldest = texture;
    }
    if (!oldest) return;
    giveUp(*oldest);
    trim();  // which frees it
}

bool Atlas::ShouldWaitToReserve(PixelSize size) {
    const bool needsPage = hasOwnTexture(size) || !hasShelfFor(bordered(size));
    const std::int64_t more = hasOwnTexture(size) ? texelsOf(ownTextureSize(bordered(size))) : PAGE_TEXELS;
    if (!needsPage || _texels + more <= Budget() || leastLatelyShown() || !_spare.empty()) return false;
    if (_waitedIn == _frame - 1) return false;
    _waitedIn = _frame;
    return true;
}

Region Atlas::White() {
    if (!_white || !IsCurrent(*_white)) _white = Add(Bitmap(2, 2, {255, 255, 255, 255}));
    return *_white;
}

void Atlas::BeginFrame(PixelSize screen, bool isResizing) {
    ++_frame;
    _isStretching = isResizing && !_pages.empty();
    if (!_isStretching && std::exchange(_screen, screen) != screen) clear();
    trim();
}

int Atlas::LifeOf(TextureId texture) const {
    const Page* page = findPage(texture);
    return page == nullptr ? 0 : page->Life;
}

std::int64_t Atlas::Budget() const {
    return std::max(LEAST_PAGES * PAGE_TEXELS, SCREENS_IN_BUDGET * texelsOf(_screen));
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
        if (snug && shelf.Used + size.Width <= PAGE_SIDE && takes(shelf.Texture, size)) return i;
    }
    return std::nullopt;
}

std::optional<TextureId> Atlas::pageWithRoomFor(PixelSize size) const {
    for (const TextureId texture : _pages) {
        if (takes(texture, size) && pageOf(texture).NextShelfTop + shelfHeight(size) <= PAGE_SIDE)
            return texture;
    }
    return std::nullopt;
}

// New pixels go with what is on the screen now, so that a page gone out of sight stays so and can go.
// Glyphs and small pictures come and go all the time, in counters and labels, and keep pages of their own,
// so that they do not keep the pages of a screen long closed in sight.
bool Atlas::takes(TextureId texture, PixelSize size) const {
    const Page& page = pageOf(texture);
    return !page.IsOwn && page.IsCurrent && page.IsForSmall == isSmall(size) && page.LastShown >= _frame - 1;
}

bool Atlas::isSmall(PixelSize size) {
    constexpr int SMALL_SIDE = 136;
    return std::max(size.Width, size.Height) <= SMALL_SIDE;
}

int Atlas::shelfHeight(PixelSize size) {
    return (size.Height + 7) / 8 * 8;
}

bool Atlas::hasShelfFor(PixelSize size) const {
    return snugShelf(size) || pageWithRoomFor(size);
}

Atlas::Shelf& Atlas::shelfFor(PixelSize size) {
    if (const auto snug = snugShelf(size)) return _shelves[*snug];
    const int height = shelfHeight(size);
    const TextureId texture = pageWithRoomFor(size).value_or(0);
    const TextureId into = texture != 0 ? texture : takePage({PAGE_SIDE, PAGE_SIDE}, false);
    Page& page = pageOf(into);
    if (texture == 0) page.IsForSmall = isSmall(size);
    const int top = std::exchange(page.NextShelfTop, page.NextShelfTop + height);
    return _shelves.emplace_back(Shelf{into, top, height, 0});
}

// A spare page of that size if there is one, else a new one while the budget has room, else the page shown
// least lately, given up; and when every page is on the screen, a new one past the budget.
TextureId Atlas::takePage(PixelSize size, bool isOwn) {
    for (;;) {
        if (const auto spare = std::ranges::find_if(
                _spare, [&](TextureId texture) { return serves(pageOf(texture).Size, size, isOwn); });
            spare != _spare.end()) {
            const TextureId texture = *spare;
            _spare.erase(spare);
            pageOf(texture) = {.Size = pageOf(texture).Size,
                               .Life = ++_lastLife,
                               .IsCurrent = true,
                               .IsOwn = isOwn,
                               .LastShown = _frame};
            _pages.push_back(texture);
            return texture;
        }
        if (_texels + _waiting + texelsOf(size) <= Budget()) break;
        // A texture is freed only when no page of the size wanted can go. What was shown lately goes only
        // once the pages kept for it take more than the slack past the budget.
        const bool isPastSlack = _texels + texelsOf(size) > MostTexels();
        if (const auto same = leastLatelyShown(size, isOwn, false)) {
            giveUp(*same);
        } else if (!_spare.empty()) {
            _texels -= texelsOf(pageOf(_spare.front()).Size);
            pageOf(_spare.front()) = {};
            _renderer.DestroyTexture(_spare.front());
            _spare.erase(_spare.begin());
        } else if (const auto oldest = leastLatelyShown(std::nullopt, false, false)) {
            giveUp(*oldest);
        } else if (!isPastSlack) {
            break;
        } else if (const auto seen = leastLatelyShown(size, isOwn, true)) {
            giveUp(*seen);
        } else if (const auto oldestSeen = leastLatelyShown(std::nullopt, false, true)) {
            giveUp(*oldestSeen);
        } else {
            break;
        }
    }
    const TextureId texture = _renderer.CreateTexture(size);
    pageOf(texture) = {
        .Size = size, .Life = ++_lastLife, .IsCurrent = true, .IsOwn = isOwn, .LastShown = _frame};
    _texels += texelsOf(size);
    _pages.push_back(texture);
    return texture;
}

// Pages are the same size; pixels of their own may take the place of any a little larger.
bool Atlas::serves(PixelSize texture, PixelSize wanted, bool isOwn) {
    if (!isOwn) return texture == wanted;
    return texture.Width >= wanted.Width && texture.Height >= wanted.Height &&
           texelsOf(texture) <= 2 * texelsOf(wanted);
}

std::optional<TextureId> Atlas::leastLatelyShown(std::optional<PixelSize> size, bool isOwn,
                                                 bool evenIfSeenLately) const {
    std::optional<TextureId> oldest;
    for (const TextureId texture : _pages) {
        const Page& page = _byTexture[static_cast<std::size_t>(texture)];
        if (page.LastShown > _frame - FRAMES_KEPT || (size && !serves(page.Size, *size, isOwn))) continue;
        if (!evenIfSeenLately && page.LastSeen > _frame - FRAMES_SEEN_KEPT) continue;
        if (!oldest || page.LastShown < _byTexture[static_cast<std::size_t>(*oldest)].LastShown)
            oldest = texture;
    }
    return oldest;
}

// Its regions are gone, and its texture waits in the spares for pixels of its size.
void Atlas::giveUp(TextureId texture) {
    Page& page = pageOf(texture);
    _texelsTaken -= page.Taken;
    std::erase_if(_shelves, [texture](const Shelf& shelf) { return shelf.Texture == texture; });
    std::erase(_pages, texture);
    if (_white && _white->Texture == texture) _white.reset();
    page = {.Size = page.Size};
    _spare.push_back(texture);
}

void Atlas::clear() {
    releaseRetired();
    for (const TextureId texture : _pages) pageOf(texture).IsCurrent = false;
    for (const TextureId texture : _spare) {
        pageOf(texture) = {};
        _renderer.DestroyTexture(texture);
    }
    _retired = std::exchange(_pages, {});
    _spare.clear();
    _shelves.clear();
    _white.reset();
    _texels = _texelsTaken = _texelsOfOneFrame = 0;
    ++_generation;
}
