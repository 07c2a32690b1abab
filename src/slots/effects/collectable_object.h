#pragma once

#include "engine/scene/component.h"
#include "platform/graphics/geometry.h"

// A coin or star of a `CollectableObjectsPool`. It is active exactly while it flies.
class CollectableObject : public Component {
public:
    // Appears at `start`, given in its pool's measure, and flies back to where it rests.
    void AnimateColleclableObject(Vec2 start, float delay);
};
