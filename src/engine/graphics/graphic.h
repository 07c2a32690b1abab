#pragma once

#include "engine/graphics/color.h"
#include "engine/scene/game_object.h"

class Painter;
struct PaintState;

// A component that draws. It takes no touches itself: those go to pointer targets alone.
class Graphic : public Component {
public:
    // Multiplies a picture; is the colour of a text.
    Color Tint;

    virtual void Paint(Painter& painter, const PaintState& state) = 0;

    // Asks for the pixels that painting in that state would need, while it is not shown yet.
    virtual void AskAhead(const PaintState& /*state*/) {}

    // False lets touches through its object even if that has a pointer target.
    virtual bool IsRaycastLocationValid() const { return true; }

    // A layout asks this before it places the object.
    virtual void FitWidth() {}

protected:
    void OnCreate() override { Object()._graphic = this; }

    // The bytes of `color` under the fading and greying that the object inherits.
    static Rgba shade(Color color, float alpha, bool grey) {
        const bool white = color.R == 1 && color.G == 1 && color.B == 1;
        return (grey && !white ? color.Greyed() : color).WithAlpha(color.A * alpha).Bytes();
    }
};
