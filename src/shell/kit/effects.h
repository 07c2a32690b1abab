#pragma once

#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "shell/kit/elements.h"

// Motions and particle effects that many templates share.

// Keys that spring `target` in from nothing, and that take it out again.
Animation& PopIn(Animation& state, GameObject& target, float seconds = 0.35F, float delay = 0);
Animation& PopOut(Animation& state, GameObject& target, float seconds = 0.2F);

// Keys that shake `target` for attention.
Animation& Wiggle(Animation& state, GameObject& target);

// These give `target` an animator of its own that never stops.
void MakeFloat(GameObject& target, float height = 8, float period = 2.6F);
void MakeSpin(GameObject& target, float period);

// A slowly turning sunburst, to stand behind something precious.
Image& AddRays(GameObject& parent, const Spot& spot, Color tint = Palette::COIN);

// Stars that twinkle all over the spot for as long as it shows.
ParticleSystem& AddTwinkles(GameObject& parent, const Spot& spot);

// A seal that comes down hard, `delay` seconds after it has come into view. Its print is added to it.
GameObject& AddStamp(GameObject& parent, const Spot& spot, float delay);

// These wait for `Play`, unless they are to go off whenever they come into view.
ParticleSystem& AddSparkleBurst(GameObject& parent, const Spot& spot, bool playsOnEnable = false);
ParticleSystem& AddConfetti(GameObject& parent, const Spot& spot, bool playsOnEnable = false);
ParticleSystem& AddPuff(GameObject& parent, const Spot& spot);
