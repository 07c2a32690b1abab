/*
 * Adds ready-made keyframes to animation states that the caller owns, and sets up looping motions
 * and particle systems on scene objects. The pop and wiggle functions return the state they were
 * given, so that calls can be chained, while the looping ones add an animator themselves. The
 * particle effects differ in their settings alone and share one helper, and the stamp combines
 * keyframes with a burst fired at the moment of impact.
 */
#include "shell/kit/effects.h"

namespace {

ParticleSystem& addParticles(GameObject& parent, const Spot& spot, ParticleSettings settings) {
    // The spot decides the area, so a value set by the caller in `settings` would be overwritten
    // here.
    settings.Area = spot.Size;
    return AddObject(parent, spot).Add<ParticleSystem>(std::move(settings));
}

}  // namespace

// The first key sits at `delay`, not at zero: with a delay of 0.5 and 0.35 seconds, the scale runs
// from 0 at 0.5 to 1 at 0.85.
Animation& PopIn(Animation& state, GameObject& target, float seconds, float delay) {
    return state.Keys(target, Channel::Scale, {{delay, 0}, {delay + seconds, 1, Ease::OutBack}});
}

Animation& PopOut(Animation& state, GameObject& target, float seconds) {
    return state.Keys(target, Channel::Scale, {{0, 1}, {seconds, 0, Ease::InBack}});
}

// Rotation and scale both end at 0.55 seconds on the values they began with, so the target is left
// upright and at full size.
Animation& Wiggle(Animation& state, GameObject& target) {
    return state.Keys(target, Channel::Rotation, {{0, 0}, {0.1F, 9}, {0.25F, -9}, {0.4F, 6}, {0.55F, 0}})
        .Keys(target, Channel::Scale, {{0, 1}, {0.2F, 1.12F}, {0.55F, 1}});
}

// The last key repeats the first, so the loop closes without a jump; the top is reached halfway
// through the period.
void MakeFloat(GameObject& target, float height, float period) {
    target.Add<Animator>()
        .Add("Float")
        .Keys(target, Channel::Y, {{0, 0}, {period / 2, height}, {period, 0}})
        .Looping();
}

// A whole turn ends where it began, and the linear ease keeps the speed even across the seam of
// the loop.
void MakeSpin(GameObject& target, float period) {
    target.Add<Animator>()
        .Add("Spin")
        .Keys(target, Channel::Rotation, {{0, 0}, {period, -360, Ease::Linear}})
        .Looping();
}

Image& AddRays(GameObject& parent, const Spot& spot, Color tint) {
    constexpr float PERIOD = 18;
    Image& rays = AddImage(parent, spot, "rays", tint);
    MakeSpin(rays.Object(), PERIOD);
    return rays;
}

// Unlike the bursts below, this one sets a `Rate`, which keeps new stars coming after the first
// two.
ParticleSystem& AddTwinkles(GameObject& parent, const Spot& spot) {
    return addParticles(parent, spot,
                        {.Pictures = {"sparkle"},
                         .Colors = {Palette::WHITE, Palette::COIN},
                         .Burst = 2,
                         .Rate = 5,
                         .Life = {0.7F, 1.2F},
                         .Speed = {0, 24},
                         .Size = {24, 48},
                         .EndScale = 0.3F,
                         .PlaysOnEnable = true});
}

ParticleSystem& AddSparkleBurst(GameObject& parent, const Spot& spot, bool playsOnEnable) {
    return addParticles(parent, spot,
                        {.Pictures = {"sparkle"},
                         .Colors = {Palette::WHITE, Palette::COIN, Palette::COIN},
                         .Burst = 16,
                         .Speed = {300, 750},
                         .Size = {30, 64},
                         .Spin = {-200, 200},
                         .Drag = 3.5F,
                         .EndScale = 0.3F,
                         .PlaysOnEnable = playsOnEnable});
}

ParticleSystem& AddConfetti(GameObject& parent, const Spot& spot, bool playsOnEnable) {
    return addParticles(
        parent, spot,
        {.Pictures = {"confetti"},
         .Colors = {Palette::COIN, Palette::HEART, Palette::CRYSTAL, Palette::GO, Palette::PACKAGE},
         .Burst = 70,
         .Life = {1.4F, 2.2F},
         .Speed = {700, 1900},
         .Direction = {15, 165},
         .Size = {26, 44},
         .Spin = {-500, 500},
         .Gravity = 1100,
         .Drag = 2.2F,
         .PlaysOnEnable = playsOnEnable});
}

ParticleSystem& AddPuff(GameObject& parent, const Spot& spot) {
    return addParticles(parent, spot,
                        {.Pictures = {"puff"},
                         .Burst = 10,
                         .Life = {0.4F, 0.65F},
                         .Speed = {150, 420},
                         .Size = {70, 120},
                         .Spin = {-90, 90},
                         .Drag = 5,
                         .EndScale = 0.5F});
}

GameObject& AddStamp(GameObject& parent, const Spot& spot, float delay) {
    constexpr float FALL = 0.2F;
    ParticleSystem& sparkles = AddSparkleBurst(parent, {spot.At, spot.Size / 2});
    GameObject& stamp = AddImage(parent, spot, "stamp").Object();
    stamp.Rotation = -11;
    stamp.Add<Animator>()
        .Add("Stamp")
        .Keys(stamp, Channel::Alpha, {{delay - FALL, 0}, {delay - FALL / 2, 1}})
        .Keys(stamp, Channel::Scale,
              {{delay - FALL, 3}, {delay, 0.9F, Ease::InCubic}, {delay + FALL, 1, Ease::OutBack}})
        .At(delay, [&sparkles] { sparkles.Play(); });
    return stamp;
}
