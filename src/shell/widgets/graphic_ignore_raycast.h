#pragma once

#include "engine/widgets/image.h"

// A picture that lies over controls and must let every tap through: never give its object a pointer target.
class GraphicIgnoreRaycast : public Image {
public:
    using Image::Image;
};
