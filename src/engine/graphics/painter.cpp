#include "engine/graphics/painter.h"

#include "engine/engine.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/pictures.h"
#include "engine/scene/stage.h"

// Rasterising the pictures that a screen shows for the first time takes longer than anything else it does,
// so they are rasterised together, on several threads, and the screen is painted again with them.
void Painter::Paint(const GameObject& root, PixelSize screen) {
    Pictures& pictures = Engine::Get().Pictures();
    pictures.NoteMissing();
    paintOnce(root, screen);
    if (pictures.RasterNoted()) paintOnce(root, screen);
}

void Painter::paintOnce(const GameObject& root, PixelSize screen) {
    _quadCount = 0;
    _batches.clear();
    setClip({{}, {static_cast<float>(screen.Width), static_cast<float>(screen.Height)}});
    paint(root, {Engine::Get().Tree().Screen()});
}

void Painter::Shrink(float reduction) {
    for (Quad& quad : _quads) {
        for (Vertex& corner : quad.Corners) corner.Position = corner.Position / reduction;
    }
    for (DrawBatch& batch : _batches) batch.Clip = {batch.Clip.Min / reduction, batch.Clip.Max / reduction};
}

void Painter::AddPart(const Region& pixels, const Rect& box, const Transform& toScreen, Rgba tint,
                      const std::array<Vec2, 4>& shares) {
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
    if (Graphic* graphic = object.GetGraphic()) graphic->Paint(*this, state);

    const Rect outerClip = _clip;
    if (object.ClipsChildren) setClip(_clip.Intersection(state.Place.OnScreen()));
    for (const auto& child : object.GetChildren()) {
        if (child->IsActive() && !_clip.IsEmpty()) paint(*child, state);
    }
    if (object.ClipsChildren) setClip(outerClip);
}

void Painter::setClip(const Rect& clip) {
    _clip = clip;
    _batchOpen = false;
}

void Painter::openBatch(TextureId texture) {
    _batches.push_back({texture, _clip, static_cast<int>(_quadCount), 0});
    _batchOpen = true;
}
