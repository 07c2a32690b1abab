#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/atlas.h"
#include "engine/graphics/graphic.h"

struct Picture;

// How an effect's particles are born and move. Each draws its own value from every range.
struct ParticleSettings {
    struct Range {
        float From = 0;
        float To = 0;
    };

    std::vector<std::string_view> Pictures;
    std::vector<Color> Colors{Color{}};
    int Burst = 0;       // born at once on `Play`
    float Rate = 0;      // born each second after that,
    float Duration = 0;  // for this long; 0: until `Stop`
    Range Life{0.6F, 0.9F};
    Range Speed{200, 400};
    Range Direction{0, 360};  // degrees anticlockwise from the right
    Range Size{30, 50};
    Range Spin;  // degrees a second; a particle that spins starts at any angle
    Vec2 Area;   // of birth, around the object's pivot
    float Gravity = 0;
    float Drag = 0;
    float EndScale = 1;
    bool Trails = false;  // particles stay behind when the object moves
    bool PlaysOnEnable = false;
};

// A particle effect. Particles pop in and fade out; all vanish when the object is hidden.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings settings);

    void Play();

    // No more are born; those in flight finish.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }

    bool IsEmitting() const { return _emitting; }
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int Count() const { return static_cast<int>(_particles.size()); }

    void Paint(Painter& painter, const PaintState& state) override;

protected:
    void OnEnable() override;
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        float Size, Angle, Spin, Life;
        std::size_t Look;
        Color Tint;
        float Age = 0;
    };

    struct Look {
        const Picture* Source;
        Region Pixels;
    };

    void emit(float deltaTime);
    void spawn();
    Vec2 origin() const { return _settings.Trails ? Object().Position : Vec2{}; }

    ParticleSettings _settings;
    std::vector<Look> _looks;
    std::vector<Particle> _particles;
    float _elapsed = 0;
    float _owed = 0;
    bool _emitting = false;
};
