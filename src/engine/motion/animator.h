#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/motion/animation.h"
#include "engine/scene/component.h"

// Plays one of its named states at a time; changing state first returns the posed objects to rest. The
// state added first is the default: whenever the object comes into view the animator begins there, unless
// `Play` chose another since it was hidden.
class Animator : public Component {
public:
    Animation& Add(std::string name);

    // A state added earlier, for giving it more keys. Throws if no state bears that name.
    Animation& State(std::string_view name);

    // From its beginning. A name that no state bears logs an error.
    void Play(std::string_view name);

    // Takes the current state's transition of that name, if it has one.
    void SetTrigger(std::string_view trigger);

    // Takes the current state's last pose at once, without its actions.
    void SkipToEnd();

    bool IsIn(std::string_view name) const { return _current && _current->_name == name; }

    // 1 at the end of the current state; it goes on growing after that, and with every loop.
    float NormalizedTime() const;

    float Speed = 1;

protected:
    void OnUpdate(float deltaTime) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void enter(const Animation* state);
    void runCues(float from, float to);
    void finish();

    std::vector<std::unique_ptr<Animation>> _states;
    const Animation* _current = nullptr;
    float _time = 0;
    int _laps = 0;
    int _entries = 0;  // tells a cue's caller that the cue changed state
    bool _finished = false;
};
