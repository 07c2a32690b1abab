#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/motion/ease.h"
#include "shell/audio/sounds.h"

// How the particles of a `RewardView` look and fly. Times are in seconds.
struct RewardViewSettings {
    std::string_view Name = "Default";
    std::string_view Picture = "coin";
    SoundEffect ParticleSound = Sounds::COINS_ARRIVE;
    float SpawnRadius = 1.3F;  // in world units
    float NextItemDelay = 0.1F;
    float FlowTime = 0.7F;
    float ScaleTime = 0.4F;
    float FlowDelay = 0.37F;
    Ease ScaleType = Ease::InQuad;
    Ease FlowType = Ease::InExpo;
};

// A stream of small pictures that fly from one object to another, as a reward does to its counter.
class RewardView : public ViewBase<Game> {
public:
    using Action = std::function<void()>;

    // "Default" or "Crystals"; any other name gives the default.
    RewardView& Setup(std::string_view settingsName);

    // The callbacks and the picture also replace those of a flight still under way.
    void SpawnParticles(GameObject& from, GameObject& to, int particlesCount, Action onParticleHit = {},
                        Action onComplete = {}, std::string sprite = {});

    // Ends the flight, and removes the particles that are still in the air.
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    Routine spawn(Handle<GameObject> from, Handle<GameObject> to, int count);
    void spawnParticle(const GameObject& from, GameObject& to, bool isLast);
    void onArrival(GameObject& particle, bool isLast);

    RewardViewSettings _settings;
    std::vector<Handle<GameObject>> _particles;
    Action _onParticleHit;
    Action _onComplete;
    std::string _sprite;
};
