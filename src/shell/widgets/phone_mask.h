#pragma once

#include <vector>

#include "engine/scene/component.h"

// A design aid: laid over a screen, it shows the outline and the unsafe zones of a notched phone.
class PhoneMask : public Component {
public:
    enum class Orientations { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

    // Objects that are shown and hidden together.
    struct Zone {
        bool IsShown = true;
        std::vector<GameObject*> Parts;
    };

    Orientations Orientation = Orientations::Portrait;
    float MarginSize = 0;
    Zone Mask, Zones, HomeBar, ReferenceZone, Margins;

protected:
    void OnUpdate(float deltaTime) override;
};
