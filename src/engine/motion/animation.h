#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/handle.h"

class GameObject;

// A part of an object's `Pose`: offsets and rotation are added to its own, scales and alpha multiply.
enum class Channel { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

struct Keyframe {
    float Time;
    float Value;
    Ease Approach = Ease::InOutSine;  // from the key before
};

// One named state of an `Animator`: keyframes for the poses of some objects, and actions at some times.
// It lasts until its last key or action; unless it loops or names a next state, it then holds its pose.
class Animation {
public:
    explicit Animation(std::string name) : _name(std::move(name)) {}

    Animation& Keys(GameObject& target, Channel channel, std::vector<Keyframe> keys);
    Animation& At(float time, std::function<void()> action);
    Animation& OnEnd(std::function<void()> action);
    Animation& Lasting(float seconds);
    Animation& Looping();
    Animation& Then(std::string next);

    // While this state plays, `trigger` leads to `next`.
    Animation& On(std::string trigger, std::string next);

private:
    friend class Animator;

    struct Track {
        Handle<GameObject> Target;
        Channel Part;
        std::vector<Keyframe> Keys;

        float ValueAt(float time) const;
    };

    struct Cue {
        float Time;
        std::function<void()> Action;
    };

    struct Transition {
        std::string Trigger;
        std::string Next;
    };

    void pose(float time) const;
    void clearPose() const;

    std::string _name;
    std::vector<Track> _tracks;
    std::vector<Cue> _cues;
    std::vector<Transition> _transitions;
    std::function<void()> _onEnd;
    std::string _next;
    float _length = 0;
    bool _loops = false;
};
