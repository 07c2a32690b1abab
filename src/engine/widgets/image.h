#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/atlas.h"
#include "engine/graphics/graphic.h"

struct Picture;

// Shows a picture in its object's rectangle: a sliced one fills it, any other is fitted inside with its
// proportions kept. Without a picture it is a plain rectangle of its tint. To move it, change the object's
// scale: a new size is rasterised anew.
class Image : public Graphic {
public:
    // `Clockwise` starts at twelve o'clock, and is not for sliced pictures.
    enum class FillDirection { Rightwards, Clockwise };

    explicit Image(std::string_view picture = {}, Color tint = {});

    void SetPicture(std::string_view name);
    std::string_view PictureName() const;

    // Shows these pixels instead, stretched over the rectangle.
    void SetBitmap(Bitmap pixels);

    // The share of it that shows. A sliced picture keeps its rounded end; any other is cut off.
    float FillAmount = 1;
    FillDirection Fill = FillDirection::Rightwards;
    bool KeepsProportions = true;

    void Paint(Painter& painter, const PaintState& state) override;
    void AskAhead(const PaintState& state) override;

protected:
    // An object that has no size yet takes the picture's own.
    void OnCreate() override;

private:
    const Region& pixels(Painter& painter, float scale, bool grey);
    float pictureScale(const Rect& box) const;
    void paintWhole(Painter& painter, const PaintState& state, Rgba tint);
    void paintSliced(Painter& painter, const PaintState& state, Rgba tint);

    const Picture* _picture = nullptr;
    std::optional<Bitmap> _bitmap;

    Region _pixels;
    float _pixelsScale = 0;
    bool _pixelsGrey = false;
    bool _pixelsAreCurrent = false;  // or only what it showed before
};
