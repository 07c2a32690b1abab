#include "engine/scene/routine_runner.h"

#include "engine/scene/component.h"

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : _owner(&owner), _ownerEpoch(owner._routineEpoch), _routine(std::move(routine)) {}

bool RunningRoutine::IsRunning() const {
    return !_stopped && _owner && _owner->_routineEpoch == _ownerEpoch;
}

void RunningRoutine::Advance() {
    if (IsRunning() && _routine.Advance()) Stop();
}

Handle<RunningRoutine> RoutineRunner::Start(Component& owner, Routine routine) {
    RunningRoutine* running =
        _routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    running->Advance();
    return running;
}

void RoutineRunner::Step() {
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) _routines[i]->Advance();

    // Only here is no routine in the middle of a run, so only here may one be freed.
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsRunning(); });
}
