// Opens every screen in six languages at three shapes and looks for what a program can see to be wrong.
//
// To look at them too, name a folder in ZUMMERBY_SHOTS. It gets the English 16:9 pictures, or those of the
// views listed in ZUMMERBY_VIEWS, such as "de-4x3 zh-wide".

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "core/config/game_config.h"
#include "core/events/game_events.h"
#include "core/events/shop_events.h"
#include "core/save/game_state.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "platform/files/data_folder.h"
#include "platform/files/files.h"
#include "platform/host/headless_host.h"
#include "play/game_test.h"
#include "play/screens/screen_faults.h"
#include "play/screens/screen_table.h"
#include "sandbox/sandbox.h"
#include "shell/hud/save_trouble_view.h"
#include "shell/localization/localization_manager.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_view.h"
#include "slots/hints/slot_hint_view.h"
#include "support/own_pages.h"

namespace {

// Each inspection ends with the last shape and the last language, so the screens after it open at
// 16x9 and in English. Reordering either list changes that.
constexpr std::pair<const char*, PixelSize> SCREEN_SHAPES[] = {
    {"4x3", {1200, 900}}, {"wide", {1728, 800}}, {"16x9", {1600, 900}}};

// Eight pets, some weeks in, with every prop in the room and every button on the screen.
GameState homeInFullSwing() {
    // Designated initializers must follow the order of the struct's members; those left out keep
    // their defaults.
    GameState save{.SaveVersion = GameConfig::SAVE_VERSION,
                   .Locale = Localization::Language::English,
                   .TotalTimePlayed = 52'000,
                   .IsFirstRun = false,
                   .NumAppLaunces = 40,
                   .MostSlotsUnlocked = 8,
                   .IsTutorialPassed = true,
                   .CurrentTutorilStep = static_cast<int>(TUTORIAL_STEPS.back()),
                   .CurrentResetNumber = 12,
                   .CurrentHotOffer = static_cast<int>(HotOffers::hot_offer_idle),
                   .HotOfferTimeLeft = 80'000,
                   .SoftValueOverall = 888e18,
                   .SoftValue = 888e12,
                   .HardValue = 1480,
                   .ResetValue = 48'800,
                   .ResetValueOverall = 60'000,
                   .Packages = 12,
                   .PlayerLevel = 28,
                   .PlayerRank = "Rank.8",
                   .IsLevelGained = true,
                   .IslongTermBonusActive = true,
                   .LongTermBonusDuration = 13'400,
                   .LongTermBonusMultiplier = 2,
                   .NextResetTime = 10'000,
                   .NumMaxActiveSlots = 8,
                   .IsRated = true,
                   .IsFreeCrystalsActive = true,
                   .IsFreeCrystalsFirstActivated = true,
                   .CurrentDailyReward = 9};
    // The place in this list is the number of the slot, so Slot_0 holds animal 0 and Slot_2 holds
    // animal 20. There are as many as MostSlotsUnlocked says.
    for (const int animalId : {0, 1, 20, 3, 13, 5, 6, 25})
        save.Slots.push_back({.SoftValue = 456e9,
                              .NumUnits = 140,
                              .IsActive = true,
                              .IsAutomated = true,
                              .AnimalId = animalId});
    return save;
}

// With every page set up, so that every button shows.
class Screens : public GameTest {
protected:
    // The accounts are set before any start, so a test can still alter them first, as the one
    // without a store page does.
    Screens() { Options.Accounts = WithOwnPages(); }

    void StartInFullSwing() {
        InstallSave(homeInFullSwing());
        Start();
        for (AnimalsSettingsData& animal : Model().AnimalsSettings)
            animal.NumCards = animal.Id % 11 == 0 && animal.Id > 0 ? 0 : 1 + animal.Id * animal.Id % 23 * 3;
        // Halfway between the thresholds of levels 28 and 29, which keeps to the save's level 28
        // and leaves the progress bar half full.
        Model().SetPlayerXP((Model().GetLevelXP(28) + Model().GetLevelXP(29)) / 2);
        Sandbox().ServeAdsOnlyFrom(AdNetwork::Engine);
        GameView::View().PlayCarAnimation();
        // Lets the car's animation run before the popups that came up meanwhile are dismissed.
        Wait(12);
        DismissPopups();
    }

    void InspectInTurn(const ScreenTable& table) {
        for (const ScreenEntry& screen : table) inspect(screen);
    }

    void InspectApart(ScreenTable (*tableOf)(Driver&)) {
        StartInFullSwing();
        // Copies just the SavedProgress part of the model. The table is built afterwards, from the
        // same state that each entry later starts from.
        const SavedProgress progress = Model();
        for (const ScreenEntry& screen : tableOf(*this)) {
            inspect(screen);
            sweepAway();
            // Comes after the sweeping, so that what closing a popup or the shop did to the
            // progress is undone as well.
            static_cast<SavedProgress&>(Model()) = progress;
            // Some entries turn the subscription on, and restoring the progress is not relied on
            // to turn it off.
            Model().IsSubscriptionActive = false;
        }
    }

private:
    // The screen is opened once and then looked at in all 18 pairs of shape and language, so it
    // must follow a resize and a change of language while it is open.
    void inspect(const ScreenEntry& screen) {
        screen.Open(*this);
        Wait(screen.SettlingSeconds);

        // The same fault in several views becomes one failure that lists them, such as "ru-4x3
        // de-4x3". Faults that quote a text stay apart where the languages differ.
        std::map<std::string, std::string> viewsByFault;
        for (const auto& [shapeName, size] : SCREEN_SHAPES) {
            Resize(size);
            for (const auto& [languageName, language] : SCREEN_LANGUAGES) {
                Localization::LocalizationManager::Instance().SetCurrentLocalization(language);
                // A frame has to pass before the search, so that it measures the new size and
                // words and not the previous ones.
                Frame();
                const std::string view = fmt::format("{}-{}", languageName, shapeName);
                for (const std::string& fault : FindScreenFaults()) viewsByFault[fault] += " " + view;
                shootIfAsked(view, screen.Name);
            }
        }
        // Without this, an entry that failed to open would pass, as there would be nothing to find
        // fault with. The test goes on to the next screen either way.
        EXPECT_TRUE(Sees(screen.ObjectName())) << screen.Name;
        for (const auto& [fault, views] : viewsByFault)
            ADD_FAILURE() << screen.Name << ": " << fault << " in" << views;
    }

    void shootIfAsked(const std::string& view, const std::string& name) {
        const char* folder = std::getenv("ZUMMERBY_SHOTS");
        const char* views = std::getenv("ZUMMERBY_VIEWS");
        // The view is looked for as a part of the list, so separators do not matter. A list that
        // is set but empty matches nothing and gives no pictures.
        if (!folder || std::string_view(views ? views : "en-16x9").find(view) == std::string_view::npos)
            return;
        CreateFolders(fmt::format("{}/{}", folder, view));
        Shot(fmt::format("{}/{}/{}.png", folder, view, name));
    }

    void sweepAway() {
        // Sheets and the ad are left by going back, before anything beneath them is tapped.
        if (Sees("Cancel") || Sees("SampleAd")) {
            Back();
            Wait(1);
        }
        if (Sees("GachaPopup/Submit")) Tap("GachaPopup/Submit");
        if (Model().IsShopActive) Broadcast(ShopEvents::SHOP_CLOSE);
        Model().InterstitialsPopupCounter = 0;

        // The calendar's offer gives way to the calendar.
        DismissPopups();
        DismissPopups();
        // Toasts are destroyed outright, or they could still be on the screen when the next entry
        // is inspected.
        if (Sees("SlotHints")) Find("SlotHints")->Object->DestroyChildren();
    }
};

TEST_F(Screens, OfTheFirstLaunch) {
    // No save is installed, and the entries call Ready themselves, since the first is to be seen
    // before that.
    Launch();
    InspectInTurn(FirstScreens());
}

TEST_F(Screens, OfTheRoom) {
    StartInFullSwing();
    InspectInTurn(MainScreens());
}

TEST_F(Screens, OfThePopups) {
    InspectApart(PopupScreens);
}

TEST_F(Screens, OfTheShop) {
    InspectApart(ShopScreens);
}

// Without a store page the rating button is left out, and the settings close up.
TEST_F(Screens, OfTheSettingsWithoutAStorePage) {
    // Must come before the start, while the options can still take effect.
    Options.Accounts->StoreLink.clear();
    StartInFullSwing();
    InspectInTurn({{"SettingsPage.no_store_page", [](Driver& game) {
                        Broadcast(ShopEvents::SHOP_OPEN);
                        game.Frame();
                        Broadcast(ShopEvents::ENTER_SETTINGS);
                    }}});
}

// The notice of a disk that refuses the save, for each cause that it tells apart.
TEST_F(Screens, OfTheSavingTrouble) {
    // The refused saves are reported as errors in the log, which would otherwise fail the test.
    Logged.AllowErrors();
    StartInFullSwing();
    // Declared outside the entries, which hold a reference to it, so that the faults last while a
    // screen is inspected.
    std::optional<FileFaults> refused;
    ScreenTable table;
    for (const int error : {ENOSPC, EROFS, EACCES, EIO}) {
        table.push_back({std::string(SaveTroubleView::TextFor(error)), [error, &refused](Driver& game) {
                             refused.reset();
                             // The function returns true for whatever step and file it is asked
                             // about, so every write fails with this error.
                             refused.emplace([](FileStep, const std::string&) { return true; }, error);
                             Broadcast(GameEvents::SAVE_GAME);
                             // The writer is made to finish, so that the refusal is known before
                             // the settling time begins.
                             game.Host().Platform().Data.Writer().Finish();
                         }});
    }
    InspectInTurn(table);
    // Ends the faults before the test closes, so that the game can write again.
    refused.reset();
}

// Each offer that wants the network says that there is none.
TEST_F(Screens, OfAnOfflineGame) {
    StartInFullSwing();
    // The network goes only after the start, which runs as usual.
    Network(false);
    const auto showPopup = [](const char* name) {
        // Entries run in turn with no sweeping, so each clears the popup of the one before.
        GameView::View().RemoveAllPopups();
        GameView::View().PopUpContainerView->ShowPopup(name, {}, {});
    };
    InspectInTurn({{"TimeSkipPopup.offline",
                    [showPopup](Driver& game) {
                        game.Model().IsTimeRewindRewardedActive = true;
                        showPopup("TimeSkipPopup");
                    }},
                   {"DailyDoublePopup.offline",
                    [showPopup](Driver& game) {
                        game.Model().LastTimeAway = TimeSpan::FromSeconds(14 * 3600);
                        showPopup("DailyDoublePopup");
                    },
                    2},
                   {"NoInternetPopUp.sign_in", [showPopup](Driver& game) {
                        showPopup("FBConnectPopUp");
                        game.Wait(1);
                        // Trying to sign in without a network has to bring up NoInternetPopUp,
                        // which the entry's name asks for.
                        game.Tap("FBConnectPopUp/Submit");
                    }}});
}

TEST_F(Screens, OfTheToasts) {
    InspectApart(ToastScreens);
}

TEST_F(Screens, OfTheTutorial) {
    InspectApart(BannerScreens);
}

TEST_F(Screens, OfTheStandIns) {
    // Announced before the run, since the error is logged while the entries are being opened and
    // swept away.
    Logged.ExpectError("UserCancelled");
    InspectApart(StandInScreens);
}

TEST_F(Screens, LeaveOutNoPopupAndNoToast) {
    StartInFullSwing();
    std::vector<std::string> listed;
    for (const auto tableOf : {PopupScreens, ToastScreens}) {
        // The tables are read for their names and nothing is opened. Variants count for their
        // popup, so "HotOfferPopup.0" lists "HotOfferPopup".
        for (const ScreenEntry& screen : tableOf(*this)) listed.push_back(screen.ObjectName());
    }
    // Templates are built under a hidden parent, which keeps them off the screen.
    GameObject& workshop = GameView::View().OverlayGO->AddChild().Hidden();
    for (const std::string& name : Engine().Templates().Names()) {
        const GameObject& built = *Instantiate(name, workshop);
        // What makes a template a popup or a toast is the component it carries, not its name. A
        // new one that no table lists therefore fails here, while other templates are passed over.
        if (built.Get<PopUpView>() || built.Get<SlotHintView>()) {
            EXPECT_THAT(listed, testing::Contains(name));
        }
    }
}

}  // namespace
