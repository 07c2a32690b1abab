/*
 * Paints a picture, a bitmap or a plain tinted rectangle. `Paint` leaves at once when nothing
 * would show, then hands over to `paintSliced` or `paintWhole`; both work out a scale, get a
 * region from `pixels` and add it to the painter, whole or in parts. `pixels` keeps the last
 * region and asks for another when scale, greyness, source or atlas have moved on. `SetPicture`
 * and `SetBitmap` displace each other and mark that region as out of date.
 */
#include "engine/widgets/image.h"

#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/pictures.h"

namespace {

// Quarter by quarter, each a kite from the middle to the picture's edge.
void paintSector(Painter& painter, const Region& pixels, const Rect& box, const Transform& toScreen,
                 Rgba tint, float degrees) {
    // The angle runs clockwise from twelve and stops at `degrees`. Dividing by twice the longer
    // component puts the point on the edge of a unit square: 45 degrees gives (0.5, 0.5) from the
    // centre, a corner.
    const auto onEdge = [degrees](float angle) {
        const float radians = Radians(std::min(angle, degrees));
        const Vec2 hand{std::sin(radians), std::cos(radians)};
        return Anchors::CENTRE + hand / (2 * std::max(std::abs(hand.X), std::abs(hand.Y)));
    };
    for (int quarter = 0; quarter < 4; ++quarter) {
        const float from = 90 * static_cast<float>(quarter);
        if (from >= degrees) break;
        // At 120 degrees the second quarter asks for 90, 135 and 180 and gets 90, 120 and 120, so
        // its kite shrinks to a triangle.
        painter.AddPart(pixels, box, toScreen, tint,
                        {Anchors::CENTRE, onEdge(from), onEdge(from + 45), onEdge(from + 90)});
    }
}

}  // namespace

Image::Image(std::string_view picture, Color tint) {
    SetPicture(picture);
    Tint = tint;
}

void Image::SetPicture(std::string_view name) {
    const Picture* picture = name.empty() ? nullptr : &Pictures::Get().Find(name);
    // `_picture` is also null while a bitmap shows, so without the second test an empty name would
    // not remove the bitmap.
    if (picture == _picture && !_bitmap) return;
    _picture = picture;
    _bitmap.reset();
    _pixelsAreCurrent = false;
}

std::string_view Image::PictureName() const {
    return _picture ? _picture->Name : std::string_view();
}

void Image::SetBitmap(Bitmap pixels) {
    _picture = nullptr;
    _bitmap = std::move(pixels);
    _pixelsAreCurrent = false;
}

void Image::OnCreate() {
    Graphic::OnCreate();
    if (_picture && !Object().HasSize()) Object().Sized(_picture->Size);
}

void Image::Paint(Painter& painter, const PaintState& state) {
    // `!(FillAmount > 0)` also turns away a NaN, which `FillAmount <= 0` would let through.
    if (Tint.A <= 0 || !(FillAmount > 0) || state.Place.Box.IsEmpty() || !painter.IsInView(state.Place))
        return;
    const Rgba tint = shade(Tint, state.Alpha, state.Grey);
    if (_picture && _picture->IsSliced()) {
        paintSliced(painter, state, tint);
    } else {
        paintWhole(painter, state, tint);
    }
}

const Region& Image::pixels(Painter& painter, float scale, bool grey) {
    static constexpr Region NOTHING;
    Engine& engine = Engine::Get();
    Atlas& atlas = engine.Atlas();
    const bool fits = scale == _pixelsScale || atlas.IsStretching();
    // Scale and greyness matter to a rasterised picture only; a bitmap and the white region are
    // the same for both.
    const bool sameLook = !_picture || (fits && grey == _pixelsGrey);
    if (_pixelsAreCurrent && sameLook && atlas.IsCurrent(_pixels)) return _pixels;

    const Region fresh = _picture  ? engine.Pictures().Raster(*_picture, scale, grey)
                         : _bitmap ? atlas.Add(*_bitmap)
                                   : atlas.White();
    // Rough pixels are asked about again in the next frame, until the right ones replace them.
    if (!Pictures::IsPending(fresh)) {
        _pixels = fresh;
        _pixelsScale = scale;
        _pixelsGrey = grey;
        _pixelsAreCurrent = !fresh.IsRough;
        return _pixels;
    }

    // Pixels still to come are asked for again in the next frame. Until then, what it showed before stands
    // in, stretched, while the atlas still holds it.
    painter.NotePending();
    _pixelsAreCurrent = false;
    return atlas.Holds(_pixels) ? _pixels : NOTHING;
}

void Image::AskAhead(const PaintState& state) {
    if (!_picture || state.Place.Box.IsEmpty()) return;
    // The same product that `Paint` passes to `pixels`, so that what is rasterised ahead is what
    // will be wanted.
    const float scale = pictureScale(state.Place.Box) * state.Density;
    Pictures::Get().RasterAhead(*_picture, scale, state.Grey, state.IsSwitchedOff);
    if (state.TurnsGrey) Pictures::Get().RasterAhead(*_picture, scale, !state.Grey, state.IsSwitchedOff);
}

// Of the picture's units to the box's. In a rectangle too small for them, the borders of a sliced picture
// shrink, both alike, so that corners stay round.
float Image::pictureScale(const Rect& box) const {
    if (_picture->IsSliced()) {
        const Vec2 slice = _picture->Slice;
        // With a slice of 40 by 40 in a box of 60 by 200 this is the least of 1, 0.75 and 2.5:
        // borders of 30 just fill the width.
        return std::min({1.F, box.Width() / (2 * slice.X), box.Height() / (2 * slice.Y)});
    }
    const Vec2 fit{box.Width() / _picture->Size.X, box.Height() / _picture->Size.Y};
    // A picture of 100 by 50 in a box of 200 by 200 fits at 2 or 4. Keeping proportions takes 2
    // and covers 200 by 100; stretching takes 4, so that neither side has too few pixels.
    return KeepsProportions ? std::min(fit.X, fit.Y) : std::max(fit.X, fit.Y);
}

void Image::paintWhole(Painter& painter, const PaintState& state, Rgba tint) {
    Rect box = state.Place.Box;
    const float scale = _picture ? pictureScale(box) : 1;
    if (_picture && KeepsProportions) box = Rect::Around(box.Centre(), _picture->Size * scale);

    // A copy, because cutting `Uv` below must not change the stored `_pixels`.
    Region shown = pixels(painter, scale * state.Density, state.Grey);
    if (Fill == FillDirection::Clockwise)
        return paintSector(painter, shown, box, state.Place.ToScreen, tint, 360 * FillAmount);
    if (FillAmount < 1) {
        // Box and `Uv` lose the same share, so the picture is cut off and not squeezed.
        box.Max.X = Lerp(box.Min.X, box.Max.X, FillAmount);
        shown.Uv.Max.X = Lerp(shown.Uv.Min.X, shown.Uv.Max.X, FillAmount);
    }
    painter.Add(shown, box, state.Place.ToScreen, tint);
}

void Image::paintSliced(Painter& painter, const PaintState& state, Rgba tint) {
    Rect box = state.Place.Box;
    const Vec2 slice = _picture->Slice;

    const float scale = pictureScale(box);
    const Region& whole = pixels(painter, scale * state.Density, state.Grey);
    // Done after the scale is taken from the full box, so that the borders do not change scale as
    // the fill grows.
    if (FillAmount < 1) box.Max.X = Lerp(box.Min.X, box.Max.X, FillAmount);

    // A slice of 40 at scale 1 in a box cut to 50 wide gets borders of 25: the two ends meet and
    // the empty middle column is skipped below.
    const Vec2 border{std::min(slice.X * scale, box.Width() / 2),
                      std::min(slice.Y * scale, box.Height() / 2)};
    const Rect& uv = whole.Uv;
    const Vec2 uvBorder = uv.Size() * Vec2{slice.X / _picture->Size.X, slice.Y / _picture->Size.Y};
    const std::array xs{box.Min.X, box.Min.X + border.X, box.Max.X - border.X, box.Max.X};
    // From the top down, since y points up in the box, while `vs` starts at the smallest v; row 0
    // is the top in both.
    const std::array ys{box.Max.Y, box.Max.Y - border.Y, box.Min.Y + border.Y, box.Min.Y};
    const std::array us{uv.Min.X, uv.Min.X + uvBorder.X, uv.Max.X - uvBorder.X, uv.Max.X};
    const std::array vs{uv.Min.Y, uv.Min.Y + uvBorder.Y, uv.Max.Y - uvBorder.Y, uv.Max.Y};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
            if (cell.IsEmpty()) continue;
            Region part = whole;
            part.Uv = {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}};
            painter.Add(part, cell, state.Place.ToScreen, tint);
        }
    }
}
