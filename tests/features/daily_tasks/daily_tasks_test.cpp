/*
 * Plays the daily tasks through the running game: tests write tasks or the table they are drawn
 * from into the model, broadcast the events that ordinary play would send, and read the outcome
 * from the model or the popup. Counters move as an event arrives, while completion and the filling
 * of empty places come from a check that runs about once a second. Waits slightly over a second
 * therefore let one check pass before an assertion. The last test depends on that rhythm directly,
 * by counting checks.
 */
#include <gmock/gmock.h>

#include <set>
#include <string_view>
#include <utility>

#include "core/events/daily_tasks_events.h"
#include "core/events/shop_events.h"
#include "core/events/slot_events.h"
#include "engine/scene/game_object.h"
#include "features/daily_tasks/daily_task_draw.h"
#include "play/daily_test.h"
#include "shell/localization/localization_manager.h"

class DailyTasksTest : public DailyTest {
protected:
    // A reference into the model's own list, so later progress shows through it. A slot outside
    // the list throws instead of reading past the end.
    DailyTask& Task(int slot) { return Model().DailyTasks.at(slot); }

    // Overwrites the whole task, so progress restarts at 0 and any earlier completion is gone. The
    // returned reference lets a caller adjust one more field, as the invite test does with the
    // text key.
    DailyTask& SetTask(int slot, DailyTaskType type, int target, int animalId = 0) {
        return Task(slot) = {static_cast<int>(type), target, 0, animalId, {}, "Task.Comfort", false};
    }

    // Leaves a single row to draw from, valid for one slot, and empties all three places. A draw
    // for another slot then finds nothing, which keeps the result of a test predictable.
    void OfferOnly(int slot, DailyTaskType type, int number) {
        Model().DailyTasksTable = {{static_cast<int>(type), number, number, slot, 1, "Task.Invite"}};
        Model().DailyTasks.assign(3, {});
    }
};

TEST_F(DailyTasksTest, ATaskCompletesPaysAndIsReplacedTwelveHoursLater) {
    Model().PlayerLevel = 50;  // so that no level-up adds crystals of its own
    Model().Slots[0].AnimalId = 0;
    SetTask(2, DailyTaskType::Comfort, 14);
    Broadcast(SlotEvents::UNITS_ADDED, 10, 0);
    Tap("DailyTasksButton");
    ASSERT_TRUE(SeesSoon("DailyTask_2/Progress"));
    EXPECT_EQ(TextOf("DailyTask_2/Progress"), "10/14");
    EXPECT_FALSE(Sees("DailyTask_2/Claim"));
    Tap("DailyTasksPopup/Close");
    Wait(0.5);
    EXPECT_FALSE(Sees("DailyTasksButton/Badge"));

    Broadcast(SlotEvents::UNITS_ADDED, 4, 0);
    EXPECT_TRUE(SeesSoon("DailyTasksButton/Badge"));
    // Read after completion but before the claim, so the differences of 9 and 750 below are the
    // claim's payment alone.
    const double crystals = Model().HardValue();
    const double experience = Model().PlayerXP();
    Tap("DailyTasksButton");
    Tap("DailyTask_2/Claim");
    // The discarded task gets the same twelve hour wait as the claimed one but pays nothing, so
    // the totals below would expose a payment for it.
    Tap("DailyTask_0/Discard");
    EXPECT_EQ(Model().HardValue(), crystals + 9);
    EXPECT_EQ(Model().PlayerXP(), experience + 750);
    EXPECT_FALSE(Sees("DailyTask_2/Claim"));
    Wait(0.5);
    EXPECT_EQ(TextOf("DailyTask_0/Timer"), "12h:0s");

    Quit();
    // Starts again 20 seconds before the twelve hours end: the timer must still be showing, and
    // the new tasks must arrive within the 21 seconds allowed below.
    Restart(12 * HOUR - 20);
    ClosePopups();
    Tap("DailyTasksButton");
    EXPECT_TRUE(SeesSoon("DailyTask_2/Timer"));
    EXPECT_TRUE(SeesSoon("DailyTask_2/Discard", 21));
    EXPECT_TRUE(SeesSoon("DailyTask_0/Discard"));
    EXPECT_EQ(Task(2).ValueCurrent, 0);
    // A set drops duplicates, so a size of 4 means three task types that differ from each other
    // and from 0.
    EXPECT_EQ((std::set{0, Task(0).TaskTypeId, Task(1).TaskTypeId, Task(2).TaskTypeId}.size()), 4U);
}

TEST_F(DailyTasksTest, EachKindCountsOnlyWhatItAsksFor) {
    using enum DailyTaskType;
    struct Case {
        DailyTaskType Type;
        int AnimalId;
        int Progress;
    };
    // Each row gets the same events, so its number shows what that kind picks out. Soft currency
    // stays at 70 because the loss of 20 is ignored, packages count 3 when gained and 1 when
    // spent, and comfort adds 10 and 4 to make 14. The comfort task for animal 9 stays at 0
    // because the units went to a slot holding animal 0.
    for (const Case& c : {Case{GetSoftCurrency, 0, 70},
                          {GetResetCurrency, 0, 5},
                          {GetHardCurrency, 0, 8},
                          {GetPackages, 0, 3},
                          {OpenPackages, 0, 1},
                          {Comfort, 0, 14},
                          {Comfort, 9, 0},
                          {SkipTime, 0, 1},
                          {BuySoftBonus, 0, 1},
                          {BuyResetBonus, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        Model().Slots[0].AnimalId = 0;
        // A target of 1000 is beyond what these events add up to, so no task completes and the
        // counter shows the plain sum.
        const DailyTask& task = SetTask(0, c.Type, 1000, c.AnimalId);
        Broadcast(GameEvents::CURRENCY_UPDATED, Currencies::Soft, 70);
        Broadcast(GameEvents::CURRENCY_UPDATED, Currencies::Soft, -20);
        Broadcast(GameEvents::CURRENCY_UPDATED, Currencies::Reset, 5);
        Broadcast(GameEvents::CURRENCY_UPDATED, Currencies::Hard, 8);
        Broadcast(GameEvents::CURRENCY_UPDATED, Currencies::Packages, 3);
        Broadcast(GameEvents::CURRENCY_UPDATED, Currencies::Packages, -1);
        Broadcast(SlotEvents::UNITS_ADDED, 10, 0);
        Broadcast(ShopEvents::PURCHASED_UNITS, 4, 0);
        Broadcast(ShopEvents::PURCHASED_SOFT_BONUS);
        Broadcast(GameEvents::REWIND_TIME, TimeSpan{});
        EXPECT_DOUBLE_EQ(task.ValueCurrent.ToDouble(), c.Progress);
    }
}

TEST_F(DailyTasksTest, NothingCountsBeforeTheFourthSlot) {
    Model().NumMaxActiveSlots = 3;
    // Gives the periodic check time to notice the lowered slot count before the task and its event
    // arrive.
    Wait(1.1);
    const DailyTask& task = SetTask(0, DailyTaskType::BuySoftBonus, 1);
    Broadcast(ShopEvents::PURCHASED_SOFT_BONUS);
    EXPECT_EQ(task.ValueCurrent, 0);
    EXPECT_FALSE(CanTap("DailyTasksButton"));
}

TEST_F(DailyTasksTest, TargetsGrowWithWhatThePlayerHolds) {
    using enum DailyTaskType;
    struct Case {
        DailyTaskType Type;
        double Held;
        double Target;
    };
    // The row always offers 4. Holding 1e9 coins gives 4 times that, 4e9, while 2000 coins still
    // give 4e7, so a floor applies. For the reset currency 1e6 gives 4 times a tenth, 4e5, and 500
    // gives 400 rather than 200, again a floor. Opening packages ignores the holdings and stays at
    // 4.
    for (const Case& c : {Case{GetSoftCurrency, 2000, 4e7},
                          {GetSoftCurrency, 1e9, 4e9},
                          {GetResetCurrency, 500, 400},
                          {GetResetCurrency, 1e6, 4e5},
                          {OpenPackages, 1e9, 4}}) {
        Model().SetSoftCurrency(c.Held);
        Model().SetResetValue(c.Held);
        OfferOnly(1, c.Type, 4);
        EXPECT_DOUBLE_EQ(DrawDailyTask(Model(), 1).value().ValueToComplete.ToDouble(), c.Target);
    }
}

TEST_F(DailyTasksTest, APlaceStaysEmptyUntilATaskCanBeDrawn) {
    OfferOnly(1, DailyTaskType::InviteAnimal, 3);
    Model().AnimalsSettings[3].StartCardsNumber = 0;
    Wait(2);
    // With no animal to invite, the place in slot 1 stays unset rather than taking a task that
    // names no animal.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Task(slot).Type(), DailyTaskType::NotSet);

    Model().AnimalsSettings[12].NumCards = 2;
    Wait(1.1);
    EXPECT_EQ(Task(1).Type(), DailyTaskType::InviteAnimal);
    EXPECT_EQ(Task(1).AnimalId, 12);
    // The row offers 3, yet an invite task names one animal and asks for it once.
    EXPECT_EQ(Task(1).ValueToComplete, 1);
}

// The pet of such a task lives here already: what counts is placing it in a free slot, as after sending the
// pets away, and the task says so in the words of the first lesson for such a slot.
TEST_F(DailyTasksTest, AnInviteTaskAsksToPlaceItsPetInAFreeSlot) {
    using Localization::Language;
    constexpr int PUPPY = 1;  // whose slot is the second
    constexpr std::pair<Language, std::string_view> FREE_SLOT[] = {
        {Language::English, "free slot"},       {Language::German, "freien Platz"},
        {Language::Spanish, "puesto libre"},    {Language::French, "place libre"},
        {Language::Russian, "свободное место"}, {Language::Chinese, "空位"}};
    SetTask(1, DailyTaskType::InviteAnimal, 1, PUPPY).LocalizationKey = "Task.Invite";
    Tap("DailyTasksButton");
    ASSERT_TRUE(SeesSoon("DailyTask_1/Description"));
    for (const auto& [language, words] : FREE_SLOT) {
        Localization::LocalizationManager::Instance().SetCurrentLocalization(language);
        // The label is read only after a frame, so that it can take up the new language. The pet's
        // name is looked up after the switch too, which keeps both in the same language.
        Frame();
        const std::string description = TextOf("DailyTask_1/Description");
        EXPECT_THAT(description, testing::HasSubstr(words));
        EXPECT_THAT(description, testing::HasSubstr(Localize("01.4_Pet2.Name")));
    }

    Tap("DailyTasksPopup/Close");
    Broadcast(SlotEvents::ACTIVATE_SLOT, 1, PUPPY);
    Wait(1.1);
    EXPECT_TRUE(Task(1).IsCompleted);
}

TEST_F(DailyTasksTest, AfterATakeOverTheListShowsTheCloudTasksAndOneCheckRuns) {
    Tap("DailyTasksButton");
    SetTask(1, DailyTaskType::Comfort, 77);
    const GameState copy = State();
    SetTask(1, DailyTaskType::Comfort, 5);
    // Lets the check of the current game get going before the state is replaced, so that a check
    // surviving the takeover would show up in the count at the end.
    Wait(1.3);
    TakeOver(copy);
    Tap("DailyTasksButton");
    EXPECT_EQ(TextOf("DailyTask_1/Progress"), "0/77");
    Wait(1.3);
    TakeOver(copy);

    // A task that is reopened at once completes at every check.
    int checks = 0;
    GameObject listener("Listener");
    EventBroadcaster::Get().AddListener(DailyTasksEvents::COMPLETE_TASK, listener, [&](int slot) {
        Task(slot).IsCompleted = false;
        ++checks;
    });
    Task(1).ValueCurrent = 77;
    Wait(5);
    // Five seconds allow about five checks. Two takeovers that each left an old check running
    // would give about fifteen, far outside the tolerance of 1.
    EXPECT_NEAR(checks, 5, 1);
}
