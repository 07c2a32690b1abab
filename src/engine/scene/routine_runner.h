#pragma once

#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

class Component;

// One started routine. Keep the handle from `StartRoutine` to stop it, or to ask whether it still runs.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);

    void Stop() { _stopped = true; }
    bool IsRunning() const;
    void Advance();

private:
    Handle<Component> _owner;
    int _ownerEpoch;
    Routine _routine;
    bool _stopped = false;
};

// Resumes the waiting routines once a frame, in the order they were started.
class RoutineRunner {
public:
    Handle<RunningRoutine> Start(Component& owner, Routine routine);
    void Step();

    int Count() const { return static_cast<int>(_routines.size()); }

private:
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};
