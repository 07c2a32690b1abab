/*
 * Builds an animation through chained calls and works out the pose it gives at any time. Keys,
 * cues and explicit lengths only ever extend the length, so the longest of them decides it. The
 * code that plays the animation calls pose with the current time, and clearPose when the state is
 * left.
 */
#include "engine/motion/animation.h"

#include "engine/scene/game_object.h"

namespace {

void setChannel(Pose& pose, Channel channel, float value) {
    switch (channel) {
        case Channel::X: pose.Offset.X = value; break;
        case Channel::Y: pose.Offset.Y = value; break;
        case Channel::Scale: pose.Scale = {value, value}; break;
        case Channel::ScaleX: pose.Scale.X = value; break;
        case Channel::ScaleY: pose.Scale.Y = value; break;
        case Channel::Rotation: pose.Rotation = value; break;
        case Channel::Alpha: pose.Alpha = value; break;
    }
}

}  // namespace

Animation& Animation::Keys(GameObject& target, Channel channel, std::vector<Keyframe> keys) {
    // There must be at least one key, and the last one must be the latest. Its time is read before
    // the keys are moved away.
    Lasting(keys.back().Time);
    _tracks.push_back({&target, channel, std::move(keys)});
    return *this;
}

Animation& Animation::At(float time, std::function<void()> action) {
    _cues.push_back({time, std::move(action)});
    return Lasting(time);
}

Animation& Animation::OnEnd(std::function<void()> action) {
    _onEnd = std::move(action);
    return *this;
}

Animation& Animation::Lasting(float seconds) {
    _length = std::max(_length, seconds);
    return *this;
}

Animation& Animation::Looping() {
    _loops = true;
    return *this;
}

Animation& Animation::Then(std::string next) {
    _next = std::move(next);
    return *this;
}

Animation& Animation::On(std::string trigger, std::string next) {
    // Triggers are searched in the order added, so the first of two equal ones is taken.
    _transitions.push_back({std::move(trigger), std::move(next)});
    return *this;
}

float Animation::Track::ValueAt(float time) const {
    // Before the first key its value holds, and after the last key the last value does.
    if (time < Keys.front().Time) return Keys.front().Value;
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        const Keyframe& from = Keys[i - 1];
        const Keyframe& to = Keys[i];
        // Reaching this pair means that time is at or past from.Time, so two keys at the same time
        // make a jump and never a division by zero. With keys of 1 at 0.2 s and 3 at 0.6 s, 0.4 s
        // is halfway and gives 2 when linear.
        if (time < to.Time)
            return Lerp(from.Value, to.Value, Eased(to.Approach, (time - from.Time) / (to.Time - from.Time)));
    }
    return Keys.back().Value;
}

void Animation::pose(float time) const {
    // Tracks are written in the order added, so a ScaleX track after a Scale track overrides its
    // X. Targets that are gone are skipped.
    for (const Track& track : _tracks) {
        if (GameObject* target = track.Target.Get())
            setChannel(target->Pose, track.Part, track.ValueAt(time));
    }
}

void Animation::clearPose() const {
    for (const Track& track : _tracks) {
        // Resets the whole pose, including channels that no track here touches.
        if (GameObject* target = track.Target.Get()) target->Pose = {};
    }
}
