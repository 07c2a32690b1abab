#pragma once

#include <string>
#include <utility>

#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"

// Plays a state of its object's animator after a while, and again at intervals, to catch the eye.
class ReminderView : public Component {
public:
    ReminderView(std::string clipName, float afterSeconds, float everySeconds)
        : ClipName(std::move(clipName)), RemindAfterSeconds(afterSeconds), RemindEverySeconds(everySeconds) {}

    std::string ClipName;
    float RemindAfterSeconds;
    float RemindEverySeconds;

protected:
    void OnUpdate(float deltaTime) override {
        _seconds += deltaTime;
        if (_seconds < (_isStarted ? RemindEverySeconds : RemindAfterSeconds)) return;
        _seconds = 0;
        _isStarted = true;
        Object().Get<Animator>()->Play(ClipName);
    }

private:
    bool _isStarted = false;
    float _seconds = 0;
};
