/*
 * Runs one state at a time: each update moves the clock, writes the pose, fires the cues passed
 * and then handles the end. Every change of state goes through enter, which clears the old pose,
 * resets the clock and counts the entry. Since cues and end actions may themselves change state,
 * that count tells the running code when to stop.
 */
#include "engine/motion/animator.h"

#include <stdexcept>

#include "engine/scene/game_object.h"
#include "platform/system/log.h"

Animation& Animator::Add(std::string name) {
    return *_states.emplace_back(std::make_unique<Animation>(std::move(name)));
}

Animation& Animator::State(std::string_view name) {
    for (const auto& state : _states) {
        if (state->_name == name) return *state;
    }
    throw std::out_of_range("No animator state is named " + std::string(name));
}

void Animator::Play(std::string_view name) {
    for (const auto& state : _states) {
        if (state->_name == name) return enter(state.get());
    }
    Log::Error("The animator of \"{}\" has no state \"{}\".", Object().Name, name);
}

void Animator::SetTrigger(std::string_view trigger) {
    // A view may be enabled, and pull a trigger, before its animator has entered the default state.
    if (Object().IsActiveInHierarchy()) OnEnable();
    if (!_current) return;
    for (const Animation::Transition& transition : _current->_transitions) {
        if (transition.Trigger == trigger) return Play(transition.Next);
    }
}

void Animator::SkipToEnd() {
    if (!_current) return;
    // The state is not finished here; if it was still playing, the next update that moves time
    // forward takes it through finish.
    _time = _current->_length;
    _current->pose(_time);
}

float Animator::NormalizedTime() const {
    // With a length of 2, one lap done and 0.5 seconds into the next, this is 1.25. A state
    // without length stays at 0.
    return _current && _current->_length > 0 ? static_cast<float>(_laps) + _time / _current->_length : 0;
}

void Animator::OnEnable() {
    if (!_current && !_states.empty()) enter(_states.front().get());
}

void Animator::OnDisable() {
    // Forgetting the state lets the next OnEnable start from the default.
    enter(nullptr);
}

void Animator::OnUpdate(float deltaTime) {
    // States may have been added after the object was enabled.
    if (!_current) OnEnable();
    if (!_current) return;
    const float before = _time;
    _time += deltaTime * Speed;
    // The clock has already moved on, so NormalizedTime keeps growing while the last pose holds.
    if (_finished) return;

    const int entries = _entries;
    _current->pose(_time);
    runCues(before, _time);
    // The end must be passed, not just reached, so a cue placed exactly on it fires first.
    if (entries == _entries && _time > _current->_length) finish();
}

void Animator::enter(const Animation* state) {
    if (_current) _current->clearPose();
    _current = state;
    _time = 0;
    _laps = 0;
    _finished = false;
    ++_entries;
    if (_current) _current->pose(0);
}

void Animator::runCues(float from, float to) {
    const int entries = _entries;
    for (const Animation::Cue& cue : _current->_cues) {
        // The start is included and the end is not: a cue on the border between two updates fires
        // once, and one at 0 fires in the first update.
        if (cue.Time >= from && cue.Time < to) cue.Action();
        if (entries != _entries) return;
    }
}

void Animator::finish() {
    const Animation& state = *_current;
    // A loop without length would divide by zero in fmod, so it ends like any other state.
    if (state._loops && state._length > 0) {
        _time = std::fmod(_time, state._length);
        ++_laps;
        state.pose(_time);
        runCues(0, _time);
        return;
    }
    // Set before Play, because enter clears it for the next state. The end action runs last, so a
    // state it chooses replaces the next one.
    _finished = true;
    if (!state._next.empty()) Play(state._next);
    if (state._onEnd) state._onEnd();
}
