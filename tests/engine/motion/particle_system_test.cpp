/*
 * Checks how many particles an effect keeps alive and where they are drawn, with lifetimes fixed
 * at one second so that the counts can be worked out.
 */
#include "engine/motion/particle_system.h"

#include "engine/graphics/pictures.h"
#include "engine/pixels.h"
#include "platform/system/random.h"
#include "support/engine_test.h"

namespace {

class Particles : public EngineTest {
protected:
    ParticleSystem& Effect(ParticleSettings settings) {
        Engine.Pictures().Define("flag", FLAG_SVG);
        settings.Pictures = {"flag"};
        settings.Life = {1, 1};
        auto& effect = Canvas().AddChild().Add<ParticleSystem>(std::move(settings));
        effect.Play();
        return effect;
    }
};

TEST_F(Particles, AreBornForTheDurationAndLeaveTheGamesDrawsAlone) {
    Random untouched = Host.Platform().Random;
    const ParticleSystem& effect = Effect({.Burst = 5, .Rate = 20, .Duration = 0.5F});
    EXPECT_EQ(effect.Count(), 5);
    Wait(0.9);
    // The burst gives 5 and the rate 20 x 0.5 = 10. The last are born at 0.5 s and gone by 1.5 s,
    // before the check at 1.6 s.
    EXPECT_NEAR(effect.Count(), 15, 1);
    Wait(0.7);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Host.Platform().Random.Next(), untouched.Next());
}

TEST_F(Particles, FlyTheirWayStayBehindAndVanishWhenHidden) {
    const ParticleSystem& effect =
        Effect({.Burst = 1, .Speed = {400, 400}, .Direction = {90, 90}, .Size = {80, 80}, .Trails = true});
    effect.Object().At(500, 0);
    Wait(0.5);
    // In 0.5 s the particle climbs 200 units, which is 100 pixels, from (512, 288). Its x stays at
    // 512 although the effect has moved on.
    EXPECT_PRED2(IsAbout, AreaOf(Engine.Screenshot(), RED), (Rect{{492, 168}, {532, 188}}));

    effect.Object().SetActive(false);
    EXPECT_FALSE(effect.IsPlaying());
}

}  // namespace
