#include "engine/graphics/painter.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <span>
#include <utility>

#include "engine/engine.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/pictures.h"
#include "engine/scene/stage.h"
#include "platform/system/large_blocks.h"

namespace {

// Moving finished pictures and glyphs into the atlas, and drawing small glyphs at once, may make a frame
// this long, and take this much of a frame that is longer already.
constexpr double FRAME_WITH_UPLOADS_SECONDS = 0.006;
constexpr double LEAST_UPLOAD_SECONDS = 0.0005;

// While the workers have nothing that a frame needs, the pictures of whatever is hidden are asked for this
// often, so that a screen that opens finds them ready.
constexpr int FRAMES_BETWEEN_ASKING_AHEAD = 30;

// Corners beyond this are no sound geometry, and are drawn where they stand.
constexpr float FARTHEST_CORNER = 1e6F;

// A corner may land this much beside its place on the pixel grid of a graphics card, which snaps it to a
// fraction of a pixel.
constexpr float SNAPPING = 0.5F;

// The pixels whose centres lie within the clip, as both renderers clip.
PixelBox pixelsWithin(const Rect& clip) {
    const auto snap = [](float edge) {
        return edge > 0 ? static_cast<int>(std::lround(std::min(edge, FARTHEST_CORNER))) : 0;
    };
    return {snap(clip.Min.X), snap(clip.Min.Y), snap(clip.Max.X), snap(clip.Max.Y)};
}

// The pixels whose centres the quad may cover, unless it has corners beyond the farthest.
bool findPixelsUnder(const Quad& quad, PixelBox& under) {
    const Vec2 a = quad.Corners[0].Position, b = quad.Corners[1].Position, c = quad.Corners[2].Position,
               d = quad.Corners[3].Position;
    const float left = std::min({a.X, b.X, c.X, d.X}), right = std::max({a.X, b.X, c.X, d.X});
    const float top = std::min({a.Y, b.Y, c.Y, d.Y}), bottom = std::max({a.Y, b.Y, c.Y, d.Y});
    // Written so that a corner that is not a number fails too.
    if (!(left > -FARTHEST_CORNER && right < FARTHEST_CORNER && top > -FARTHEST_CORNER &&
          bottom < FARTHEST_CORNER && a.X == a.X && b.X == b.X && c.X == c.X && d.X == d.X && a.Y == a.Y &&
          b.Y == b.Y && c.Y == c.Y && d.Y == d.Y))
        return false;
    // Pixel x has its centre at x + 0.5. Corners lie within the farthest, so that a shift makes rounding
    // down plain truncation.
    constexpr double SHIFT = 1 << 22;
    const auto down = [](float edge) { return static_cast<int>(edge + SHIFT) - static_cast<int>(SHIFT); };
    const auto first = [&](float edge) { return -down(0.5F + SNAPPING - edge); };
    const auto end = [&](float edge) { return down(edge - 0.5F + SNAPPING) + 1; };
    under = {first(left), first(top), end(right), end(bottom)};
    return true;
}

PixelBox intersection(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

PixelBox hull(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

std::int64_t areaOf(const PixelBox& box) {
    return std::int64_t{box.Right - box.Left} * (box.Bottom - box.Top);
}

// Whether pixels join those of a group with little room between them: they touch, and what lies around
// both is not much larger than the two.
bool isNear(const PixelBox& group, const PixelBox& pixels) {
    constexpr int GAP = 4;
    const PixelBox widened{group.Left - GAP, group.Top - GAP, group.Right + GAP, group.Bottom + GAP};
    if (intersection(widened, pixels).IsEmpty()) return false;
    return areaOf(hull(group, pixels)) <= 2 * (areaOf(group) + areaOf(pixels));
}

bool contains(const PixelBox& outer, const PixelBox& inner) {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}
// The last whole frame stands in for those that lack pixels this long at most, so that the game never
// seems to hang.
constexpr int MOST_FRAMES_HELD = 30;

}  // namespace

// Cells are square, and the longer side of the screen has as many as there are.
Batching::Area::Cells Batching::Area::CellsOf(const PixelBox& pixels, const PixelBox& screen) {
    const int longer = std::max(screen.Right - screen.Left, screen.Bottom - screen.Top);
    const int side = std::max(1, (longer + CELLS - 1) / CELLS);
    const auto cell = [side](int pixel, int from) { return (pixel - from) / side; };
    const int first = cell(pixels.Left, screen.Left);
    const int last = cell(pixels.Right - 1, screen.Left);
    Cells cells{cell(pixels.Top, screen.Top), cell(pixels.Bottom - 1, screen.Top), first / 64, last / 64, {}};
    for (int word = cells.FirstWord; word <= cells.LastWord; ++word) {
        const int from = std::max(first - 64 * word, 0);
        const int to = std::min(last - 64 * word, 63);
        const std::uint64_t upTo = to == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (to + 1)) - 1;
        cells.Columns[static_cast<std::size_t>(word)] = upTo & ~((std::uint64_t{1} << from) - 1);
    }
    return cells;
}

void Batching::Area::Clear() {
    std::fill(_rows.begin() + _firstRow, _rows.begin() + _endRow, Row{});
    _firstRow = _endRow = 0;
}

void Batching::Area::Cover(const Cells& cells) {
    if (_firstRow == _endRow) _firstRow = _endRow = cells.Top;
    _firstRow = std::min(_firstRow, cells.Top);
    _endRow = std::max(_endRow, cells.Bottom + 1);
    for (int row = cells.Top; row <= cells.Bottom; ++row) {
        Row& bits = _rows[static_cast<std::size_t>(row)];
        for (int word = cells.FirstWord; word <= cells.LastWord; ++word)
            bits[static_cast<std::size_t>(word)] |= cells.Columns[static_cast<std::size_t>(word)];
    }
}

bool Batching::Area::Touches(const Cells& cells) const {
    for (int row = std::max(cells.Top, _firstRow); row <= std::min(cells.Bottom, _endRow - 1); ++row) {
        const Row& bits = _rows[static_cast<std::size_t>(row)];
        for (int word = cells.FirstWord; word <= cells.LastWord; ++word) {
            if ((bits[static_cast<std::size_t>(word)] & cells.Columns[static_cast<std::size_t>(word)]) != 0)
                return true;
        }
    }
    return false;
}

Batching::Run& Batching::at(int position) {
    return _runs[static_cast<std::size_t>(_order[static_cast<std::size_t>(position)])];
}

int Batching::lastTouched(const PixelBox& pixels, const Area::Cells& cells) {
    for (int position = static_cast<int>(_order.size()) - 1; position >= 0; --position) {
        const Run& run = at(position);
        if (!intersection(run.Hull, pixels).IsEmpty() && run.Covered.Touches(cells)) return position;
    }
    return -1;
}

int Batching::open(int position, TextureId texture, const Rect& clip) {
    if (static_cast<std::size_t>(_runCount) == _runs.size()) _runs.emplace_back();
    Run& run = _runs[static_cast<std::size_t>(_runCount)];
    run.Texture = texture;
    run.Clip = clip;
    run.QuadCount = 0;
    run.Covered.Clear();
    _order.insert(_order.begin() + position, _runCount);
    return _runCount++;
}

// Into the last batch that it overlaps, when that is of its kind, or else into the first of its kind after
// that, or into a batch of its own right after it.
void Batching::place(const Group& group, const Rect& screen, const PixelBox& onScreen) {
    if (group.First == group.End) return;
    const Rect& clip = group.Clip ? *group.Clip : screen;
    const auto isOfKind = [&](int position) {
        const Run& run = at(position);
        return run.Texture == group.Texture && run.Clip == clip;
    };
    const Area::Cells cells = Area::CellsOf(group.Pixels, onScreen);
    const int last = lastTouched(group.Pixels, cells);
    const int after = last >= 0 && isOfKind(last) ? last : last + 1;
    int position = after;
    while (position < static_cast<int>(_order.size()) && !isOfKind(position)) ++position;
    const int into = position < static_cast<int>(_order.size()) ? _order[static_cast<std::size_t>(position)]
                                                                : open(after, group.Texture, clip);
    Run& run = _runs[static_cast<std::size_t>(into)];
    run.Hull = run.QuadCount == 0 ? group.Pixels : hull(run.Hull, group.Pixels);
    run.Covered.Cover(cells);
    for (int i = group.First; i < group.End; ++i) {
        int& runOf = _runOf[static_cast<std::size_t>(i)];
        if (runOf != -2) continue;
        runOf = into;
        ++run.QuadCount;
    }
}

void Batching::Order(std::vector<Quad>& quads, std::size_t& quadCount, std::vector<DrawBatch>& batches,
                     const Rect& screen) {
    const DrawList ordered = Order({{quads.data(), quadCount}, batches}, screen);
    quadCount = ordered.Quads.size();
    // The painted frame's memory serves the next ordering.
    std::swap(quads, _quads);
    std::swap(batches, _batches);
}

DrawList Batching::Order(const DrawList& painted, const Rect& screen) {
    _runCount = 0;
    _order.clear();
    _runOf.assign(painted.Quads.size(), -1);
    const PixelBox onScreen = pixelsWithin(screen);
    Group group;
    for (const DrawBatch& batch : painted.Batches) {
        const PixelBox clipped = intersection(pixelsWithin(batch.Clip), onScreen);
        for (int i = batch.FirstQuad; i < batch.FirstQuad + batch.QuadCount; ++i) {
            PixelBox under;
            const bool isSound = findPixelsUnder(painted.Quads[static_cast<std::size_t>(i)], under);
            const PixelBox touched = isSound ? intersection(under, clipped) : clipped;
            if (touched.IsEmpty()) continue;  // it shows nothing
            const Rect* clip = isSound && contains(clipped, under) ? nullptr : &batch.Clip;

            const bool isAlike = group.First < group.End && group.Texture == batch.Texture &&
                                 (group.Clip == clip || (group.Clip && clip && *group.Clip == *clip));
            if (!isAlike || !isNear(group.Pixels, touched)) {
                place(group, screen, onScreen);
                group = {batch.Texture, clip, i, i, touched};
            }
            group.Pixels = hull(group.Pixels, touched);
            group.End = i + 1;
            _runOf[static_cast<std::size_t>(i)] = -2;
        }
    }
    place(group, screen, onScreen);

    _batches.clear();
    int placed = 0;
    for (const int r : _order) {
        Run& run = _runs[static_cast<std::size_t>(r)];
        run.Next = placed;
        _batches.push_back({run.Texture, run.Clip, placed, run.QuadCount});
        placed += run.QuadCount;
    }
    if (_quads.size() < static_cast<std::size_t>(placed)) _quads.resize(static_cast<std::size_t>(placed));
    for (std::size_t i = 0; i < painted.Quads.size(); ++i) {
        if (_runOf[i] >= 0)
            _quads[static_cast<std::size_t>(_runs[static_cast<std::size_t>(_runOf[i])].Next++)] =
                painted.Quads[i];
    }
    return {{_quads.data(), static_cast<std::size_t>(placed)}, _batches};
}

void Painter::Paint(const GameObject& root, PixelSize screen, bool waits, double spent) {
    Engine& engine = Engine::Get();
    if (waits) engine.Pictures().Finish();
    engine.Pictures().Upload(
        std::max(LEAST_UPLOAD_SECONDS, FRAME_WITH_UPLOADS_SECONDS - spent - _paintSeconds));
    const auto painting = std::chrono::steady_clock::now();
    engine.Pictures().DrawRoughFirst(_wasWhole);
    paintOnce(root, screen);
    noteShown(0);
    notePagesOfTheFrame();
    _batching.Order(_quads, _quadCount, _batches, _screen);
    holdOrShowHeld(screen);
    _paintSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - painting).count();
    if (_pending == 0) {
        engine.Atlas().Settle();
        // The start's pictures have all come.
        if (!std::exchange(_wasWhole, true)) {
            ReturnLargeBlocksWhenFreed();
            _returningBlocks = std::jthread(ReturnFreedBlocks);
        }
    }

    if (waits || !engine.Pictures().IsIdle() || ++_framesSinceAhead < FRAMES_BETWEEN_ASKING_AHEAD) return;
    _framesSinceAhead = 0;
    // What is there but not shown, such as buttons that slide in or something faded out, is likelier to be
    // needed soon than what is switched off, and comes first while the atlas has room for only some.
    askAhead(root, {engine.Tree().Screen()}, 0, false);
    askAhead(root, {engine.Tree().Screen()}, 0, true);
}

// Everything, shown or not, in the order of the tree, but for a scene that is built out of sight: until it
// is shown, its layout is not yet its own. What `AppearsSoon` counts as there, though switched off.
void Painter::askAhead(const GameObject& object, const PaintState& parent, int depth, bool switchedOff) {
    constexpr int SCENE_DEPTH = 2;  // the root, the world or the canvas, a scene
    const bool appearsSoon = parent.AppearsSoon || object.AppearsSoon;
    if (!object.IsActive() && (depth <= SCENE_DEPTH || (!switchedOff && !appearsSoon))) return;
    const PaintState state{object.PlaceIn(parent.Place),
                           parent.Density * object.Zoom,
                           1,
                           parent.Grey || object.Grey,
                           (parent.IsSwitchedOff || !object.IsActive()) && !appearsSoon,
                           parent.TurnsGrey || object.TurnsGrey,
                           appearsSoon};
    if (Graphic* graphic = object.GetGraphic()) graphic->AskAhead(state);
    for (const auto& child : object.GetChildren()) askAhead(*child, state, depth + 1, switchedOff);
}

void Painter::paintOnce(const GameObject& root, PixelSize screen) {
    _quadCount = 0;
    _batches.clear();
    _pending = _awaited = _rough = 0;
    _screen = {{}, {static_cast<float>(screen.Width), static_cast<float>(screen.Height)}};
    setClip(_screen);
    paint(root, {Engine::Get().Tree().Screen()});
}

void Painter::Shrink(float reduction) {
    std::vector<Quad>& quads = _showsHeld ? _held.Quads : _quads;
    std::vector<DrawBatch>& batches = _showsHeld ? _held.Batches : _batches;
    for (Quad& quad : quads) {
        for (Vertex& corner : quad.Corners) corner.Position = corner.Position / reduction;
    }
    for (DrawBatch& batch : batches) batch.Clip = {batch.Clip.Min / reduction, batch.Clip.Max / reduction};
    _screen = {_screen.Min / reduction, _screen.Max / reduction};
    // Quads apart on the screen may share a pixel of the smaller target.
    _batching.Order(quads, _showsHeld ? _held.QuadCount : _quadCount, batches, _screen);
}

void Painter::AddPart(const Region& pixels, const Rect& box, const Transform& toScreen, Rgba tint,
                      const std::array<Vec2, 4>& shares) {
    if (pixels.Texture == 0) return NotePending();
    _rough += pixels.IsRough ? 1 : 0;
    Vertex* corner = nextQuad(pixels).Corners;
    for (const Vec2 share : shares) {
        *corner++ = {toScreen.Apply(box.Min + box.Size() * share), tint,
                     pixels.Uv.Min + pixels.Uv.Size() * Vec2{share.X, 1 - share.Y}};
    }
}

void Painter::paint(const GameObject& object, const PaintState& parent) {
    const float alpha = parent.Alpha * object.Alpha * object.Pose.Alpha;
    if (alpha <= 0) return;
    const PaintState state{object.PlaceIn(parent.Place), parent.Density * object.Zoom, alpha,
                           parent.Grey || object.Grey};
    if (!object.AwaitsPictures()) return paintAll(object, state);

    // Painted, for its pictures to be asked for, and taken back while any is still missing.
    const std::size_t quads = _quadCount;
    const std::size_t batches = _batches.size();
    const int quadsInLastBatch = batches == 0 ? 0 : _batches.back().QuadCount;
    const int pending = _pending;
    Pictures& pictures = Engine::Get().Pictures();
    const bool wasForAwaited = pictures.IsForAwaitedScreen();
    pictures.ForAwaitedScreen(true);
    paintAll(object, state);
    pictures.ForAwaitedScreen(wasForAwaited);
    if (_pending == pending) return object.PicturesArrived();
    // What has come of it is to be shown soon, and keeps its pages.
    noteShown(quads);
    _awaited += _pending - pending;
    _quadCount = quads;
    _batches.resize(batches);
    if (batches > 0) _batches.back().QuadCount = quadsInLastBatch;
    _batchOpen = false;
}

void Painter::paintAll(const GameObject& object, const PaintState& state) {
    if (Graphic* graphic = object.GetGraphic()) graphic->Paint(*this, state);

    const Rect outerClip = _clip;
    if (object.ClipsChildren) setClip(_clip.Intersection(state.Place.OnScreen()));
    for (const auto& child : object.GetChildren()) {
        if (child->IsActive() && !_clip.IsEmpty()) paint(*child, state);
    }
    if (object.ClipsChildren) setClip(outerClip);
}

// A whole frame is kept, by swapping the lists, so that keeping it costs nothing. One that lacks pixels
// gives way to it while every page it drew from still holds what it did, which the frames that show it
// keep so.
void Painter::holdOrShowHeld(PixelSize screen) {
    Atlas& atlas = Engine::Get().Atlas();
    if (_pending == 0) {
        std::swap(_quads, _held.Quads);
        std::swap(_quadCount, _held.QuadCount);
        std::swap(_batches, _held.Batches);
        std::swap(_framePages, _held.Pages);
        _held.Screen = screen;
        _held.FramesShown = 0;
        _showsHeld = true;
        return;
    }
    _showsHeld = _held.Screen == screen && !atlas.IsStretching() && _held.FramesShown < MOST_FRAMES_HELD &&
                 !_held.Batches.empty();
    for (std::size_t p = 0; _showsHeld && p < _held.Pages.size(); ++p)
        _showsHeld = atlas.LifeOf(_held.Pages[p].Page) == _held.Pages[p].Life;
    if (!_showsHeld) return;
    ++_held.FramesShown;
    for (const PageLife& page : _held.Pages) atlas.Shown(page.Page, 0);
}

// Tells the atlas which pages the quads from that one on draw from, and how much of each.
void Painter::noteShown(std::size_t firstQuad) {
    Atlas& atlas = Engine::Get().Atlas();
    float share = 0;
    for (std::size_t i = firstQuad; i < _quadCount; ++i) {
        const Vec2 across = _quads[i].Corners[2].Uv - _quads[i].Corners[0].Uv;
        share += std::abs(across.X * across.Y);
        if (i + 1 == _quadCount || _quadPages[i + 1] != _quadPages[i]) {
            atlas.Shown(_quadPages[i], share);
            share = 0;
        }
    }
}

void Painter::notePagesOfTheFrame() {
    const Atlas& atlas = Engine::Get().Atlas();
    ++_frame;
    _framePages.clear();
    for (std::size_t i = 0; i < _quadCount; ++i) {
        const auto page = static_cast<std::size_t>(_quadPages[i]);
        if (page >= _pageNoted.size()) _pageNoted.resize(page + 64, 0);
        if (std::exchange(_pageNoted[page], _frame) != _frame)
            _framePages.push_back({_quadPages[i], atlas.LifeOf(_quadPages[i])});
    }
}

void Painter::setClip(const Rect& clip) {
    _clip = clip;
    _batchOpen = false;
}

void Painter::openBatch(TextureId texture) {
    _batches.push_back({texture, _clip, static_cast<int>(_quadCount), 0});
    _batchOpen = true;
}
