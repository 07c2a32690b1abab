/*
 * Launches small pictures one by one from one object to another and reports their arrivals. A
 * routine spawns them at intervals, and tweens grow each one and carry it to the target. The
 * arrival of the last particle calls the completion callback and clears the flight.
 */
#include "shell/cards/reward_view.h"

#include <cmath>
#include <numbers>

#include "engine/chance.h"
#include "engine/motion/tweener.h"
#include "engine/scene/camera.h"
#include "platform/system/log.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/elements.h"

namespace {

constexpr RewardViewSettings REWARD_SETTINGS[] = {{}, {.Name = "Crystals", .Picture = "crystal"}};
constexpr Vec2 PARTICLE_SIZE{72, 72};

Vec2 pointWithin(float radius) {
    const float angle = Jitter(0, 2 * std::numbers::pi_v<float>);
    // The square root spreads points evenly over the disc instead of crowding its centre. A draw
    // of 0.25 lands at half the radius, within which lies a quarter of the area.
    return Vec2{std::cos(angle), std::sin(angle)} * (radius * std::sqrt(Jitter(0, 1)));
}

}  // namespace

RewardView& RewardView::Setup(std::string_view settingsName) {
    _settings = {};
    for (const RewardViewSettings& settings : REWARD_SETTINGS) {
        if (settings.Name == settingsName) _settings = settings;
    }
    return *this;
}

void RewardView::SpawnParticles(GameObject& from, GameObject& to, int particlesCount, Action onParticleHit,
                                Action onComplete, std::string sprite) {
    _onParticleHit = std::move(onParticleHit);
    _onComplete = std::move(onComplete);
    _sprite = std::move(sprite);
    StartRoutine(spawn(&from, &to, particlesCount));
}

void RewardView::Dispose() {
    StopAllRoutines();
    for (const Handle<GameObject>& particle : _particles) {
        if (!particle) continue;
        // The tween's completion callback refers to the particle, so it is cancelled before the
        // particle goes.
        Tweener::Cancel(*particle);
        particle->Destroy();
    }
    _particles.clear();
    _sprite.clear();
}

Routine RewardView::spawn(Handle<GameObject> from, Handle<GameObject> to, int count) {
    // For a count of 3, `left` runs 3, 2, 1, and 1 marks the last. A count of zero, or the loss of
    // either end before that, sends no last particle, so `onComplete` is not called.
    for (int left = count; left > 0 && from && to; --left) {
        Log::Info("spawn Particle: {}", left);
        spawnParticle(*from, *to, left == 1);
        co_await Seconds(_settings.NextItemDelay);
    }
}

void RewardView::spawnParticle(const GameObject& from, GameObject& to, bool isLast) {
    const std::string_view picture = _sprite.empty() ? _settings.Picture : std::string_view(_sprite);
    GameObject& particle = AddImage(to, {{}, PARTICLE_SIZE, "RewardParticle"}, picture).Object();
    _particles.emplace_back(&particle);
    // The particle is a child of the target, so the source's screen position is converted to the
    // target's space, and the flight ends at its origin.
    particle.At(particle.PositionFor(from.ScreenPosition()) +
                pointWithin(_settings.SpawnRadius * Camera::UNIT));
    particle.Scale = {};

    Tweener::Scale(particle, 1, _settings.ScaleTime).With(_settings.ScaleType);
    // By default a particle lands 0.37 + 0.7 = 1.07 seconds after it appears. All share this
    // timing, so the one launched last also lands last.
    Tweener::Move(particle, {}, _settings.FlowTime)
        .With(_settings.FlowType)
        .Delayed(_settings.FlowDelay)
        .OnComplete([this, &particle, isLast] { onArrival(particle, isLast); });
}

void RewardView::onArrival(GameObject& particle, bool isLast) {
    if (_onParticleHit) _onParticleHit();
    if (isLast) {
        if (_onComplete) _onComplete();
        Dispose();
    }
    particle.Destroy();
    PlaySoundEffect(_settings.ParticleSound);
}
