#pragma once

#include <array>
#include <cstdint>
#include <thread>
#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/graphics/color.h"
#include "engine/scene/game_object.h"
#include "platform/graphics/pixel_box.h"

// What an object inherits on the way down the tree.
struct PaintState {
    Placement Place;
    float Density = 1;  // screen pixels to a unit, while nothing moves
    float Alpha = 1;
    bool Grey = false;
    bool IsSwitchedOff = false;  // asked ahead for, and may never be shown
    bool TurnsGrey = false;
    bool AppearsSoon = false;
};

// Draws a frame's quads in as few batches as it can with the same pixels. A quad goes into the first batch
// of its texture and clip that comes after every batch holding a quad painted before it that it overlaps,
// and is drawn after them; what overlaps is so still drawn back to front. A quad that lies wholly within its
// clip needs none, and goes with those of the screen. It keeps its memory from frame to frame.
class Batching {
public:
    // `screen` is the clip of what is clipped by nothing else.
    DrawList Order(const DrawList& painted, const Rect& screen);

    // The same in place, for the first `quadCount` quads; the memory that the frame had serves the next.
    void Order(std::vector<Quad>& quads, std::size_t& quadCount, std::vector<DrawBatch>& batches,
               const Rect& screen);

private:
    // Pixels of the screen, on a grid of cells a few pixels wide, each taken whole.
    class Area {
    public:
        static constexpr int WORDS = 4;
        static constexpr int CELLS = 64 * WORDS;  // along either side
        using Row = std::array<std::uint64_t, WORDS>;

        // The cells that some pixels touch: rows from `Top` to `Bottom`, and the columns' bits.
        struct Cells {
            int Top;
            int Bottom;
            int FirstWord;
            int LastWord;
            Row Columns;
        };

        // Of pixels within the screen.
        static Cells CellsOf(const PixelBox& pixels, const PixelBox& screen);

        void Clear();
        void Cover(const Cells& cells);
        bool Touches(const Cells& cells) const;

    private:
        int _firstRow = 0;  // of those covered
        int _endRow = 0;
        std::array<Row, CELLS> _rows{};
    };

    struct Run {
        TextureId Texture;
        Rect Clip;
        int QuadCount;
        int Next;       // where its next quad goes in the list, once ordered
        PixelBox Hull;  // of its quads' pixels
        Area Covered;
    };

    // Quads painted one after another, near each other and alike, such as a text's glyphs or the slices of
    // a picture, which go together.
    struct Group {
        TextureId Texture = 0;
        const Rect* Clip = nullptr;  // unless they need none
        int First = 0;
        int End = 0;
        PixelBox Pixels;  // around theirs
    };

    void place(const Group& group, const Rect& screen, const PixelBox& onScreen);
    Run& at(int position);
    // The place of the last batch whose quads share a pixel with those, if any.
    int lastTouched(const PixelBox& pixels, const Area::Cells& cells);
    // A new batch at that place, which the batches from there on make way for.
    int open(int position, TextureId texture, const Rect& clip);

    std::vector<Run> _runs;  // that stay, for their memory
    int _runCount = 0;
    std::vector<int> _order;  // of the runs, as they are drawn
    std::vector<int> _runOf;  // of each painted quad; -1 for one that shows nothing, -2 while in a group
    std::vector<Quad> _quads;
    std::vector<DrawBatch> _batches;
};

// Walks the tree and gathers a frame's quads into batches. It keeps its memory from frame to frame.
class Painter {
public:
    // Within a frame's budget for uploads, which takes what is left of a short frame after the seconds
    // `spent` on it so far, unless it `waits` for every picture and glyph, as a screenshot does.
    void Paint(const GameObject& root, PixelSize screen, bool waits = false, double spent = 0);

    // Whether the last frame had every picture and glyph it showed, and whether it did leaving aside the
    // screens that wait for theirs before they appear.
    bool IsWhole() const { return _pending == 0; }
    bool IsWholeButForAwaited() const { return _pending == _awaited; }
    // Whether it showed rough pixels, of a smaller scale, for some.
    bool IsRough() const { return _rough > 0; }

    // What to show: the last frame, or while it lacks pixels, the last whole one, for a little while and
    // as long as the atlas still holds all it showed. A screen that changes, such as a new shop page or
    // another language, so stays as it was until it is whole.
    DrawList List() const {
        if (_showsHeld) return {{_held.Quads.data(), _held.QuadCount}, _held.Batches};
        return {{_quads.data(), _quadCount}, _batches};
    }
    bool ShowsHeld() const { return _showsHeld; }

    // Fits what was painted to a target `reduction` times smaller than the screen.
    void Shrink(float reduction);

    bool IsInView(const Placement& place) const { return !place.OnScreen().Intersection(_clip).IsEmpty(); }

    // Shows `pixels` in `box`, which has y up. Pending pixels show nothing.
    void Add(const Region& pixels, const Rect& box, const Transform& toScreen, Rgba tint) {
        if (pixels.Texture == 0) return NotePending();
        _rough += pixels.IsRough ? 1 : 0;
        const Vec2 corner = toScreen.Apply(box.Min);
        const Vec2 across = toScreen.AxisX * box.Width();
        const Vec2 up = toScreen.AxisY * box.Height();
        const Rect& uv = pixels.Uv;
        Vertex* corners = nextQuad(pixels).Corners;
        corners[0] = {corner + up, tint, uv.Min};
        corners[1] = {corner + up + across, tint, {uv.Max.X, uv.Min.Y}};
        corners[2] = {corner + across, tint, uv.Max};
        corners[3] = {corner, tint, {uv.Min.X, uv.Max.Y}};
    }

    // The same for the part of it between four corners, each a share of the box from its bottom left.
    void AddPart(const Region& pixels, const Rect& box, const Transform& toScreen, Rgba tint,
                 const std::array<Vec2, 4>& shares);

    // Something in this frame lacks its own pixels, and shows nothing or what it showed before.
    void NotePending() { ++_pending; }

private:
    void paintOnce(const GameObject& root, PixelSize screen);
    void paint(const GameObject& object, const PaintState& parent);
    void paintAll(const GameObject& object, const PaintState& state);
    void askAhead(const GameObject& object, const PaintState& parent, int depth, bool switchedOff);
    void noteShown(std::size_t firstQuad);
    void notePagesOfTheFrame();
    void holdOrShowHeld(PixelSize screen);
    void setClip(const Rect& clip);
    void openBatch(TextureId texture);

    Quad& nextQuad(const Region& pixels) {
        if (!_batchOpen || _batches.back().Texture != pixels.Texture) openBatch(pixels.Texture);
        if (_quadCount == _quads.size()) {
            _quads.resize(2 * _quadCount + 1024);
            _quadPages.resize(_quads.size());
        }
        ++_batches.back().QuadCount;
        _quadPages[_quadCount] = pixels.Page;
        return _quads[_quadCount++];
    }

    std::vector<Quad> _quads;
    std::vector<int> _quadPages;  // of the atlas, in the order painted
    std::size_t _quadCount = 0;
    std::vector<DrawBatch> _batches;  // in the order painted
    Batching _batching;
    Rect _screen;
    Rect _clip;
    bool _batchOpen = false;
    int _pending = 0;
    int _awaited = 0;  // of those pending, in what was taken back
    int _rough = 0;    // of the quads
    int _framesSinceAhead = 0;
    double _paintSeconds = 0;  // of the last frame

    // The pages that the frame draws from, each once, with their lives.
    struct PageLife {
        int Page;
        int Life;
    };
    std::vector<PageLife> _framePages;
    std::vector<std::int64_t> _pageNoted;  // the frame, by page
    std::int64_t _frame = 0;

    // The last whole frame, with the lives of the pages it drew from.
    struct Held {
        std::vector<Quad> Quads;
        std::size_t QuadCount = 0;
        std::vector<DrawBatch> Batches;
        std::vector<PageLife> Pages;
        PixelSize Screen;
        int FramesShown = 0;  // in place of frames that lacked pixels
    };
    Held _held;
    bool _showsHeld = false;
    // Until the first whole frame, the start's pictures keep their freed memory for the next ones.
    bool _wasWhole = false;
    std::jthread _returningBlocks;
};
