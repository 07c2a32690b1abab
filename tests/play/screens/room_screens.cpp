/*
 * Builds tables of toasts, tutorial banners and room states, in which an entry pairs a name with a
 * function that brings the thing on by an event, a tap or a change to the model. The functions run
 * after the table is built, so those made from rows of the model capture copies of what they need.
 * The room entries and the first screens are fixed lists in which a step counts on the state that
 * the one before it left.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "play/screens/screen_table.h"
#include "playtest/driver.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"
#include "shell/tutorial/tutorial_view.h"
#include "slots/hints/slot_hint_container_view.h"

namespace {

// No frame passes between the three events, so the toasts have to share the screen.
void showThreeToasts() {
    Broadcast(GameEvents::SHOW_CURRENCY_HINT, "HardCurrencyHint", "+150");
    Broadcast(GameEvents::SHOW_CURRENCY_HINT, "SoftCurrencyHint", "+888aa");
    Broadcast(GameEvents::SHOW_HINT, "TaskHint");
}

// A step that nothing completes by itself, with the words of any other.
void showBanner(Driver& game, std::string_view key) {
    // Both fields are set before ShowTutorial reads the model's step, and the key goes in last so
    // that it replaces the words of the step itself.
    game.Model().IsTutorialPassed = false;
    game.Model().CurrentTutorialStep = TutorialSteps::Reset_ResetBtn;
    GameView::View().ShowTutorial();
    game.WaitUntil([&game] { return game.Find("Challenge").has_value(); });
    GameView::View().TutorialGO->Get<TutorialView>()->ChallengeText->SetKey(key);
}

void showTip(int number) {
    GameObject& title = *GameView::View().PreloaderBackgroundGO;
    // Both are needed: FindScreenFaults passes over an object that is inactive or has an alpha of
    // zero, along with all its children.
    title.Alpha = 1;
    title.SetActive(true);
    title.GetInChildren<TextLocalization>()->SetKey(fmt::format("0_Preloader.MainText{}", number));
}

void turnPage(Driver& game) {
    game.Tap(Vec2{20, 20});
}

}  // namespace

ScreenTable ToastScreens(Driver& game) {
    ScreenTable table{{"TaskHint", [](Driver&) { Broadcast(GameEvents::SHOW_HINT, "TaskHint"); }}};
    for (const char* name : {"SoftCurrencyHint", "ResetCurrencyHint", "HardCurrencyHint", "PackageHint",
                             "PermanentMultiplierHint"})
        table.push_back(
            {name, [name](Driver&) { Broadcast(GameEvents::SHOW_CURRENCY_HINT, name, "+888aa"); }});
    for (const UnitNuberBonusData& milestone : game.Model().Slots[0].UnitNumberBonuses) {
        const std::string name = "SlotHint." + milestone.Description;
        // Milestones with the same description would give entries with the same name, so the first
        // of them stands for the rest.
        if (std::ranges::count(table, name, &ScreenEntry::Name) > 0) continue;
        table.push_back(
            {name, [milestone](Driver&) { GameView::View().SlotHintContainer->ShowSlotHint(0, milestone); }});
    }
    // The shop's tabs take the corner of the stack, which keeps to the strip above them.
    table.push_back({"PackageHint.shop", [](Driver& game) {
                         game.Model().MostSlotsUnlocked = GameRules::GachaActivationSlot - 1;
                         Broadcast(ShopEvents::SHOP_OPEN);
                         // The shop gets a frame to open before it is asked for a tab.
                         game.Frame();
                         Broadcast(ShopEvents::ENTER_LOTTERY);
                         game.Wait(0.5);
                         showThreeToasts();
                         // The fourth toast comes 0.2 seconds after the three, to join a stack
                         // that is already there.
                         game.Wait(0.2);
                         Broadcast(GameEvents::SHOW_CURRENCY_HINT, "PackageHint", "+1");
                     }});
    table.push_back({"LevelUpHint.popup", [](Driver&) {
                         GameView::View().ShowDailyTasksPopup();
                         GameView::View().ShowLevelUpHint();
                         showThreeToasts();
                     }});
    std::set<std::string> ranks;
    for (const auto& rank : game.Model().PlayerRanks) {
        // A rank that appears in several rows is listed once, since insert reports false in second
        // from the second time on.
        if (!ranks.insert(rank.Rank).second) continue;
        table.push_back({"LevelUpHint." + rank.Rank, [key = rank.Rank](Driver& played) {
                             played.Model().PlayerRank = key;
                             GameView::View().ShowLevelUpHint();
                         }});
    }
    return table;
}

ScreenTable BannerScreens(Driver& game) {
    ScreenTable table;
    for (const TutorialSettingsData& step : game.Model().TutorialSettings) {
        // Pictures are named after their entries, and the padding keeps them in step order: step 7
        // gives Challenge.007, which sorts before Challenge.012.
        table.push_back({fmt::format("Challenge.{:03}", step.StepId),
                         [key = step.Description](Driver& played) { showBanner(played, key); }, 0.4});
    }
    table.push_back({"Challenge.toasts", [](Driver& played) {
                         showBanner(played, "Tutorial.CallLimousine");
                         showThreeToasts();
                         GameView::View().ShowLevelUpHint();
                     }});
    table.push_back({"Challenge.shop",
                     [](Driver& played) {
                         played.Wait(3);
                         played.Model().IsTutorialPassed = false;
                         played.Model().CurrentTutorialStep = TutorialSteps::ShopReset_ShopBtn;
                         // The banner is up before the tap, since the tap on the shop button is
                         // the answer to this step. The entry's name then requires a Challenge
                         // banner over the open shop.
                         GameView::View().ShowTutorial();
                         played.Tap("ShopButton");
                     },
                     3});
    return table;
}

ScreenTable MainScreens() {
    return {
        {"Room.full", [](Driver&) {}},
        {"Room.clock_resting", [](Driver& game) { game.Model().IsTimeRewindRewardedActive = false; }},
        {"Room.charged",
         [](Driver& game) {
             for (int taps = 0; taps < 12; ++taps) game.Tap("Slot_4");
         }},
        {"HoldOnMessage", [](Driver&) { GameView::View().ShowHoldOnMessage(); }},
        {"Room.edit",
         [](Driver& game) {
             // The entry before this one left its message up, and nothing sweeps it away between
             // entries.
             GameView::View().HideHoldOnMessage();
             game.Tap("EditButton");
         }},
        {"Room.candy_rain",
         [](Driver& game) {
             // Room.edit tapped the same button and left its mode on, so this tap has to come
             // before the bonus starts.
             game.Tap("EditButton");
             Broadcast(PopupEvents::ACTIVATE_STB);
         },
         7},
        {"Room.silent",
         [](Driver& game) {
             // Room.candy_rain left a bonus running. Cut to a tenth of a second, both bonuses run
             // out well within the two seconds of waiting, and the popup that is tapped below can
             // appear.
             game.Model().ShortTermBonusDuration = 0.1F;
             game.Model().LongTermBonusDuration = 0.1;
             game.Wait(2);
             game.Tap("STBFinishPopUp/Submit");
         },
         7},
        {"Room.departure", [](Driver&) { Broadcast(PopupEvents::ACTIVATE_RESET_MODE); }, 3},
    };
}

ScreenTable FirstScreens() {
    ScreenTable table{
        {"GameName", [](Driver&) {}},
        {"Slot_0",
         [](Driver& game) {
             // GameName is looked at before Ready is called, so the call belongs here and not in
             // the test that runs the table.
             game.Ready();
             game.Wait(3);
             GameView::View().RemoveAllPopups();
         },
         2},
        {"Room.early",
         [](Driver& game) {
             Broadcast(SlotEvents::ACTIVATE_SLOT, 0, 0);
             game.Model().SetSoftCurrency(12);
         },
         6},
        {"Room.early_edit", [](Driver& game) { game.Tap("EditButton"); }, 4},
        {"Dialog1", [](Driver&) { GameView::View().ShowStartDialog(); }},
        {"Dialog2", turnPage},
        {"Dialog3", turnPage},
    };
    // The tips come last because showTip brings the preloader's title back over the room and
    // nothing here takes it away again. They need no settling time, as the title is shown at full
    // alpha at once.
    for (const int tip : {1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17})
        table.push_back({fmt::format("GameName.tip{}", tip), [tip](Driver&) { showTip(tip); }, 0});
    return table;
}
