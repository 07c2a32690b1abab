#pragma once

#include "engine/scene/component.h"
#include "platform/graphics/bitmap.h"

class Image;

// Shows a small, blurred snapshot of the world in an image, as a calm backdrop.
class CreateBlurBackground : public Component {
public:
    explicit CreateBlurBackground(Image& background) : _background(background) {}

    static Bitmap CreateTexture();

    void Pause();
    void Resume();

private:
    Image& _background;
};
