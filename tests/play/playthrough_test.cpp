/*
 * Plays new games through the tutorial with the autoplayer, once at normal earnings to measure the
 * pace and otherwise hurried, to show that interruptions and an odd order of play leave nobody
 * stuck. HurryThrough is the loop behind the hurried tests: at a step not met before it runs the
 * test's callback, then it boosts earnings, notes where the tutorial hand points and makes a move.
 * The noted steps are compared with the tutorial's table in the tests of screen shapes.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/events/game_events.h"
#include "engine/events/event_broadcaster.h"
#include "engine/input/pointer_target.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "play/game_test.h"
#include "playtest/autoplay/appraisal.h"
#include "playtest/autoplay/autoplayer.h"
#include "playtest/autoplay/play_report.h"
#include "shell/main_view/game_view.h"
#include "shell/tutorial/tutorial_rules.h"

namespace {

// New games, played to the tutorial's end by the autoplayer.
class Playthrough : public GameTest {
protected:
    static constexpr double MINUTE = 60;

    TutorialSteps Step() { return Model().CurrentTutorialStep; }

    // Plays with pets that earn ten million times as much, until the tutorial has passed `last`. Coins still
    // have to be collected. `onNewStep` runs the first time each step is reached, and may restart the game.
    void HurryThrough(
        TutorialSteps last, const std::function<void()>& onNewStep = [] {}) {
        constexpr int MOST_MOVES_IN_A_STEP = 1000;
        std::optional<Autoplayer> player(*this);
        for (int moves = 0; !Model().IsTutorialPassed && Step() <= last; ++moves) {
            // The limit is per step: the count starts over when a new step is reached, but not
            // when an earlier one comes back.
            ASSERT_LT(moves, MOST_MOVES_IN_A_STEP) << "stuck at step " << static_cast<int>(Step());
            // The insertion succeeds the first time a step is met, so a callback that restarts the
            // game does not run again if the restart leads back to the same step. The player is
            // then rebuilt, as the old one may have known a game that is gone.
            if (_reachedSteps.insert(Step()).second) {
                onNewStep();
                player.emplace(*this);
                moves = 0;
            }
            Model().PermanentBonusMultiplier = 1e7;
            // Looked at before the move, which may complete the step and take the hand away.
            noteHand();
            player->Move();
        }
    }

    void HurryToTheEnd(const std::function<void()>& onNewStep = [] {}) {
        HurryThrough(TUTORIAL_STEPS.back(), onNewStep);
    }

    // The steps at which the whole hand was in view, with its fingertip on a live part of the step's target.
    std::set<int> PointedSteps;

private:
    void noteHand() {
        const auto hand = Find("TutorialHand");
        const auto glove = Find("Glove");
        const TutorialSettingsData& row = *TutorialRules::CurrentRow(Model());
        const auto target = Find(row.PointedObjectName);
        if (!hand || !glove || !target) return;

        const Vec2 tip = hand->Area.Centre();
        // A control under the fingertip decides by itself: if it takes no taps the spot is dead,
        // even with a scene object behind it. The camera is asked only where there is no control.
        const PointerTarget* control = PointerTarget::At(tip);
        const bool isLive = control ? control->TakesTaps() : Engine().Camera().Pick(tip) != nullptr;
        // A glove that is partly cut off has a visible area smaller than its full rectangle, so
        // equal sizes mean that all of it shows.
        const bool isWhole = glove->Area.Size() == glove->Object->ScreenRect().Size();
        if (isLive && isWhole && target->Area.Contains(tip)) PointedSteps.insert(row.StepId);
    }

    std::set<TutorialSteps> _reachedSteps;
};

TEST_F(Playthrough, ANewPlayerTakesEveryStepByTouchAndIsNeverKeptWaitingLong) {
    Launch();
    Ready();
    std::set<int> completed;
    EventBroadcaster::Get().AddListener(GameEvents::COMPLETE_TUTORIAL_STEP, GameView::View(),
                                        [&completed](int step) { completed.insert(step); });
    Autoplayer player(*this);
    PlayReport report(Model());
    while (!Model().IsTutorialPassed) {
        ASSERT_LT(Engine().Time(), 180 * MINUTE) << "at step " << static_cast<int>(Step());
        player.Move();
        report.Observe(Engine().Time(), player.Appraise());
    }

    // The prestige offer leads past its button's step unannounced.
    completed.insert(static_cast<int>(TutorialSteps::Reset_ResetBtn));
    EXPECT_EQ(completed.size(), TUTORIAL_STEPS.size());
    EXPECT_FALSE(Model().IsPayingUser);

    Value answer = Value::Object();
    report.AddTo(answer);
    // Names repeat after a prestige, so each keeps a list in order of arrival; run 1 of a slot is
    // the time it was reached in the second run.
    std::map<std::string, std::vector<Value>> milestones;
    for (const Value& milestone : answer["milestones"].Items())
        milestones[milestone["name"].AsText()].push_back(milestone);
    const auto timeOf = [&](const char* name, int run = 0) {
        // A milestone that was not reached makes at() throw, which fails the test instead of
        // comparing a made-up time.
        return milestones[name].at(run)["at"].AsDouble();
    };
    // The reference stays good although timeOf may add names, since std::map does not move its
    // elements.
    const Value& prestige = milestones["prestige 1"].at(0);

    EXPECT_LE(timeOf("slot 2"), 90);
    EXPECT_THAT(timeOf("prestige 1"), testing::AllOf(testing::Ge(20 * MINUTE), testing::Le(50 * MINUTE)));
    EXPECT_GE(prestige["heartsFactor"].AsDouble(), 2);
    EXPECT_LE(prestige["longestDrought"].AsDouble(), 3 * MINUTE);
    // The second run must reach slot 6 in less than half the time of the first: 20 minutes at
    // first would allow under 10 after the prestige.
    EXPECT_LT(timeOf("slot 6", 1) - timeOf("prestige 1"), timeOf("slot 6") / 2);
}

TEST_F(Playthrough, QuittingAtEveryStepWithNoNetworkIsNoDeadEnd) {
    Options.Host.Offline = true;
    Start();
    HurryToTheEnd([this] {
        Quit();
        Restart(MINUTE);
    });
}

TEST_F(Playthrough, BeingKilledAtEveryStepIsNoDeadEnd) {
    Start();
    // With no Quit before it, the restart has to resume the step from what was last saved.
    HurryToTheEnd([this] { Restart(MINUTE); });
}

TEST_F(Playthrough, DoingThingsBeforeTheyAreTaughtIsNoDeadEnd) {
    Start();
    HurryThrough(TutorialSteps::ShopSoft_SoftItem);
    Model().SetSoftCurrency(1e13);
    for (const SlotModel& slot : Model().Slots) {
        if (slot.Active || slot.Id >= GameRules::GachaActivationSlot) continue;
        Tap("Slot_" + std::to_string(slot.Id));
        Tap("Animal_" + std::to_string(slot.Id));
        Wait(1.5);
        DismissPopups();
    }
    for (const char* name : {"ShopButton", "HardShopTab", "ResetShopTab", "LotteryTab", "PackageItem/Submit"})
        Tap(name);
    // The autoplayer turns the cards until the package is done with, as the shop's close button is
    // tapped next.
    for (Autoplayer player(*this); Model().IsGachaActive;) player.Move();
    for (const char* name : {"ShopView/Close", "ResetButton", "ResetSubmitButton"}) {
        Wait(1);
        Tap(name);
    }
    ASSERT_EQ(Step(), TutorialSteps::LongTimeBonus);
    HurryToTheEnd();
}

class PlaythroughOnScreen : public Playthrough, public testing::WithParamInterface<PixelSize> {};

TEST_P(PlaythroughOnScreen, TheHandFindsEveryTargetEvenForOneWhoSpendsEverythingElsewhere) {
    Options.Host.Size = GetParam();
    Start();
    HurryToTheEnd([this] {
        Model().SetSoftCurrency(0);
        Model().GachaPackages = 0;

        // The autoplayer would otherwise get ahead of the hand while a step is being celebrated.
        Wait(3);
    });
    for (const TutorialSettingsData& row : Model().TutorialSettings)
        EXPECT_EQ(PointedSteps.contains(row.StepId), !row.PointedObjectName.empty()) << "step " << row.StepId;
}

// The tests are named by width alone, so the widths must differ, as GoogleTest requires unique
// names.
INSTANTIATE_TEST_SUITE_P(Shapes, PlaythroughOnScreen,
                         testing::Values(PixelSize{1200, 900}, PixelSize{1600, 900}, PixelSize{1728, 800}),
                         [](const auto& shape) { return std::to_string(shape.param.Width); });

}  // namespace
