/*
 * Lists the screens that a test opens, as names paired with functions that lead there from the
 * main screen. Small builders make the usual kinds of entry: a popup shown from its template, a
 * shop tab asked for by event, and the same tab scrolled. They run an optional change to the model
 * first, so that what opens is built from the changed values. Nothing happens while a table is
 * built except reading the model for its rows; the work is done when an entry's Open is called.
 * The popup, shop, toast and banner entries stand alone, while those of MainScreens and
 * FirstScreens must run in their order.
 */
#include "play/screens/screen_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>
#include <set>

#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "engine/widgets/scroll_view.h"
#include "platform/services/social_network.h"
#include "platform/services/store_service.h"
#include "platform/time/uptime_clock.h"
#include "playtest/driver.h"
#include "services/ads/ad_plugins_manager.h"
#include "services/outside_services.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "shell/tutorial/tutorial_view.h"
#include "shop/screen/shop_view.h"
#include "slots/hints/slot_hint_container_view.h"

namespace {

using Change = std::function<void(GameModel&)>;

// The id of an animal, also given to the tasks and slot hints below. The home that the tests start
// from has a slot with this animal.
constexpr int UNICORN = 25;
constexpr double HOUR = 3600;

GameView& mainView() {
    return GameView::View();
}

ScreenEntry popup(const std::string& name, const Change& change = {}, std::string_view messageKey = {}) {
    // The template is the part of the name before the first dot, so "ResetPopUp.waiting" opens
    // "ResetPopUp". Variants of a popup therefore need nothing but a suffix and a change.
    const std::string templateName = ScreenEntry{name, {}}.ObjectName();
    return {name,
            [=](Driver& game) {
                // An empty std::function throws when called, hence the test. The capture copies
                // messageKey as a view and not its characters, so the key must outlive the table,
                // as a literal does.
                if (change) change(game.Model());
                mainView().PopUpContainerView->ShowPopup(templateName, {}, messageKey);
            },
            1.5};
}

ScreenEntry tab(const std::string& name, Event<> request, const Change& change = {}) {
    return {name, [=](Driver& game) {
                if (change) change(game.Model());
                Broadcast(ShopEvents::SHOP_OPEN);
                // SHOP_OPEN and the request for a tab are kept a frame apart, so that the shop is
                // open when the request arrives.
                game.Frame();
                Broadcast(request);
            }};
}

// The same page, scrolled so far.
ScreenEntry scrolled(const ScreenEntry& page, float offset) {
    // The suffix goes after the page's own, as in "ItemList.crystals.at1600", which leaves the
    // object to look for as "ItemList".
    return {fmt::format("{}.at{}", page.Name, offset), [=](Driver& game) {
                page.Open(game);
                game.Wait(0.1);
                // The result of Find is used without a test, so the page must be in the tree after
                // the 0.1 seconds and have a ScrollView inside it.
                game.Find(page.ObjectName())->Object->GetInChildren<ScrollView>()->SetOffset(offset);
            }};
}

Change atStep(TutorialSteps step) {
    return [step](GameModel& model) { model.CurrentTutorialStep = step; };
}

Change withPet(int animalId) {
    return [animalId](GameModel& model) {
        model.CurrentAnimalIdToLevelUp = animalId;
        // The price stays below the 1480 of hard currency that the home's save holds.
        model.CurrentHardCurrencyCost = 1250;
    };
}

// Three rows of the task table from `first` on, all under way.
Change withTasks(std::size_t first) {
    return [first](GameModel& model) {
        // Every task of the model is overwritten, and row counts on from first through the table.
        for (std::size_t row = first; DailyTask & task : model.DailyTasks) {
            // The remainder wraps past the end, so the last page is filled up from the start: in a
            // table of 7 kinds, a first of 6 gives rows 6, 0 and 1. The table must not be empty.
            const DailyTasksTableData& kind = model.DailyTasksTable[row++ % model.DailyTasksTable.size()];
            task = {kind.TaskTypeId, 1, 0, UNICORN, {}, kind.LocalizationKey};
            // Type is asked after the assignment above, as it has to tell the new kind and not the
            // one that the task had before. A wealth task gets fixed large amounts; any other
            // shows half of its MaxValue, such as 20 of 40.
            const bool isWealth = task.Type() == DailyTaskType::GetSoftCurrency;
            task.ValueToComplete = isWealth ? 888e15 : kind.MaxValue;
            task.ValueCurrent = isWealth ? 456e15 : kind.MaxValue / 2;
        }
    };
}

void addDailyPopups(ScreenTable& table, const GameModel& model) {
    table.push_back(popup("DailyRewardsPopup"));
    table.push_back(popup("DailyRewardsPopup.claimed", [](GameModel& m) {
        m.IsCurrentDailyRewardClaimed = true;
        // The claim is dated to the moment when the popup opens, since the change runs then and
        // not when the table is built.
        m.LastTimeDailyRewardClaimed = Engine::Get().Host().Uptime.Now();
    }));
    table.push_back(popup("DailyRewardsOfferPopup"));
    table.push_back(popup("DailyTasksPopup", [](GameModel& m) {
        // withTasks returns a change, which is called at once to fill all the rows. The next two
        // lines then alter the second and third, so the popup shows a task under way, a completed
        // one and one with nothing but a refresh time.
        withTasks(0)(m);
        m.DailyTasks[1].IsCompleted = true;
        m.DailyTasks[2] = {.RefreshTime = m.LastTimeStamp};
    }));
    // The step is the number of tasks that the popup shows at a time, so each kind in the table
    // turns up in some entry: 7 kinds shown by threes give row0, row3 and row6.
    for (std::size_t row = 0; row < model.DailyTasksTable.size(); row += model.DailyTasks.size())
        table.push_back(popup(fmt::format("DailyTasksPopup.row{}", row), withTasks(row)));
}

void addOfferPopups(ScreenTable& table) {
    // The pet offer has a popup of its own below, and the loop covers the offers numbered before
    // it. An offer placed after it in the enum would need an entry here.
    for (int id = 0; id < static_cast<int>(HotOffers::hot_offer_pet); ++id)
        table.push_back(
            popup(fmt::format("HotOfferPopup.{}", id), [id](GameModel& m) { m.CurrentHotOffer = id; }));
    table.push_back(popup("HotOfferPetPopup", [](GameModel& m) {
        m.CurrentHotOffer = static_cast<int>(HotOffers::hot_offer_pet);
    }));
    table.push_back(popup("SubscriptionPopup"));
    table.push_back(popup("SubscriptionPopup.first", [](GameModel& m) { m.NumApplicationLaunches = 1; }));
}

// These entries form a chain: the second confirms the sign-in that the first opened, the third
// leaves the friend picker, and the fourth confirms the purchase. They hold only in this order and
// with nothing swept away between them.
void addSheets(ScreenTable& table) {
    // Takes arguments of any number and type, so it can stand in for each of the callbacks below.
    const auto ignore = [](const auto&...) {};
    table.push_back(
        {"TestSignIn", [=](Driver&) { OutsideServices::Get().Social.LogInWithReadPermissions({}, ignore); }});
    table.push_back({"FriendPicker", [=](Driver& game) {
                         game.Tap("TestSignIn/Confirm");
                         game.Wait(1);
                         OutsideServices::Get().Social.RequestFriends("Come and play!", ignore);
                     }});
    table.push_back({"TestPurchase", [](Driver& game) {
                         game.Back();
                         OutsideServices::Get().Store.InitiatePurchase("crystal_pack_1");
                     }});
    table.push_back({"SampleAd", [=](Driver& game) {
                         game.Tap("TestPurchase/Confirm");
                         game.Wait(2);
                         // A popup that the confirmed purchase may have brought up is cleared, so
                         // that the ad is not opened on top of it.
                         mainView().RemoveAllPopups();
                         AdPluginsManager::Instance().PlayRewardedVideo(ignore, ignore, ignore);
                     }});
}

void showThreeToasts() {
    Broadcast(GameEvents::SHOW_CURRENCY_HINT, "HardCurrencyHint", "+150");
    Broadcast(GameEvents::SHOW_CURRENCY_HINT, "SoftCurrencyHint", "+888aa");
    Broadcast(GameEvents::SHOW_HINT, "TaskHint");
}

// A step that nothing completes by itself, with the words of any other.
void showBanner(Driver& game, std::string_view key) {
    game.Model().IsTutorialPassed = false;
    game.Model().CurrentTutorialStep = TutorialSteps::Reset_ResetBtn;
    mainView().ShowTutorial();
    // The text is reached through the tutorial's object, so the banner has to be in the tree
    // before its words can be replaced.
    game.WaitUntil([&game] { return game.Find("Challenge").has_value(); });
    mainView().TutorialGO->Get<TutorialView>()->ChallengeText->SetKey(key);
}

}  // namespace

ScreenTable PopupScreens(Driver& game) {
    ScreenTable table{
        {"AnimalLevelUpPopup", popup("AnimalLevelUpPopup", withPet(3)).Open, 4},
        popup("BuyMoreCrystalsPopup", [](GameModel& m) { m.CurrentHardCurrencyCost = m.HardValue() + 900; }),
        popup("DailyDoublePopup", [](GameModel& m) { m.LastTimeAway = TimeSpan::FromSeconds(14 * HOUR); }),
        popup("FBConnectPopUp"),
        popup("FBConnectPopUp.again", [](GameModel& m) { m.IsFacebookLoginRewarded = true; }),
        popup("IdleIncomeHintPopup"),
        popup("IdleIncomeHintPopup.all",
              [](GameModel& m) {
                  // The variant turns on both the subscription and the idle offer, which the plain
                  // entry leaves as the home has them.
                  m.IsSubscriptionActive = true;
                  m.HotOffers[static_cast<int>(HotOffers::hot_offer_idle)].IsUsed = true;
              }),
        popup("InviteFriendsPopup", [](GameModel& m) { m.FriendsInvitedNum = 12; }),
        popup("InviteFriendsPopup.doubled",
              [](GameModel& m) {
                  m.FriendsInvitedNum = 12;
                  m.IsFriendsBoostModifier = true;
              }),
        popup("LTBStartPopUp.free", atStep(TutorialSteps::LongTimeBonus)),
        popup("LocalOrCloudPopup",
              [&game](GameModel& m) {
                  // The cloud's save is a copy of the present one made clearly different: level 28
                  // becomes 128 and the time played grows ninefold. The capture is a reference, so
                  // the driver must outlive the table.
                  GameState copy = game.State();
                  copy.PlayerLevel += 100;
                  copy.TotalTimePlayed *= 9;
                  m.CloudGameState = std::make_shared<GameState>(copy);
              }),
        popup("MouseRewardPopup", [](GameModel& m) { m.Mouse.QuickCurrentRewardValue = 456e15; }),
        popup("NewAnimalPopup", withPet(UNICORN)),
        popup("ResetPopUp", [](GameModel& m) { m.NextResetTime = 0; }),
        popup("ResetPopUp.waiting", [](GameModel& m) { m.IsSubscriptionActive = true; }),
        popup("STBFinishPopUp", [](GameModel& m) { m.ShortTimeBonusProfit = 456e15; }),
        popup("STBStartPopUp.free", atStep(TutorialSteps::ShortTimeBonus)),
        popup("SelectAnimalPopupView", [](GameModel& m) { m.CurrentSlotActivationId = 4; }),
        popup("SomethingWentWrongPopUp.version", {}, "16.2.1_Something_Went_Wrong.Text.GameVersionCloud"),
        popup("TimeSkipPopup", [](GameModel& m) { m.IsTimeRewindRewardedActive = true; }),
        popup("TimeSkipPopup.waiting", [](GameModel& m) { m.IsTimeRewindRewardedActive = false; }),
        popup("WikiLevelUpPopup", withPet(1)),
    };
    // These need no change to the model. The names go to ShowPopup as they are, so they must match
    // the templates letter for letter, odd spellings included.
    for (const char* name : {"AboutUsPopup",
                             "ExitPopUp",
                             "FreeCristalsPopup",
                             "GiveFeedbackPopup",
                             "IcomeDoubledPopup",
                             "LTBExtendPopUp",
                             "LTBNotifyPopUp",
                             "LTBStartPopUp",
                             "LanguagePopup",
                             "NoInternetPopUp",
                             "PurchasesRestoredPopup",
                             "RateUpPopup",
                             "ResetHintPopup",
                             "ResetNotifyPopup",
                             "STBStartPopUp",
                             "SomethingWentWrongIAPPopUp",
                             "SomethingWentWrongPopUp",
                             "StartResetPopUp",
                             "SyncCompletePopup",
                             "SyncConfirmCloudPopup",
                             "SyncConfirmLocalPopup",
                             "SyncInProgressPopup",
                             "TBDPopupView",
                             "ThankYouPopup"})
        table.push_back(popup(name));
    addDailyPopups(table, game.Model());
    addOfferPopups(table);

    // Last, since it starts a new run.
    table.push_back(popup("ResetBonusPopup"));
    // This alters the entry pushed just above, so nothing may be added between the two lines. It
    // settles for 1 second where popup sets 1.5.
    table.back().SettlingSeconds = 1;
    return table;
}

ScreenTable ShopScreens(Driver& /*game*/) {
    using namespace ShopEvents;
    // These three are kept by name because each is listed twice, once as it opens and once as the
    // base of a scrolled entry, which takes a copy.
    const ScreenEntry crystals = tab("ItemList.crystals", ENTER_HARD_SHOP);
    const ScreenEntry packs = tab("InAppList", ENTER_BUY_HARD);
    const ScreenEntry wiki = tab("WikiPage", ENTER_WIKI);
    return {
        tab("ItemList.coins", ENTER_SOFT_SHOP),
        tab("ItemList.hearts", ENTER_RESET_SHOP),
        crystals,
        scrolled(crystals, 1600),
        packs,
        scrolled(packs, 800),
        tab("InAppList.waiting", ENTER_BUY_HARD, [](GameModel& m) { m.IsFreeCrystalsActive = false; }),
        tab("LotteryPage", ENTER_LOTTERY),
        tab("LotteryPage.empty", ENTER_LOTTERY, [](GameModel& m) { m.GachaPackages = 0; }),
        tab("LotteryInactive", ENTER_LOTTERY, [](GameModel& m) { m.MostSlotsUnlocked = 6; }),
        wiki,
        scrolled(wiki, 4600),
        tab("SettingsPage", ENTER_SETTINGS),
        {"GachaPopup", [](Driver&) { Broadcast(GameEvents::OPEN_GACHA_PACKAGE, true); }, 2.5},
        {"GachaPopup.turned",
         [](Driver& game) {
             Broadcast(GameEvents::OPEN_GACHA_PACKAGE, true);
             // As long as the plain GachaPopup entry settles, so the cards are in place before the
             // first is tapped.
             game.Wait(2.5);
             for (const char* card : {"Package_0", "Package_1", "Package_2"}) {
                 game.Tap(card);
                 game.Wait(2);
                 // A popup that a card brings up would lie over the next card and take its tap, so
                 // it is removed first.
                 mainView().RemoveAllPopups();
                 game.Wait(1);
             }
         }},
    };
}

ScreenTable ToastScreens(Driver& game) {
    ScreenTable table{{"TaskHint", [](Driver&) { Broadcast(GameEvents::SHOW_HINT, "TaskHint"); }}};
    for (const char* name : {"SoftCurrencyHint", "ResetCurrencyHint", "HardCurrencyHint", "PackageHint",
                             "PermanentMultiplierHint"})
        table.push_back(
            {name, [name](Driver&) { Broadcast(GameEvents::SHOW_CURRENCY_HINT, name, "+888aa"); }});
    for (const UnitNuberBonusData& milestone : game.Model().Slots[0].UnitNumberBonuses) {
        const std::string name = "SlotHint." + milestone.Description;
        // The names in the table must differ, and milestones may share a description. Only the
        // first one with a given description is listed.
        if (std::ranges::count(table, name, &ScreenEntry::Name) > 0) continue;
        table.push_back(
            {name, [milestone](Driver&) { mainView().SlotHintContainer->ShowSlotHint(UNICORN, milestone); }});
    }
    table.push_back({"LevelUpHint.popup", [](Driver&) {
                         // The popup is opened first, so that the level-up hint and the toasts
                         // have to show over it.
                         mainView().ShowDailyTasksPopup();
                         mainView().ShowLevelUpHint();
                         showThreeToasts();
                     }});
    std::set<std::string> ranks;
    for (const auto& rank : game.Model().PlayerRanks) {
        // Skips a rank already seen: the ranks A, A, B give two entries.
        if (!ranks.insert(rank.Rank).second) continue;
        table.push_back({"LevelUpHint." + rank.Rank, [key = rank.Rank](Driver& played) {
                             // The rank is set before the hint is shown, so that the hint finds it
                             // in the model. The key is a copy, as the loop's reference is gone by
                             // then.
                             played.Model().PlayerRank = key;
                             mainView().ShowLevelUpHint();
                         }});
    }
    return table;
}

ScreenTable BannerScreens(Driver& game) {
    ScreenTable table;
    for (const TutorialSettingsData& step : game.Model().TutorialSettings) {
        // Three digits keep the names in step order when sorted, so step 9 comes before step 10.
        table.push_back({fmt::format("Challenge.{:03}", step.StepId),
                         [key = step.Description](Driver& played) { showBanner(played, key); }, 0.4});
    }
    table.push_back({"Challenge.toasts", [](Driver& played) {
                         showBanner(played, "Tutorial.CallLimousine");
                         showThreeToasts();
                         mainView().ShowLevelUpHint();
                     }});
    return table;
}

ScreenTable MainScreens() {
    ScreenTable table{
        {"Room.full", [](Driver&) {}},
        {"Room.edit", [](Driver& game) { game.Tap("EditButton"); }},
        {"Room.candy_rain",
         [](Driver& game) {
             // The mode that Room.edit turned on is left by a second tap on its button.
             game.Tap("EditButton");
             Broadcast(PopupEvents::ACTIVATE_STB);
         },
         7},
        {"Room.silent",
         [](Driver& game) {
             // The bonuses still run from the entry before. This lets them end during the wait,
             // after which the finishing popup is there to be tapped.
             game.Model().ShortTermBonusDuration = 0.1F;
             game.Model().LongTermBonusDuration = 0.1;
             game.Wait(2);
             game.Tap("STBFinishPopUp/Submit");
         },
         7},
        {"Room.departure", [](Driver&) { Broadcast(PopupEvents::ACTIVATE_RESET_MODE); }, 3},
    };
    // The sheets go on from the last room entry, and their chain stays whole because MainScreens
    // is run without sweeping.
    addSheets(table);
    return table;
}

ScreenTable FirstScreens() {
    return {
        {"GameName", [](Driver&) {}},
        {"Slot_0",
         [](Driver& game) {
             // The entry before shows the title while the game is still starting, so Ready is
             // first called here.
             game.Ready();
             game.Wait(3);
             mainView().RemoveAllPopups();
         },
         2},
        {"Room.early",
         [](Driver& game) {
             Broadcast(SlotEvents::ACTIVATE_SLOT, 0, 0);
             game.Model().SetSoftCurrency(12);
         },
         6},
        {"Room.early_edit", [](Driver& game) { game.Tap("EditButton"); }, 4},
        {"Dialog1", [](Driver&) { mainView().ShowStartDialog(); }},
        {"Dialog2",
         [](Driver& game) {
             game.Tap(Vec2{20, 20});
         }},
        {"Dialog3",
         [](Driver& game) {
             game.Tap(Vec2{20, 20});
         }},
    };
}
