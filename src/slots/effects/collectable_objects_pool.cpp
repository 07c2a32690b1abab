/*
 * Fills a pool with hidden objects and, for each call, sends a random number of them from around a
 * screen point to the pool's own place, with one sound for the whole group. An object counts as
 * free while it is inactive, so a flight needs no bookkeeping of its own.
 */
#include "slots/effects/collectable_objects_pool.h"

#include <algorithm>

#include "engine/chance.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/effects.h"
#include "slots/effects/collectable_object.h"

namespace {

constexpr Vec2 FLYING_OBJECT_SIZE{72, 72};
constexpr double ARRIVAL_SOUND_DELAY = 0.25;

int jitterBetween(int least, int most) {
    // Adding 1 lets the cast reach `most`: for 2 and 4 the draw lies between 2 and 5, so 4.7
    // becomes 4, and min turns an exact 5 into 4.
    return std::min(most, static_cast<int>(Jitter(static_cast<float>(least), static_cast<float>(most + 1))));
}

}  // namespace

void CollectableObjectsPool::OnCreate() {
    for (int i = 0; i < _settings.PooledObjectsAmount; ++i) addObject();
}

void CollectableObjectsPool::AnimateCollectableObject(Vec2 screenPoint) {
    if (!IsEnabled()) return;
    const int count = jitterBetween(_settings.MinCollectObjectsAmount, _settings.MaxCollectObjectsAmount);
    Vec2 start = Object().Place().ToScreen.Invert(screenPoint);
    for (int i = 0; i < count; ++i) {
        CollectableObject* object = freeObject();
        if (!object) break;
        const float sign = Jitter(0, 1) < 0.5F ? 1 : -1;
        // Offsets add up from one object to the next, and the shared sign makes both coordinates
        // grow or both shrink.
        start += _settings.MaxStartPosOffset * Vec2{Jitter(0, 1), Jitter(0, 1)} * sign;
        object->AnimateColleclableObject(start, i == 0 ? 0 : _settings.Delay);
    }
    StartRoutine(playSound());
}

CollectableObject& CollectableObjectsPool::addObject() {
    GameObject& object = AddImage(Object(), {{}, FLYING_OBJECT_SIZE, "Flying"}, _settings.Picture).Object();
    PopIn(object.Hidden().Add<Animator>().Add("ShowUp"), object, 0.15F);
    return *_pooledObjects.emplace_back(&object.Add<CollectableObject>());
}

CollectableObject* CollectableObjectsPool::freeObject() {
    for (CollectableObject* object : _pooledObjects) {
        if (!object->Object().IsActive()) return object;
    }
    return _settings.WillGrow ? &addObject() : nullptr;
}

Routine CollectableObjectsPool::playSound() {
    co_await Seconds(ARRIVAL_SOUND_DELAY);
    PlaySoundEffect(_settings.Sound);
}
