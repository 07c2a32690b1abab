#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/graphics/renderer.h"

// Where some pixels lie in a texture. `Uv.Min` is their top left corner. `Page` and `Life` tell which use
// of the atlas's room they belong to, since the atlas gives its pages to other pixels once nothing shows
// them. Rough pixels are of a smaller scale, and stand in until the right ones come.
struct Region {
    TextureId Texture = 0;
    Rect Uv;
    int Life = 0;
    bool IsRough = false;
    int Page = 0;
};

// Packs pictures and glyphs into pages, within a budget of texels that one screen and the few it opens next
// need. The pages lie side by side in a sheet, one texture made once for a screen's size and as large as
// the budget, so that a frame draws from one texture whichever pages its pictures are on, in few draw
// calls; a picture larger than a page takes a page of its own size there, of whole tiles. Once the budget
// is taken, the page that has been shown least lately is given to the new pixels, and whoever keeps a
// `Region` in it asks for its pixels again: what is on the screen keeps its own. Pages past the budget,
// which only what a frame shows may take, are textures of their own. Only a screen of a new size starts
// afresh; the textures of the generation before stay until `Settle`, so that what is on the screen can go
// on showing them until its new pixels are there.
class Atlas {
public:
    explicit Atlas(Renderer& renderer) : _renderer(renderer) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    Region Add(const Bitmap& pixels);

    // `Add` in two steps, of which `Prepared` may run on any thread. `Reserve` takes the size of the pixels
    // as they were before `Prepared`, and the region shows nothing sound until `Fill` has uploaded all of
    // the `RowsOf` the prepared pixels, which are those of their border too. Rows for a page that has gone
    // to other pixels meanwhile are left out.
    struct Space {
        TextureId Texture;
        int X;
        int Y;
        Region Pixels;
    };
    static Bitmap Prepared(Bitmap pixels);
    static int RowsOf(const Bitmap& prepared);
    static bool TakesATextureOfItsOwn(PixelSize size);
    // Pixels `isAboutToShow` keep their page as though a frame had shown it.
    Space Reserve(PixelSize size, bool isAboutToShow = false);
    void Fill(const Space& space, const Bitmap& prepared, int firstRow, int rowCount);

    // Whether the pixels are still there to be shown, and whether they are the ones to keep showing: those
    // of a screen of another size are there only until the new ones come.
    bool Holds(const Region& pixels) const;
    bool IsCurrent(const Region& pixels) const;

    // A frame drew that share of its texture's texels from the page (counting each time): it is among the
    // last to go.
    void Shown(int page, float textureShare);

    // Everything on the screen has its own pixels: those of the generation before can go, and the first
    // time, what one screen takes is known.
    void Settle();

    // Whether pixels of that size fit into the pages there, or into a new one, and leave room within the
    // budget for a screen's worth, with no page given up for them. `waitingOfIt` is what they take of
    // those `Waiting`, if they are among them.
    bool HasRoomFor(PixelSize size, std::int64_t waitingOfIt = 0) const;

    // Whether they fit within what the pages shown lately may take past the budget, as what is about to be
    // shown may.
    bool HasRoomPastTheBudgetFor(PixelSize size, std::int64_t waitingOfIt = 0) const;
    // Whether they need no new page.
    bool FitsInThePagesThere(PixelSize size) const;

    // The finished pixels that wait to be moved in count in the budget, up to a share of it.
    void Waiting(std::int64_t texels) { _waiting = texels; }
    std::int64_t WaitingTexels() const { return _waiting; }
    std::int64_t WaitingShare() const;

    // Changes only when the page is given to other pixels, or goes.
    int LifeOf(int page) const;

    // Whether pixels of that size would take a page past the budget now, while after this frame the pages of
    // what the frame before showed and this one no longer does may go. It says so for one frame at a time.
    bool ShouldWaitToReserve(PixelSize size);

    // For plain rectangles.
    Region White();

    // It changes only for a screen of another size.
    int Generation() const { return _generation; }

    // Pages are only ever retired or given to other pixels here, between two draw lists, and in `Reserve`.
    void BeginFrame(PixelSize screen, bool isResizing = false);

    // While the window's edge is being dragged, what has pixels stretches them and asks for no new ones.
    bool IsStretching() const { return _isStretching; }

    // All the pages' texels, spare textures too, and what the atlas may hold before it gives pages to other
    // pixels. The sheet is made as large as the budget, and holds what is within it.
    std::int64_t Texels() const { return _texels; }
    std::int64_t Budget() const;
    // With what the pages that frames showed in the last few seconds may take past it.
    std::int64_t MostTexels() const;

private:
    struct Shelf {
        int Page;
        int Top;
        int Height;
        int Used;
    };

    // Pages side by side in one texture, on a grid of tiles.
    struct Sheet {
        TextureId Texture;
        int Columns;
        int Rows;
        std::vector<int> Tiles;  // the page on each, row by row; 0 where there is none
    };

    // Where in a sheet a page goes.
    struct Place {
        int Sheet;
        int Column;
        int Row;
    };

    // A texture given up, for pixels of its size past the budget.
    struct Spare {
        TextureId Texture;
        PixelSize Size;
    };

    static constexpr std::int64_t NEVER = std::numeric_limits<std::int64_t>::min() / 2;

    // What a page is, by its number. `Life` is 0 for one that is no page.
    struct Page {
        TextureId Texture = 0;
        int X = 0;  // where it lies in its texture
        int Y = 0;
        PixelSize Size;
        PixelSize TextureSize;
        int Sheet = -1;  // or a texture of its own
        int Life = 0;
        bool IsCurrent = false;
        bool IsOwn = false;  // for one picture larger than a shelf's page
        bool IsForSmall = false;
        std::int64_t LastShown = 0;     // or given pixels
        std::int64_t LastSeen = NEVER;  // by a frame
        std::int64_t FilledIn = NEVER;  // the frame that last gave it pixels
        std::int64_t ShownIn = 0;       // the frame of `ShareShown`
        float ShareShown = 0;
        std::int64_t Taken = 0;  // of its texels, by regions
        int NextShelfTop = 0;
    };

    static PixelSize bordered(PixelSize size);
    static int shelfHeight(PixelSize size);
    std::optional<std::size_t> snugShelf(PixelSize size) const;
    std::optional<int> pageWithRoomFor(PixelSize size) const;
    bool hasShelfFor(PixelSize size) const;
    bool takes(int page, PixelSize size) const;
    static bool isSmall(PixelSize size);
    void drain();
    Shelf& shelfFor(PixelSize size);
    Page& pageOf(int page) { return _byPage[static_cast<std::size_t>(page)]; }
    const Page& pageOf(int page) const { return _byPage[static_cast<std::size_t>(page)]; }
    const Page* findPage(int page) const;
    int takePage(PixelSize size, bool isOwn);
    int newPage(Page page);
    void makeSheets();
    template <typename Visit>
    void eachPlace(PixelSize size, Visit visit) const;
    std::optional<Place> freeTiles(PixelSize size) const;
    bool makeRoomInTheSheet(PixelSize size, bool evenIfSeenLately, bool isWithinBudget);
    bool mayGo(const Page& page, bool evenIfSeenLately, bool isWithinBudget) const;
    static bool serves(PixelSize texture, PixelSize wanted, bool isOwn);
    std::optional<int> leastLatelyShown(bool evenIfSeenLately = true) const;
    void trim();
    void destroySpare();
    void giveUp(int page);
    void forget(int page);
    void releaseRetired();
    void clear();

    Renderer& _renderer;
    std::vector<Page> _byPage;
    std::vector<int> _freePageNumbers;
    std::vector<int> _pages;  // of this generation, shelves' and those of large pixels alike
    std::vector<Sheet> _sheets;
    std::vector<Spare> _spare;        // textures given up, for pixels of their size
    std::vector<TextureId> _retired;  // of the generation before
    std::vector<int> _retiredPages;
    std::vector<Shelf> _shelves;
    std::optional<Region> _white;
    PixelSize _screen;
    bool _isStretching = false;
    bool _hasFreedTiles = false;  // since a texture past the sheet was last looked for room there
    int _generation = 1;
    int _lastLife = 0;
    std::int64_t _frame = 0;
    std::int64_t _waitedIn = -1;
    std::int64_t _texels = 0;       // of the pages, and the spare textures
    std::int64_t _sheetTexels = 0;  // all of the sheets', used or not
    std::int64_t _ownTexels = 0;    // of the textures past them
    std::int64_t _texelsTaken = 0;  // by the regions in them
    std::int64_t _texelsOfOneFrame = 0;
    std::int64_t _waiting = 0;  // finished, and still to be moved in
    Bitmap _bordered;           // the rows being uploaded, with their border
};
