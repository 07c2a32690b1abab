/*
 * Hands routines to the engine's runner, or drops them unrun for an empty handle.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/game_object.h"

Handle<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) return {};
    return Engine::Get().Routines().Start(*this, std::move(routine));
}
