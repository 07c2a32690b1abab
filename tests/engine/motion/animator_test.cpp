/*
 * Runs an animator's states over simulated time and checks the pose they give an object and the
 * cues they fire. The fixture sets up a looping Idle, which a trigger leads out of into Jump, and
 * Jump hands back to Idle when it ends. Tests add further states where they need them, and a trace
 * records cues and endings in order.
 */
#include "engine/motion/animator.h"

#include "engine/probe.h"
#include "support/engine_test.h"

namespace {

class Animating : public EngineTest {
protected:
    Animating() {
        Actor.Add("Idle")
            .Keys(Body, Channel::Y, {{0, 0}, {1, 60, Ease::Linear}})
            .Looping()
            .On("Poke", "Jump")
            .At(0, [this] { Seen.Note("lap"); });
        Actor.Add("Jump")
            .Keys(Body, Channel::Scale, {{0, 2}, {0.5F, 3}})
            .Then("Idle")
            .At(0.5F, [this] { Seen.Note("land"); })
            .OnEnd([this] { Seen.Note("end"); });
    }

    Trace Seen;
    // Declared before the animator, which is added to it, and both before the constructor's body
    // uses them.
    GameObject& Body = Canvas().AddChild();
    Animator& Actor = Body.Add<Animator>();
};

TEST_F(Animating, TheDefaultStateLoopsAtItsSpeedWithACueEachLap) {
    Actor.Speed = 2;
    Wait(1.25);
    // At double speed 1.25 seconds make 2.5 laps: cues at the start of three laps, and Y halfway
    // to 60.
    EXPECT_NEAR(Actor.NormalizedTime(), 2.5, 0.001);
    EXPECT_NEAR(Body.Pose.Offset.Y, 30, 0.01);
    EXPECT_EQ(Seen.Take(), "lap lap lap");
}

TEST_F(Animating, ATriggerLeadsToAStateWhichEndsAndHandsOn) {
    Wait(0.5);
    Actor.SetTrigger("Poke");
    // Jump has no keys for Y, so the 30 that Idle had reached is dropped at once, without waiting
    // for a frame.
    EXPECT_EQ(Body.Pose.Offset.Y, 0);
    EXPECT_EQ(Body.Pose.Scale.X, 2);
    Wait(0.25);
    // Jump does not answer this trigger, so it neither restarts, as it ends after 0.5 seconds in
    // all, nor is kept for Idle.
    Actor.SetTrigger("Poke");
    Wait(0.3);
    EXPECT_EQ(Seen.Take(), "lap land end lap");
    EXPECT_EQ(Body.Pose.Scale.X, 1);
}

TEST_F(Animating, ATriggerCountsFromTheMomentItsObjectIsShown) {
    Body.SetActive(false);
    Actor.SetTrigger("Poke");
    Body.SetActive(true);
    EXPECT_TRUE(Actor.IsIn("Idle"));

    Canvas().SetActive(false);
    // This runs while the canvas is being activated, and a trigger set then already counts.
    Canvas().Add<Probe>().Enabled = [this] { Actor.SetTrigger("Poke"); };
    Canvas().SetActive(true);
    EXPECT_TRUE(Actor.IsIn("Jump"));
}

TEST_F(Animating, ALastStateHoldsItsPoseAndEndsOnce) {
    Actor.Add("Fade").Keys(Body, Channel::Alpha, {{0, 1}, {0.5F, 0}}).OnEnd([this] { Seen.Note("end"); });
    Actor.Play("Fade");
    Wait(1);
    EXPECT_EQ(Body.Pose.Alpha, 0);
    EXPECT_NEAR(Actor.NormalizedTime(), 2, 0.001);
    EXPECT_EQ(Seen.Take(), "end");
}

TEST_F(Animating, ACueThatHidesTheObjectCutsTheStateShort) {
    Actor.Add("Leave")
        .Keys(Body, Channel::X, {{0, 5}})
        .At(0.1F, [this] { Body.SetActive(false); })
        .OnEnd([this] { Seen.Note("end"); });
    Actor.Play("Leave");
    Wait(1);
    EXPECT_EQ(Body.Pose.Offset.X, 0);
    EXPECT_EQ(Seen.Take(), "");
}

}  // namespace
