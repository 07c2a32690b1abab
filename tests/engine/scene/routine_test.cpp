/*
 * Checks when routines run, wait and stop, using coroutines that count into an integer owned by
 * the fixture. A routine runs up to its first wait as soon as it is started, so the counts after a
 * start and after each frame show on which frame it woke.
 */
#include "engine/probe.h"
#include "support/engine_test.h"

namespace {

// Counts before it waits, so the first count comes at the start, and it waits once more after the
// last.
Routine Count(int* count, int times, double seconds) {
    for (int i = 0; i < times; ++i) {
        ++*count;
        co_await Seconds(seconds);
    }
}

Routine CountInParts(int* count) {
    // This part has nothing to do and never waits, so awaiting it must not cost a frame.
    co_await Count(count, 0, 0);
    co_await Count(count, 2, 0);
    *count += 10;
}

Routine HandOver(Component* owner, int* count) {
    co_await NextFrame();
    // Stops the routine that is making the call. It must stay alive until its next wait, since it
    // still uses its parameters to start twenty others; after that wait it must not be resumed.
    owner->StopAllRoutines();
    for (int i = 0; i < 20; ++i) owner->StartRoutine(Count(count, 1, 0));
    co_await NextFrame();
    *count = -1;
}

class Routines : public EngineTest {
protected:
    Probe& Owner = Canvas().AddChild().Add<Probe>();
    int Counted = 0;
};

TEST_F(Routines, RunAtOnceAndWakeOnTheVeryFrame) {
    Owner.StartRoutine(Count(&Counted, 2, 1));
    Frame(59);
    EXPECT_EQ(Counted, 1);
    Frame();
    EXPECT_EQ(Counted, 2);
}

TEST_F(Routines, AwaitOneAnotherWithoutLosingFrames) {
    const auto running = Owner.StartRoutine(CountInParts(&Counted));
    Frame();
    EXPECT_EQ(Counted, 2);
    Frame();
    // The second part's last wait ends on this frame, and the outer routine carries on within it.
    EXPECT_EQ(Counted, 12);
    EXPECT_FALSE(running);
}

TEST_F(Routines, StopForGoodWhenToldOrHiddenOrDestroyed) {
    Owner.StartRoutine(Count(&Counted, 9, 0))->Stop();
    Frame();
    EXPECT_EQ(Counted, 1);

    Owner.StartRoutine(Count(&Counted, 9, 0));
    Canvas().SetActive(false);
    // A start on a hidden component is refused and runs nothing, or the count below would be 3.
    // Showing the canvas again does not revive the stopped routine.
    EXPECT_FALSE(Owner.StartRoutine(Count(&Counted, 9, 0)));
    Canvas().SetActive(true);
    Frame();
    EXPECT_EQ(Counted, 2);

    Owner.StartRoutine(Count(&Counted, 9, 0.05));
    Owner.Object().Destroy();
    Wait(1);
    // The third count was made at the start; the next was due after 0.05 s, by which time the
    // owner is gone.
    EXPECT_EQ(Counted, 3);
    EXPECT_EQ(Engine.Routines().Count(), 0);
}

TEST_F(Routines, MayStopThemselvesAndStartOthers) {
    Owner.StartRoutine(HandOver(&Owner, &Counted));
    Frame(3);
    EXPECT_EQ(Counted, 20);
}

}  // namespace
