/*
 * Lets automatic players loose on homes of different sizes and checks that they get somewhere,
 * notice faults and leave nothing piling up. A run begins with a launch or an installed save, and
 * the players then drive the game through the fixture itself, which is also their driver.
 */
#include <gmock/gmock.h>

#include "core/config/game_config.h"
#include "core/save/game_state.h"
#include "engine/graphics/pictures.h"
#include "engine/motion/tweener.h"
#include "play/game_test.h"
#include "playtest/autoplay/play_report.h"
#include "playtest/census.h"
#include "playtest/monkey/monkey.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"

// Short runs of what README.md describes under "The long runs".
class Endurance : public GameTest {
protected:
    // Set in the constructor, because the options must be ready before any launch.
    Endurance() { Options.Host.Size = {640, 360}; }

    // A home past its tutorial, whose player has about 10^`wealth` coins.
    void StartWith(int animals, int wealth) {
        // The wealth is an exponent: 13 gives 10^13 coins, 650 crystals and, by whole division, 3
        // packages.
        GameState state{.SaveVersion = GameConfig::SAVE_VERSION,
                        .Locale = Localization::Language::English,
                        .IsFirstRun = false,
                        .MostSlotsUnlocked = animals,
                        .IsTutorialPassed = true,
                        .CurrentTutorilStep = static_cast<int>(TUTORIAL_STEPS.back()),
                        .CurrentResetNumber = 1,
                        .SoftValueOverall = {5, wealth},
                        .SoftValue = {1, wealth},
                        .HardValue = 50.0 * wealth,
                        .Packages = wealth / 4,
                        .NumMaxActiveSlots = animals};
        // Only the first five animals are automated, so a home of six or more leaves some for the
        // player to tap.
        for (int id = 0; id < animals; ++id)
            state.Slots.push_back(
                {.NumUnits = 3 * wealth, .IsActive = true, .IsAutomated = id < 5, .AnimalId = id});
        InstallSave(state);
        Start();
    }

    void LetTheMonkeyPlay() {
        Monkey monkey(*this, 1);
        monkey.Run(1000);
        // Without this, a monkey stuck on its first screen would pass as a quiet run.
        EXPECT_GT(monkey.Taps().size(), 50U) << "it got nowhere";
    }
};

TEST_F(Endurance, ANewGameSurvivesTheMonkey) {
    // Launch and not Start, which would skip the first subscription offer that the monkey should
    // meet too.
    Launch();
    LetTheMonkeyPlay();
}

TEST_F(Endurance, AGrowingHomeSurvivesTheMonkey) {
    StartWith(6, 13);
    LetTheMonkeyPlay();
}

TEST_F(Endurance, AFullHomeSurvivesTheMonkey) {
    StartWith(GameRules::NumSlots, 60);
    LetTheMonkeyPlay();
}

TEST_F(Endurance, TheMonkeyNoticesWhatIsWrong) {
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"number of crystals is -1", [this] { Model().SetHardValue(-1); }},
        {"sound is muted", [] { AudioManager::Instance().SetMuted(true); }},
        {"Slot_0 cannot be tapped", [] { GameView::View().HideSlots(); }},
        {"package stays open", [this] { Model().IsGachaActive = true; }},
        {"no picture", [] { Pictures::Get().Find("absent"); }}};
    // Every fault gets a freshly started game, so that one complaint cannot come from the fault
    // before.
    for (const auto& [complaint, cause] : faults) {
        Kill();
        StartWith(1, 1);
        DismissPopups();
        // The delay is set after the popups are dismissed, so that the fault strikes while the
        // monkey runs. Run must then throw an error that contains the complaint.
        Tweener::Delay(GameView::View().Object(), 0.1F, cause);
        EXPECT_THAT([this] { Monkey(*this, 1).Run(0); },
                    testing::ThrowsMessage<DriverError>(testing::HasSubstr(complaint)));
    }
}

// The way home leaves the exit popup's Quit alone, but must take the button of a popup that covers it.
TEST_F(Endurance, APopupOverTheExitPopupIsNoDeadEnd) {
    StartWith(1, 1);
    DismissPopups();
    Back();
    ASSERT_TRUE(SeesSoon("ExitPopUp/Close"));
    // Opened second, so that it lies over the exit popup.
    GameView::View().ShowNewAnimalPopup();
    ASSERT_TRUE(SeesSoon("NewAnimalPopup/Submit"));
    EXPECT_NO_THROW(Monkey(*this, 1).Run(0));
}

// A popup is built when it first opens and then kept, so the first minutes do add some.
TEST_F(Endurance, LongPlayPilesNothingUp) {
    StartWith(6, 13);
    Autoplay(*this, 240);
    const Census early = Census::Of(Engine());
    Autoplay(*this, 360);
    const Census late = Census::Of(Engine());

    // Objects and listeners are measured against the first count, taken once play is under way.
    // Routines and tweens come and go, so they have fixed ceilings.
    EXPECT_LE(late.Objects, early.Objects + 150);
    EXPECT_LE(late.Listeners, early.Listeners + 5);
    EXPECT_LE(late.Routines, 15);
    EXPECT_LE(late.Tweens, 60);
}
