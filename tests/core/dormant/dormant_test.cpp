/*
 * Checks that actions queued from another thread run in the frame step, that the frame counter
 * hides itself, and that the animation aid plays the state it was given.
 */
#include <thread>
#include <vector>

#include "core/dormant/event_processor.h"
#include "core/dormant/fps_display.h"
#include "core/dormant/testing_animation.h"
#include "support/engine_test.h"

using DormantTest = EngineTest;

TEST_F(DormantTest, QueuedActionsRunInOrderInTheFrameStepAndMayQueueMore) {
    auto& processor = World().AddChild().Add<EventProcessor>();
    std::vector<int> done;
    std::thread([&] {
        processor.QueueEvent([&] {
            done.push_back(1);
            // Queued while the queue is being run, so it has to wait for the next frame.
            processor.QueueEvent([&] { done.push_back(3); });
        });
        // The thread is joined before the first frame, so the order is certain, and nothing may
        // have run on that thread.
        processor.QueueEvent([&] { done.push_back(2); });
    }).join();
    EXPECT_TRUE(done.empty());

    Frame();
    EXPECT_EQ(done, (std::vector{1, 2}));
    Frame();
    EXPECT_EQ(done, (std::vector{1, 2, 3}));
}

TEST_F(DormantTest, TheFrameCounterHidesAndTheAnimationAidPlaysItsState) {
    GameObject& counter = Canvas().AddChild();
    counter.Add<FPSDisplay>();
    GameObject& pet = Canvas().AddChild();
    auto& animator = pet.Add<Animator>();
    // A second state, so that Hop has to be picked by its name.
    animator.Add("Idle");
    animator.Add("Hop");
    pet.Add<TestingAnimation>("Hop");

    Frame();
    EXPECT_FALSE(counter.IsActive());
    EXPECT_TRUE(animator.IsIn("Hop"));
}
