#include "engine/graphics/painter.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/engine.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/pictures.h"
#include "engine/scene/stage.h"

namespace {

// Moving finished pictures and glyphs into the atlas, and drawing small glyphs at once, may make a frame
// this long, and take this much of a frame that is longer already.
constexpr double FRAME_WITH_UPLOADS_SECONDS = 0.006;
constexpr double LEAST_UPLOAD_SECONDS = 0.0005;

// While the workers have nothing that a frame needs, the pictures of whatever is hidden are asked for this
// often, so that a screen that opens finds them ready.
constexpr int FRAMES_BETWEEN_ASKING_AHEAD = 30;

// The last whole frame stands in for those that lack pixels this long at most, so that the game never
// seems to hang.
constexpr int MOST_FRAMES_HELD = 30;

}  // namespace

void Painter::Paint(const GameObject& root, PixelSize screen, bool waits, double spent) {
    Engine& engine = Engine::Get();
    if (waits) engine.Pictures().Finish();
    engine.Pictures().Upload(
        std::max(LEAST_UPLOAD_SECONDS, FRAME_WITH_UPLOADS_SECONDS - spent - _paintSeconds));
    const auto painting = std::chrono::steady_clock::now();
    paintOnce(root, screen);
    noteShown(0, 0);
    holdOrShowHeld(screen);
    _paintSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - painting).count();
    if (_pending == 0) engine.Atlas().Settle();

    if (waits || !engine.Pictures().IsIdle() || ++_framesSinceAhead < FRAMES_BETWEEN_ASKING_AHEAD) return;
    _framesSinceAhead = 0;
    // What is there but not shown, such as buttons that slide in or something faded out, is likelier to be
    // needed soon than what is switched off, and comes first while the atlas has room for only some.
    askAhead(root, {engine.Tree().Screen()}, 0, false);
    askAhead(root, {engine.Tree().Screen()}, 0, true);
}

// Everything, shown or not, in the order of the tree, but for a scene that is built out of sight: until it
// is shown, its layout is not yet its own.
void Painter::askAhead(const GameObject& object, const PaintState& parent, int depth, bool switchedOff) {
    constexpr int SCENE_DEPTH = 2;  // the root, the world or the canvas, a scene
    if ((depth <= SCENE_DEPTH || !switchedOff) && !object.IsActive()) return;
    const PaintState state{object.PlaceIn(parent.Place), parent.Density * object.Zoom, 1,
                           parent.Grey || object.Grey, parent.IsSwitchedOff || !object.IsActive()};
    if (Graphic* graphic = object.GetGraphic()) graphic->AskAhead(state);
    for (const auto& child : object.GetChildren()) askAhead(*child, state, depth + 1, switchedOff);
}

void Painter::paintOnce(const GameObject& root, PixelSize screen) {
    _quadCount = 0;
    _batches.clear();
    _pending = _awaited = _rough = 0;
    setClip({{}, {static_cast<float>(screen.Width), static_cast<float>(screen.Height)}});
    paint(root, {Engine::Get().Tree().Screen()});
}

void Painter::Shrink(float reduction) {
    std::vector<Quad>& quads = _showsHeld ? _held.Quads : _quads;
    std::vector<DrawBatch>& batches = _showsHeld ? _held.Batches : _batches;
    for (Quad& quad : quads) {
        for (Vertex& corner : quad.Corners) corner.Position = corner.Position / reduction;
    }
    for (DrawBatch& batch : batches) batch.Clip = {batch.Clip.Min / reduction, batch.Clip.Max / reduction};
}

void Painter::AddPart(const Region& pixels, const Rect& box, const Transform& toScreen, Rgba tint,
                      const std::array<Vec2, 4>& shares) {
    if (pixels.Texture == 0) return NotePending();
    _rough += pixels.IsRough ? 1 : 0;
    Vertex* corner = nextQuad(pixels.Texture).Corners;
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
    noteShown(batches == 0 ? 0 : batches - 1, quads);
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
        _held.Lives.resize(_held.Batches.size());
        for (std::size_t b = 0; b < _held.Batches.size(); ++b)
            _held.Lives[b] = atlas.LifeOf(_held.Batches[b].Texture);
        _held.Screen = screen;
        _held.FramesShown = 0;
        _showsHeld = true;
        return;
    }
    _showsHeld = _held.Screen == screen && !atlas.IsStretching() && _held.FramesShown < MOST_FRAMES_HELD &&
                 !_held.Batches.empty();
    for (std::size_t b = 0; _showsHeld && b < _held.Batches.size(); ++b)
        _showsHeld = atlas.LifeOf(_held.Batches[b].Texture) == _held.Lives[b];
    if (!_showsHeld) return;
    ++_held.FramesShown;
    for (const DrawBatch& batch : _held.Batches) atlas.Shown(batch.Texture, 0);
}

// Tells the atlas which pages the quads from that one on draw from, and how much of each.
void Painter::noteShown(std::size_t firstBatch, std::size_t firstQuad) {
    Atlas& atlas = Engine::Get().Atlas();
    for (std::size_t b = firstBatch; b < _batches.size(); ++b) {
        const DrawBatch& batch = _batches[b];
        float share = 0;
        const auto begin = std::max(static_cast<std::size_t>(batch.FirstQuad), firstQuad);
        const auto end = static_cast<std::size_t>(batch.FirstQuad + batch.QuadCount);
        for (std::size_t i = begin; i < end; ++i) {
            const Vec2 across = _quads[i].Corners[2].Uv - _quads[i].Corners[0].Uv;
            share += std::abs(across.X * across.Y);
        }
        if (begin < end) atlas.Shown(batch.Texture, share);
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
