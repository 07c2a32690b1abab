/*
 * Spawns, moves and paints the particles of one effect. Play gives birth to the burst and starts
 * the steady emission, OnUpdate emits, moves and removes, and Paint derives size and opacity from
 * each particle's age. Positions are kept relative to origin(), which is what lets trails stay
 * behind a moving object.
 */
#include "engine/motion/particle_system.h"

#include "engine/chance.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/pictures.h"

namespace {

// A limit for each system; births beyond it are dropped, not put off.
constexpr std::size_t MAX_PARTICLES = 400;
constexpr float POP_SECONDS = 0.08F;
// The last 35% of a life fades out: at 82.5% of it the particle is half opaque.
constexpr float FADING_SHARE = 0.35F;

float draw(ParticleSettings::Range range) {
    return Jitter(range.From, range.To);
}

std::size_t drawIndex(std::size_t count) {
    // The count must not be zero, or count - 1 wraps around. The cap covers a draw that lands on
    // the count itself: with 3 entries, 3.0 becomes 2.
    return std::min(static_cast<std::size_t>(Jitter(0, static_cast<float>(count))), count - 1);
}

Color multiplied(Color a, Color b) {
    return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}

float longerSide(const Picture& picture) {
    return std::max(picture.Size.X, picture.Size.Y);
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {
    // Looks keep the order of the settings' pictures and hold their addresses, so the pictures
    // must outlive the system.
    for (const std::string_view name : _settings.Pictures) _looks.push_back({&Pictures::Get().Find(name)});
}

void ParticleSystem::Play() {
    if (!Object().IsActiveInHierarchy()) return;
    // Particles still in flight are kept, so playing again adds to them.
    _elapsed = 0;
    _emitting = _settings.Rate > 0;
    for (int i = 0; i < _settings.Burst; ++i) spawn();
}

void ParticleSystem::OnEnable() {
    if (_settings.PlaysOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    Clear();
}

void ParticleSystem::OnUpdate(float deltaTime) {
    if (_emitting) emit(deltaTime);
    if (_particles.empty()) return;
    // The exponential makes the slowing independent of the frame rate: two half steps multiply to
    // the same factor as a whole one.
    const float slowing = std::exp(-_settings.Drag * deltaTime);
    for (Particle& particle : _particles) {
        particle.Velocity = (particle.Velocity - Vec2{0, _settings.Gravity * deltaTime}) * slowing;
        particle.Position += particle.Velocity * deltaTime;
        particle.Angle += particle.Spin * deltaTime;
        particle.Age += deltaTime;
    }
    // Removal comes after ageing, so what is left has some life to go when it is painted.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleSystem::emit(float deltaTime) {
    // Fractions carry over: a rate of 30 at 60 frames a second owes half a particle each frame, so
    // one is born every second frame.
    for (_owed += _settings.Rate * deltaTime; _owed >= 1; --_owed) spawn();
    _elapsed += deltaTime;
    if (_settings.Duration > 0 && _elapsed >= _settings.Duration) Stop();
}

void ParticleSystem::spawn() {
    if (_particles.size() >= MAX_PARTICLES) return;
    const float heading = Radians(draw(_settings.Direction));
    const float spin = draw(_settings.Spin);
    _particles.push_back(
        {.Position = origin() + _settings.Area * Vec2{Jitter(-0.5F, 0.5F), Jitter(-0.5F, 0.5F)},
         .Velocity = Vec2{std::cos(heading), std::sin(heading)} * draw(_settings.Speed),
         .Size = draw(_settings.Size),
         .Angle = spin == 0 ? 0 : Jitter(0, 360),
         .Spin = spin,
         .Life = draw(_settings.Life),
         .Look = drawIndex(_looks.size()),
         .Tint = _settings.Colors[drawIndex(_settings.Colors.size())]});
}

void ParticleSystem::Paint(Painter& painter, const PaintState& state) {
    if (_particles.empty()) return;
    for (Look& look : _looks) {
        // Rasters are made for the largest size a particle can be born with, at the density of
        // this paint.
        const float scale = _settings.Size.To / longerSide(*look.Source) * state.Density;
        look.Pixels = Pictures::Get().Raster(*look.Source, scale, false);
    }
    for (const Particle& particle : _particles) {
        const Look& look = _looks[particle.Look];
        const float age = particle.Age / particle.Life;
        const float size =
            particle.Size * Lerp(1.F, _settings.EndScale, age) * std::min(particle.Age / POP_SECONDS, 1.F);
        const float alpha = state.Alpha * std::min((1 - age) / FADING_SHARE, 1.F);
        // Subtracting the current origin keeps trails in place: born at 100, a particle is painted
        // at -30 once its object has moved to 130. Dividing by the longer side keeps the picture's
        // proportions.
        painter.Add(look.Pixels, Rect::Around({}, look.Source->Size * (size / longerSide(*look.Source))),
                    state.Place.ToScreen.Child(particle.Position - origin(), particle.Angle, {1, 1}),
                    shade(multiplied(particle.Tint, Tint), alpha, false));
    }
}
