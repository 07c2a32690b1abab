#pragma once

#include "engine/widgets/image.h"

// A picture that is drawn, but never takes or blocks a tap.
class GraphicIgnoreRaycast : public Image {
public:
    using Image::Image;

    bool IsRaycastLocationValid() const override { return false; }
};
