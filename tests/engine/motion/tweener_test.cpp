/*
 * Runs tweens frame by frame at 60 frames a second and checks values, end times and clean-up. The
 * fixture's shared callback counts completions, so a test can tell a tween that ended from one
 * that was dropped. The curves are checked apart, without an engine.
 */
#include "engine/motion/tweener.h"

#include "support/engine_test.h"

namespace {

class Tweens : public EngineTest {
protected:
    GameObject& Thing = Canvas().AddChild();
    int Completed = 0;
    std::function<void()> Complete = [this] { ++Completed; };
};

TEST_F(Tweens, StartFromWhatTheyFindAfterTheDelayAndLandExactly) {
    Tweener::MoveX(Thing, 100.1F, 1).With(Ease::InQuad).Delayed(0.5F).OnComplete(Complete);
    Wait(0.25);
    Thing.Hidden().At(20.1F, 0);
    Wait(0.75);
    // One second in, the tween is halfway after its delay: 20.1 + 80 x 0.25 = 40.1. Starting from
    // the position at creation, 0, would give about 25.
    EXPECT_NEAR(Thing.Position.X, 40.1, 0.01);
    Frame(29);
    EXPECT_EQ(Completed, 0);
    Frame();
    EXPECT_EQ(Thing.Position.X, 100.1F);
    EXPECT_EQ(Completed, 1);
    EXPECT_EQ(Engine.Tweens().Count(), 0);
}

TEST_F(Tweens, APingPongComesBack) {
    Tweener::Scale(Thing, 2, 0.5F).PingPong(2).OnComplete(Complete);
    Wait(1.5);
    // Two round trips of 0.5 s each way last 2 s, so 1.5 s is the end of the second way out.
    EXPECT_NEAR(Thing.Scale.X, 2, 0.001);
    Wait(0.5);
    EXPECT_EQ(Thing.Scale.X, 1);
    EXPECT_EQ(Completed, 1);
}

TEST_F(Tweens, ASequenceLastsAsLongAsItsPartsTogether) {
    Tweener::Sequence sequence(Thing);
    for (int i = 0; i < 10; ++i)
        sequence.Append(Tweener::MoveX(Thing, Thing.Position.X + 1, 0.06F)).Wait(0.04F);
    sequence.Call(Complete);
    // Ten times 0.06 + 0.04 s is 60 frames. The parts are 3.6 and 2.4 frames long, so rounding
    // each up to whole frames would take 70.
    Frame(59);
    EXPECT_EQ(Completed, 0);
    Frame();
    EXPECT_EQ(Completed, 1);
}

TEST_F(Tweens, NeverCompleteOnceCancelledOrOrphaned) {
    // The first call cancels the very sequence that is running it, so the second must not be
    // reached.
    Tweener::Sequence(Thing).Call([this] { Tweener::Cancel(Thing); }).Call(Complete);
    GameObject& doomed = Canvas().AddChild();
    Tweener::Fade(doomed, 0, 0.5F).OnComplete(Complete);
    doomed.Destroy();
    Wait(1);
    EXPECT_EQ(Completed, 0);
    EXPECT_EQ(Engine.Tweens().Count(), 0);
}

TEST(Easing, EveryCurveRunsFromZeroToOneAndBendsItsOwnWay) {
    const std::pair<Ease, float> halfway[] = {
        {Ease::Linear, 0.5F},   {Ease::InSine, 0.293F}, {Ease::OutSine, 0.707F}, {Ease::InOutSine, 0.5F},
        {Ease::InQuad, 0.25F},  {Ease::OutQuad, 0.75F}, {Ease::InCubic, 0.125F}, {Ease::OutCubic, 0.875F},
        {Ease::InExpo, 0.031F}, {Ease::InCirc, 0.134F}, {Ease::OutCirc, 0.866F}, {Ease::InBack, -0.088F},
        {Ease::OutBack, 1.088F}};
    for (const auto& [ease, value] : halfway) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The ends are loose because some curves are steep there: OutCirc is already near 0.014 at
        // 0.0001.
        EXPECT_NEAR(Eased(ease, 0.0001F), 0, 0.02);
        EXPECT_NEAR(Eased(ease, 0.5F), value, 0.001);
        EXPECT_NEAR(Eased(ease, 0.9999F), 1, 0.02);
    }
}

}  // namespace
