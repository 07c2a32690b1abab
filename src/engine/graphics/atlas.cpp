#include "engine/graphics/atlas.h"

#include <algorithm>
#include <utility>

namespace {

// Pages of this side are small enough that giving one up takes little that a screen still wants; as they
// share one texture, what a screen shows may lie on many of them and still take one draw call.
constexpr int PAGE_SIDE = 1024;
constexpr std::int64_t PAGE_TEXELS = std::int64_t{PAGE_SIDE} * PAGE_SIDE;

// The sheet's grid. A page of shelves takes four tiles each way, a larger picture as many as it covers:
// fine enough that a large picture wastes little of the sheet around it.
constexpr int TILE_SIDE = 256;
constexpr std::int64_t TILE_TEXELS = std::int64_t{TILE_SIDE} * TILE_SIDE;
constexpr int MOST_SHEET_COLUMNS = 32;
constexpr int SHELVES_GRID = PAGE_SIDE / TILE_SIDE;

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

// What pages shown lately may take past the budget, what is drawn ahead for a scene about to show among
// them; of that, what textures of their own past the sheet may take when their pages could make way; and
// what the finished pictures waiting to be moved into the atlas may hold: as shares of the budget.
constexpr std::int64_t SLACK_SHARE = 4;
constexpr std::int64_t PAST_THE_SHEET_SHARE = 8;
constexpr std::int64_t WAITING_SHARE = 8;

Rect uvInside(int x, int y, PixelSize bordered, PixelSize texture) {
    const auto uv = [texture](int column, int row) {
        return Vec2{static_cast<float>(column) / static_cast<float>(texture.Width),
                    static_cast<float>(row) / static_cast<float>(texture.Height)};
    };
    return {uv(x + 1, y + 1), uv(x + bordered.Width - 1, y + bordered.Height - 1)};
}

// Pixels that fit into a page with their border go into one; only larger ones get a page of their own,
// whose sides go in steps of this many, so that a texture of a near size may take its place.
constexpr int OWN_STEP = TILE_SIDE;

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
        const int own = takePage(ownTextureSize(space), true);
        Page& page = pageOf(own);
        if (isAboutToShow) page.LastSeen = _frame;
        page.FilledIn = _frame;
        page.Taken = texelsOf(space);
        _texelsTaken += page.Taken;
        return {page.Texture,
                page.X,
                page.Y,
                {page.Texture, uvInside(page.X, page.Y, space, page.TextureSize), page.Life, false, own}};
    }

    Shelf& shelf = shelfFor(space);
    Page& page = pageOf(shelf.Page);
    page.LastShown = _frame;
    if (isAboutToShow) page.LastSeen = _frame;
    page.FilledIn = _frame;
    page.Taken += texelsOf(space);
    _texelsTaken += texelsOf(space);
    const int x = page.X + shelf.Used;
    const int y = page.Y + shelf.Top;
    shelf.Used += space.Width;
    return {page.Texture,
            x,
            y,
            {page.Texture, uvInside(x, y, space, page.TextureSize), page.Life, false, shelf.Page}};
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

const Atlas::Page* Atlas::findPage(int page) const {
    if (page <= 0 || static_cast<std::size_t>(page) >= _byPage.size()) return nullptr;
    const Page& found = pageOf(page);
    return found.Life == 0 ? nullptr : &found;
}

bool Atlas::Holds(const Region& pixels) const {
    const Page* page = findPage(pixels.Page);
    return page != nullptr && page->Life == pixels.Life;
}

bool Atlas::IsCurrent(const Region& pixels) const {
    const Page* page = findPage(pixels.Page);
    return page != nullptr && page->Life == pixels.Life && page->IsCurrent;
}

void Atlas::Shown(int shown, float textureShare) {
    if (findPage(shown) == nullptr) return;
    Page& page = pageOf(shown);
    page.LastShown = page.LastSeen = _frame;
    if (std::exchange(page.ShownIn, _frame) != _frame) page.ShareShown = 0;
    page.ShareShown += textureShare * static_cast<float>(texelsOf(page.TextureSize)) /
                       static_cast<float>(texelsOf(page.Size));
}

void Atlas::Settle() {
    if (_texelsOfOneFrame == 0) _texelsOfOneFrame = std::max<std::int64_t>(_texelsTaken, 1);
    releaseRetired();
    if (_ownTexels > 0 || _texels + PAGE_TEXELS > Budget()) drain();
}

// At the budget with every page on the screen, the pages are full of what no frame shows any more beside
// a little that one does. Pages stop taking pixels, and what they show asks for its pixels anew, into the
// others, showing the old ones meanwhile; once nothing shows them, they go. First a texture past the sheet,
// as soon as the sheet has room for it in one piece, since it is memory on top of the sheet; else the
// pages of the sheet that show least of themselves, as many as what they show would about fill one page.
// A page that took pixels in the last few seconds stays: they are no stale leftovers but what a screen has
// just asked for, or drawn ahead for what a scene holds unseen, and would be drawn twice.
void Atlas::drain() {
    constexpr float MOSTLY_UNSEEN = 0.5F;
    if (std::ranges::any_of(_pages, [this](int number) { return !pageOf(number).IsCurrent; }))
        return;  // the pages drained last still show what has not moved yet
    const auto stopTaking = [this](int number) {
        pageOf(number).IsCurrent = false;
        std::erase_if(_shelves, [number](const Shelf& shelf) { return shelf.Page == number; });
        if (_white && _white->Page == number) _white.reset();
    };
    // Looked for only once tiles have been freed, since it takes a while.
    const auto movesIn = [this](const Page& page) {
        return page.Sheet < 0 && page.ShownIn == _frame &&
               _texels - _ownTexels + _waiting + texelsOf(page.Size) <= Budget() && freeTiles(page.Size);
    };
    if (std::exchange(_hasFreedTiles, false)) {
        if (const auto past =
                std::ranges::find_if(_pages, [&](int number) { return movesIn(pageOf(number)); });
            past != _pages.end())
            return stopTaking(*past);
    }
    if (leastLatelyShown()) return;
    for (float shown = 0; shown < 1;) {
        std::optional<int> least;
        for (const int number : _pages) {
            const Page& page = pageOf(number);
            if (page.IsOwn || page.Sheet < 0 || !page.IsCurrent || page.ShownIn != _frame ||
                page.ShareShown >= MOSTLY_UNSEEN || page.FilledIn > _frame - FRAMES_SEEN_KEPT)
                continue;
            if (!least || page.ShareShown < pageOf(*least).ShareShown) least = number;
        }
        if (!least || (shown > 0 && shown + pageOf(*least).ShareShown > 1)) return;
        shown += std::max(pageOf(*least).ShareShown, 1.F / 64);
        stopTaking(*least);
    }
}

void Atlas::releaseRetired() {
    for (const int page : _retiredPages) forget(page);
    _retiredPages.clear();
    for (const TextureId texture : _retired) _renderer.DestroyTexture(texture);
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

// Spare textures go back to the system a frame after they were given up, unless pixels of their size took
// them, and so do the pages of their own that nothing has shown for a few seconds; past the budget, pages
// of the sheet are given up too. One a frame, since freeing a texture takes time.
void Atlas::trim() {
    if (!_spare.empty()) return destroySpare();
    // What a drained page showed has moved.
    if (const auto drained = std::ranges::find_if(_pages,
                                                  [this](int number) {
                                                      const Page& page = pageOf(number);
                                                      return !page.IsCurrent &&
                                                             page.LastShown <= _frame - FRAMES_KEPT;
                                                  });
        drained != _pages.end()) {
        const bool isOwnTexture = pageOf(*drained).Sheet < 0;
        giveUp(*drained);
        if (isOwnTexture) destroySpare();
        return;
    }
    // Nor the pages given pixels lately, which may have been drawn ahead for what is about to show.
    std::optional<int> oldest;
    for (const int number : _pages) {
        const Page& page = pageOf(number);
        if (std::max(page.LastShown, page.LastSeen) > _frame - FRAMES_SEEN_KEPT) continue;
        if (page.Sheet >= 0 && _texels <= Budget()) continue;
        const auto isBefore = [](const Page& one, const Page& other) {
            return (one.Sheet < 0) != (other.Sheet < 0) ? one.Sheet < 0 : one.LastShown < other.LastShown;
        };
        if (!oldest || isBefore(page, pageOf(*oldest))) oldest = number;
    }
    if (!oldest) return;
    const bool isOwnTexture = pageOf(*oldest).Sheet < 0;
    giveUp(*oldest);
    if (isOwnTexture) trim();  // which frees it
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

int Atlas::LifeOf(int number) const {
    const Page* page = findPage(number);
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
        if (snug && shelf.Used + size.Width <= PAGE_SIDE && takes(shelf.Page, size)) return i;
    }
    return std::nullopt;
}

std::optional<int> Atlas::pageWithRoomFor(PixelSize size) const {
    for (const int page : _pages) {
        if (takes(page, size) && pageOf(page).NextShelfTop + shelfHeight(size) <= PAGE_SIDE) return page;
    }
    return std::nullopt;
}

// New pixels go with what is on the screen now, so that a page gone out of sight stays so and can go.
// Glyphs and small pictures come and go all the time, in counters and labels, and keep pages of their own,
// so that they do not keep the pages of a screen long closed in sight.
bool Atlas::takes(int number, PixelSize size) const {
    const Page& page = pageOf(number);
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
    const int there = pageWithRoomFor(size).value_or(0);
    const int into = there != 0 ? there : takePage({PAGE_SIDE, PAGE_SIDE}, false);
    Page& page = pageOf(into);
    if (there == 0) page.IsForSmall = isSmall(size);
    const int top = std::exchange(page.NextShelfTop, page.NextShelfTop + height);
    return _shelves.emplace_back(Shelf{into, top, height, 0});
}

// Room in the sheet while the budget has it, counting the pictures that wait to be moved in, else a spare
// texture of that size, else a page of the sheet given up; and when every page is on the screen, room in the
// sheet past the budget, or a texture of its own within the slack past the sheet.
int Atlas::takePage(PixelSize size, bool isOwn) {
    if (_sheets.empty()) makeSheets();
    const std::int64_t more = texelsOf(size);
    const auto inTheSheet = [&](const Place& place) {
        Sheet& sheet = _sheets[static_cast<std::size_t>(place.Sheet)];
        const int number = newPage({.Texture = sheet.Texture,
                                    .X = place.Column * TILE_SIDE,
                                    .Y = place.Row * TILE_SIDE,
                                    .Size = size,
                                    .TextureSize = {sheet.Columns * TILE_SIDE, sheet.Rows * TILE_SIDE},
                                    .Sheet = place.Sheet,
                                    .IsOwn = isOwn});
        for (int row = 0; row < size.Height / TILE_SIDE; ++row) {
            for (int column = 0; column < size.Width / TILE_SIDE; ++column)
                sheet.Tiles[static_cast<std::size_t>((place.Row + row) * sheet.Columns + place.Column +
                                                     column)] = number;
        }
        _texels += more;
        return number;
    };
    for (;;) {
        const bool isWithinBudget = _texels - _ownTexels + _waiting + more <= Budget();
        if (const auto place = isWithinBudget ? freeTiles(size) : std::nullopt) return inTheSheet(*place);
        if (const auto spare = std::ranges::find_if(
                _spare, [&](const Spare& texture) { return serves(texture.Size, size, isOwn); });
            spare != _spare.end()) {
            const Spare texture = *spare;
            _spare.erase(spare);
            return newPage({.Texture = texture.Texture,
                            .Size = texture.Size,
                            .TextureSize = texture.Size,
                            .IsOwn = isOwn});
        }
        const bool hasSlack = _sheetTexels + _ownTexels + more <= Budget() + Budget() / PAST_THE_SHEET_SHARE;
        // Within the budget the sheet has the room, only not in one piece: what has long been unused makes
        // way first. A texture is freed only when no page of the sheet can go. What was shown lately goes
        // only once the pages kept for it take more than the slack past the budget.
        if ((isWithinBudget && makeRoomInTheSheet(size, false, true)) ||
            makeRoomInTheSheet(size, false, false)) {
            continue;
        } else if (isWithinBudget && hasSlack) {
            break;
        } else if (!_spare.empty()) {
            destroySpare();
        } else if (const auto oldest = leastLatelyShown(false)) {
            giveUp(*oldest);
        } else if (const auto place = freeTiles(size)) {
            return inTheSheet(*place);
        } else if (hasSlack) {
            break;
        } else if (makeRoomInTheSheet(size, true, false)) {
            continue;
        } else if (const auto oldestSeen = leastLatelyShown(true)) {
            giveUp(*oldestSeen);
        } else {
            break;
        }
    }
    const TextureId texture = _renderer.CreateTexture(size);
    _texels += more;
    _ownTexels += more;
    return newPage({.Texture = texture, .Size = size, .TextureSize = size, .IsOwn = isOwn});
}

void Atlas::destroySpare() {
    _texels -= texelsOf(_spare.front().Size);
    _ownTexels -= texelsOf(_spare.front().Size);
    _renderer.DestroyTexture(_spare.front().Texture);
    _spare.erase(_spare.begin());
}

int Atlas::newPage(Page page) {
    page.Life = ++_lastLife;
    page.IsCurrent = true;
    page.LastShown = _frame;
    int number = 0;
    if (_freePageNumbers.empty()) {
        number = static_cast<int>(std::max<std::size_t>(_byPage.size(), 1));
        _byPage.resize(static_cast<std::size_t>(number) + 1);
    } else {
        number = _freePageNumbers.back();
        _freePageNumbers.pop_back();
    }
    pageOf(number) = page;
    _pages.push_back(number);
    return number;
}

// As many tiles as the budget's texels, in as few textures as the graphics card allows, each a whole
// number of pages of shelves wide and high, so that no strip of it is too narrow for one: of such shapes
// the one that wastes least, the wider of two alike.
void Atlas::makeSheets() {
    const int largest =
        std::max(_renderer.LargestTextureSide() / TILE_SIDE / SHELVES_GRID * SHELVES_GRID, SHELVES_GRID);
    const auto tiles = static_cast<int>((Budget() + TILE_TEXELS - 1) / TILE_TEXELS);
    const auto onTheGrid = [](int count) { return (count + SHELVES_GRID - 1) / SHELVES_GRID * SHELVES_GRID; };
    int columns = SHELVES_GRID;
    int rows = onTheGrid((tiles + SHELVES_GRID - 1) / SHELVES_GRID);
    for (int wide = SHELVES_GRID; wide <= std::min(largest, MOST_SHEET_COLUMNS); wide += SHELVES_GRID) {
        const int high = onTheGrid((tiles + wide - 1) / wide);
        if (wide * high <= columns * rows) {
            columns = wide;
            rows = high;
        }
    }
    for (int first = 0; first < rows; first += largest) {
        const int rowsHere = std::min(largest, rows - first);
        _sheets.push_back({_renderer.CreateTexture({columns * TILE_SIDE, rowsHere * TILE_SIDE}), columns,
                           rowsHere, std::vector<int>(static_cast<std::size_t>(columns * rowsHere), 0)});
        _sheetTexels += TILE_TEXELS * columns * rowsHere;
    }
}

// Where in the sheets pages of that size may lie, in the order they are tried, until `visit` has found
// its place: pages of shelves from the top left, larger pictures from the bottom right, so that each kind
// keeps room in one piece.
template <typename Visit>
void Atlas::eachPlace(PixelSize size, Visit visit) const {
    const int columns = size.Width / TILE_SIDE;
    const int rows = size.Height / TILE_SIDE;
    const bool isShelves = size == PixelSize{PAGE_SIDE, PAGE_SIDE};
    for (std::size_t s = 0; s < _sheets.size(); ++s) {
        const Sheet& sheet = _sheets[s];
        const int lastTop = sheet.Rows - rows;
        const int lastLeft = sheet.Columns - columns;
        for (int t = 0; t <= lastTop; ++t) {
            for (int l = 0; l <= lastLeft; ++l) {
                const Place place{static_cast<int>(s), isShelves ? l : lastLeft - l,
                                  isShelves ? t : lastTop - t};
                if (visit(place, sheet, columns, rows)) return;
            }
        }
    }
}

// Pages of shelves lie on a grid of their own size where they can, so that they leave no gaps between
// them. Else, and for larger pictures, of the free places the one that borders most on taken tiles and the
// sheet's edges, the first of those in the order of `eachPlace`: the room left stays in as few and as large
// pieces as it can, and the gaps that large pictures leave take pages of shelves.
std::optional<Atlas::Place> Atlas::freeTiles(PixelSize size) const {
    const bool isShelves = size == PixelSize{PAGE_SIDE, PAGE_SIDE};
    std::optional<Place> found;
    int mostBordered = -1;
    eachPlace(size, [&](const Place& place, const Sheet& sheet, int columns, int rows) {
        const auto isTaken = [&sheet](int column, int row) {
            return column < 0 || row < 0 || column >= sheet.Columns || row >= sheet.Rows ||
                   sheet.Tiles[static_cast<std::size_t>(row * sheet.Columns + column)] != 0;
        };
        for (int row = place.Row; row < place.Row + rows; ++row) {
            for (int column = place.Column; column < place.Column + columns; ++column) {
                if (isTaken(column, row)) return false;
            }
        }
        if (isShelves && place.Column % SHELVES_GRID == 0 && place.Row % SHELVES_GRID == 0) {
            found = place;
            return true;
        }
        int bordered = 0;
        for (int column = place.Column; column < place.Column + columns; ++column)
            bordered +=
                (isTaken(column, place.Row - 1) ? 1 : 0) + (isTaken(column, place.Row + rows) ? 1 : 0);
        for (int row = place.Row; row < place.Row + rows; ++row)
            bordered +=
                (isTaken(place.Column - 1, row) ? 1 : 0) + (isTaken(place.Column + columns, row) ? 1 : 0);
        if (bordered > mostBordered) {
            found = place;
            mostBordered = bordered;
        }
        return false;
    });
    return found;
}

// Within the budget, only what has been neither shown nor given pixels for a few seconds makes way, since a
// sheet with room only in pieces is no reason to draw twice what has just been drawn ahead.
bool Atlas::mayGo(const Page& page, bool evenIfSeenLately, bool isWithinBudget) const {
    return page.LastShown <= _frame - FRAMES_KEPT &&
           (evenIfSeenLately || page.LastSeen <= _frame - FRAMES_SEEN_KEPT) &&
           (!isWithinBudget || std::max(page.LastShown, page.FilledIn) <= _frame - FRAMES_SEEN_KEPT);
}

// Gives up the pages where those of the sheet that lie in the way of pixels of that size were shown least
// lately, if any may go.
bool Atlas::makeRoomInTheSheet(PixelSize size, bool evenIfSeenLately, bool isWithinBudget) {
    std::optional<Place> best;
    std::int64_t bestShown = 0;
    eachPlace(size, [&](const Place& place, const Sheet& sheet, int columns, int rows) {
        std::int64_t lastShown = NEVER;
        for (int row = place.Row; row < place.Row + rows; ++row) {
            for (int column = place.Column; column < place.Column + columns; ++column) {
                const int there = sheet.Tiles[static_cast<std::size_t>(row * sheet.Columns + column)];
                if (there == 0) continue;
                if (!mayGo(pageOf(there), evenIfSeenLately, isWithinBudget)) return false;
                lastShown = std::max(lastShown, pageOf(there).LastShown);
            }
        }
        if (lastShown != NEVER && (!best || lastShown < bestShown)) {
            best = place;
            bestShown = lastShown;
        }
        return false;
    });
    const int columns = size.Width / TILE_SIDE;
    const int rows = size.Height / TILE_SIDE;
    if (!best) return false;
    const Sheet& sheet = _sheets[static_cast<std::size_t>(best->Sheet)];
    for (int row = best->Row; row < best->Row + rows; ++row) {
        for (int column = best->Column; column < best->Column + columns; ++column) {
            const int there = sheet.Tiles[static_cast<std::size_t>(row * sheet.Columns + column)];
            if (there != 0) giveUp(there);
        }
    }
    return true;
}

// Pages are the same size; pixels of their own may take the place of any a little larger.
bool Atlas::serves(PixelSize texture, PixelSize wanted, bool isOwn) {
    if (!isOwn) return texture == wanted;
    return texture.Width >= wanted.Width && texture.Height >= wanted.Height &&
           texelsOf(texture) <= 2 * texelsOf(wanted);
}

std::optional<int> Atlas::leastLatelyShown(bool evenIfSeenLately) const {
    std::optional<int> oldest;
    for (const int number : _pages) {
        const Page& page = pageOf(number);
        if (!mayGo(page, evenIfSeenLately, false)) continue;
        if (!oldest || page.LastShown < pageOf(*oldest).LastShown) oldest = number;
    }
    return oldest;
}

// Its regions are gone. Its tiles of the sheet are free for new pages, or its texture waits in the spares
// for pixels of its size.
void Atlas::giveUp(int number) {
    Page& page = pageOf(number);
    _texelsTaken -= page.Taken;
    std::erase_if(_shelves, [number](const Shelf& shelf) { return shelf.Page == number; });
    std::erase(_pages, number);
    if (_white && _white->Page == number) _white.reset();
    if (page.Sheet >= 0) {
        std::ranges::replace(_sheets[static_cast<std::size_t>(page.Sheet)].Tiles, number, 0);
        _texels -= texelsOf(page.Size);
        _hasFreedTiles = true;
    } else {
        _spare.push_back({page.Texture, page.Size});
    }
    forget(number);
}

void Atlas::forget(int number) {
    pageOf(number) = {};
    _freePageNumbers.push_back(number);
}

void Atlas::clear() {
    releaseRetired();
    for (const int number : _pages) {
        Page& page = pageOf(number);
        page.IsCurrent = false;
        if (page.Sheet < 0) _retired.push_back(page.Texture);
    }
    for (const Sheet& sheet : _sheets) _retired.push_back(sheet.Texture);
    for (const Spare& texture : _spare) _renderer.DestroyTexture(texture.Texture);
    _retiredPages = std::exchange(_pages, {});
    _sheets.clear();
    _spare.clear();
    _shelves.clear();
    _white.reset();
    _texels = _texelsTaken = _texelsOfOneFrame = _sheetTexels = _ownTexels = 0;
    ++_generation;
}
