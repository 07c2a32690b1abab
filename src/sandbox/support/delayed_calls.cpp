/*
 * Keeps a clock that moves only in Step, and a list of waiting calls sorted by the time they are
 * due.
 */
#include "sandbox/support/delayed_calls.h"

#include <algorithm>
#include <iterator>
#include <utility>

void DelayedCalls::After(float seconds, std::function<void()> call) {
    const double due = _now + seconds;
    // The new call goes behind those due at the same time, so equal ones run in the order they
    // were requested.
    const auto later = std::ranges::upper_bound(_waiting, due, {}, &Entry::Due);
    _waiting.insert(later, {due, std::move(call)});
}

void DelayedCalls::NextFrame(std::function<void()> call) {
    After(0, std::move(call));
}

void DelayedCalls::When(std::function<bool()> condition, std::function<void()> call) {
    _watches.push_back({std::move(condition), std::move(call)});
}

void DelayedCalls::Step(float seconds) {
    std::erase_if(_watches, [this](const Watch& watch) {
        const bool holds = watch.Condition();
        if (holds) NextFrame(watch.Call);
        return holds;
    });

    _now += seconds;
    const auto later = std::ranges::upper_bound(_waiting, _now, {}, &Entry::Due);
    // Due calls are moved out before any runs, since a call may add to the waiting list.
    const std::vector<Entry> due(std::make_move_iterator(_waiting.begin()), std::make_move_iterator(later));
    _waiting.erase(_waiting.begin(), later);
    for (const Entry& entry : due) entry.Call();
}
