#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform/graphics/geometry.h"
#include "shell/audio/sounds.h"

class CollectableObject;

// Sits on a counter of the HUD, and flies a handful of coins or stars to it from wherever they were earned.
// The objects are made once and used again.
class CollectableObjectsPool : public Component {
public:
    struct Settings {
        std::string_view Picture;
        SoundEffect Sound;
        int MinCollectObjectsAmount = 1;
        int MaxCollectObjectsAmount = 1;
        Vec2 MaxStartPosOffset;  // of each object from the one before
        float Delay = 0.1F;      // of every object but the first
        int PooledObjectsAmount = 10;
        bool WillGrow = false;  // or else a flight is short of the objects that are still out
    };

    explicit CollectableObjectsPool(const Settings& settings) : _settings(settings) {}

    // Does nothing while the counter is hidden.
    void AnimateCollectableObject(Vec2 screenPoint);

protected:
    void OnCreate() override;

private:
    CollectableObject& addObject();
    CollectableObject* freeObject();
    Routine playSound();

    Settings _settings;
    std::vector<CollectableObject*> _pooledObjects;
};
