/*
 * Builds the lists of popup and shop screens, each entry holding a name, a function that brings
 * the screen up in a running game and, in places, its own settling time. Small makers do the
 * common work: popup shows a template, tab opens the shop on a page, and scrolled moves a page
 * already described. Changes to the model are stored as functions and run when the entry is
 * opened, not when the list is built. Some of them outlast their entry, so the order of the
 * entries matters.
 */
#include <fmt/core.h>

#include <memory>

#include "core/events/game_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "platform/time/uptime_clock.h"
#include "play/screens/screen_table.h"
#include "playtest/driver.h"
#include "sandbox/sandbox.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"

namespace {

using Change = std::function<void(GameModel&)>;

constexpr int UNICORN = 25;
constexpr double HOUR = 3600;

ScreenEntry popup(const std::string& name, const Change& change = {}, std::string_view messageKey = {}) {
    // Several entries can share a template: DailyRewardsPopup.claimed opens DailyRewardsPopup, and
    // what follows the dot just tells the variants apart.
    const std::string templateName = ScreenEntry{name, {}}.ObjectName();
    return {name,
            [=](Driver& game) {
                // The model is changed first so that the popup finds it ready when shown. The
                // function holds copies, except for the text behind messageKey, which is a view
                // and must outlive the entry, as a literal does.
                if (change) change(game.Model());
                GameView::View().PopUpContainerView->ShowPopup(templateName, {}, messageKey);
            },
            1.5};
}

ScreenEntry tab(const std::string& name, Event<> request, const Change& change = {}) {
    return {name, [=](Driver& game) {
                if (change) change(game.Model());
                Broadcast(ShopEvents::SHOP_OPEN);
                // One frame between the two events lets the shop open before it is asked for a
                // page.
                game.Frame();
                Broadcast(request);
            }};
}

// The same page, scrolled so far.
ScreenEntry scrolled(const ScreenEntry& page, float offset) {
    return {fmt::format("{}.at{}", page.Name, offset), [=](Driver& game) {
                // Goes through the page's own entry, so whatever change came with it is made too.
                // The short wait comes before the lookup because the page's object has to exist
                // before a scroll view can be sought inside it.
                page.Open(game);
                game.Wait(0.1);
                game.Find(page.ObjectName())->Object->GetInChildren<ScrollView>()->SetOffset(offset);
            }};
}

Change atStep(TutorialSteps step) {
    return [step](GameModel& model) { model.CurrentTutorialStep = step; };
}

Change withPet(int animalId) {
    return [animalId](GameModel& model) {
        model.CurrentAnimalIdToLevelUp = animalId;
        model.CurrentHardCurrencyCost = 1250;
    };
}

// Three rows of the task table from `first` on, all under way.
Change withTasks(std::size_t first) {
    return [first](GameModel& model) {
        // The row wraps round the end of the table: started at row 6 of 7, three tasks would take
        // rows 6, 0 and 1.
        for (std::size_t row = first; DailyTask & task : model.DailyTasks) {
            const DailyTasksTableData& kind = model.DailyTasksTable[row++ % model.DailyTasksTable.size()];
            // Replaces the whole task, which clears what an earlier entry left in it. This comes
            // before Type() is asked, so that the answer belongs to the new kind.
            task = {kind.TaskTypeId, 1, 0, UNICORN, {}, kind.LocalizationKey};
            const bool isWealth = task.Type() == DailyTaskType::GetSoftCurrency;
            // Coin goals get fixed sums, and the other goals take the table's maximum. Both are
            // about half done: a maximum of 10 would show 5 of 10.
            task.ValueToComplete = isWealth ? 888e15 : kind.MaxValue;
            task.ValueCurrent = isWealth ? 456e15 : kind.MaxValue / 2;
        }
    };
}

void addDailyPopups(ScreenTable& table, const GameModel& model) {
    table.push_back(popup("DailyRewardsPopup"));
    table.push_back(popup("DailyRewardsPopup.claimed", [](GameModel& m) {
        m.IsCurrentDailyRewardClaimed = true;
        // Stamped with the present uptime, so the claim counts as just made.
        m.LastTimeDailyRewardClaimed = Engine::Get().Host().Uptime.Now();
    }));
    table.push_back(popup("DailyRewardsOfferPopup"));
    table.push_back(popup("DailyTasksPopup", [](GameModel& m) {
        withTasks(0)(m);
        m.DailyTasks[1].IsCompleted = true;
        // The three tasks now show three states: under way, completed, and an empty one that has
        // nothing but a refresh time.
        m.DailyTasks[2] = {.RefreshTime = m.LastTimeStamp};
    }));
    // Steps by the number of tasks on show, so that together the entries cover the whole table;
    // the last one may wrap back to its first rows.
    for (std::size_t row = 0; row < model.DailyTasksTable.size(); row += model.DailyTasks.size())
        table.push_back(popup(fmt::format("DailyTasksPopup.row{}", row), withTasks(row)));
}

void addOfferPopups(ScreenTable& table) {
    // Offers numbered below hot_offer_pet share one template and differ by id, while the pet offer
    // has a template of its own.
    for (int id = 0; id < static_cast<int>(HotOffers::hot_offer_pet); ++id)
        table.push_back(
            popup(fmt::format("HotOfferPopup.{}", id), [id](GameModel& m) { m.CurrentHotOffer = id; }));
    table.push_back(popup("HotOfferPetPopup", [](GameModel& m) {
        m.CurrentHotOffer = static_cast<int>(HotOffers::hot_offer_pet);
    }));
    table.push_back(popup("SubscriptionPopup"));
    table.push_back(popup("SubscriptionPopup.first", [](GameModel& m) { m.NumApplicationLaunches = 1; }));
}

void buyPackWithPet(Driver& game) {
    tab("LotteryPage", ShopEvents::ENTER_LOTTERY).Open(game);
    game.Wait(1);
    // No crystals are set here, so the game must already hold the price of this offer.
    game.Tap("PackageOffer_1/Submit");
    game.Wait(2.5);
}

void turnAllCards(Driver& game) {
    buyPackWithPet(game);
    for (const char* card : {"Package_0", "Package_1", "Package_2"}) {
        game.Tap(card);
        game.Wait(2);
        // A turned animal card can bring up a popup that hides the package, and the next card
        // cannot be tapped until it is gone. The second that follows gives the package time to
        // return.
        GameView::View().RemoveAllPopups();
        game.Wait(1);
    }
}

void readAllDescriptions(Driver& game) {
    tab("WikiPage", ShopEvents::ENTER_WIKI, [](GameModel& model) {
        // One more card for each animal, so that none is left at zero and undiscovered.
        for (AnimalsSettingsData& animal : model.AnimalsSettings) ++animal.NumCards;
    }).Open(game);
    game.Wait(1);
    for (const auto& card :
         game.Find("WikiPage")->Object->GetInChildren<ScrollView>()->Content().GetChildren())
        card->Find("Info")->Get<Button>()->OnClick.Invoke();
}

}  // namespace

ScreenTable PopupScreens(Driver& game) {
    // The first entry takes Open out of a finished popup entry to give it 4 seconds in place of
    // the usual 1.5. Values that hang on the game are read at opening: BuyMoreCrystalsPopup asks
    // 900 crystals more than the balance of that moment, so 100 held would mean a cost of 1000.
    ScreenTable table{
        {"AnimalLevelUpPopup", popup("AnimalLevelUpPopup", withPet(3)).Open, 4},
        popup("BuyMoreCrystalsPopup", [](GameModel& m) { m.CurrentHardCurrencyCost = m.HardValue() + 900; }),
        popup("DailyDoublePopup", [](GameModel& m) { m.LastTimeAway = TimeSpan::FromSeconds(14 * HOUR); }),
        popup("FBConnectPopUp"),
        popup("FBConnectPopUp.again", [](GameModel& m) { m.IsFacebookLoginRewarded = true; }),
        popup("IdleIncomeHintPopup"),
        popup("IdleIncomeHintPopup.all",
              [](GameModel& m) {
                  m.IsSubscriptionActive = true;
                  m.HotOffers[static_cast<int>(HotOffers::hot_offer_idle)].IsUsed = true;
              }),
        popup("InviteFriendsPopup", [](GameModel& m) { m.FriendsInvitedNum = 12; }),
        popup("InviteFriendsPopup.doubled",
              [](GameModel& m) {
                  // The same 12 friends as in the entry before, so the doubling is what sets the
                  // two apart.
                  m.FriendsInvitedNum = 12;
                  m.IsFriendsBoostModifier = true;
              }),
        popup("LTBStartPopUp.free", atStep(TutorialSteps::LongTimeBonus)),
        popup("LocalOrCloudPopup",
              [&game](GameModel& m) {
                  // The cloud copy is taken from the running game and then moved far ahead, so the
                  // two sides show different figures: level 5 would face level 105. The function
                  // refers to the game, which must outlive the table.
                  GameState copy = game.State();
                  copy.PlayerLevel += 100;
                  copy.TotalTimePlayed *= 9;
                  m.CloudGameState = std::make_shared<GameState>(copy);
              }),
        popup("MouseRewardPopup", [](GameModel& m) { m.Mouse.QuickCurrentRewardValue = 456e15; }),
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
    // These make no change to the model, so they show whatever state the entries opened before
    // them have left.
    for (const char* name : {"AboutUsPopup",
                             "CloudSaveUnreadablePopup",
                             "ExitPopUp",
                             "FreeCristalsPopup",
                             "GiveFeedbackPopup",
                             "IcomeDoubledPopup",
                             "LTBExtendPopUp",
                             "LTBNotifyPopUp",
                             "LTBStartPopUp",
                             "LanguagePopup",
                             "NoInternetPopUp",
                             "NothingToRestorePopup",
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
    // The animals are listed from the model as it is now, one entry per id, while withPet chooses
    // the animal when its entry is opened.
    for (const AnimalsSettingsData& animal : game.Model().AnimalsSettings)
        table.push_back(popup(fmt::format("NewAnimalPopup.{}", animal.Id), withPet(animal.Id)));
    addDailyPopups(table, game.Model());
    addOfferPopups(table);

    // Last, since it starts a new run.
    table.push_back(popup("ResetBonusPopup", withTasks(0)));
    // Applies to the entry just added, so nothing may be pushed between the two lines.
    table.back().SettlingSeconds = 1;
    return table;
}

ScreenTable ShopScreens(Driver& game) {
    using namespace ShopEvents;
    // These three are kept by name because each is listed twice below, as it opens and scrolled.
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
        tab("SettingsPage.signed_in", ENTER_SETTINGS,
            [&game](GameModel&) {
                // The player's answer has to be set before the login asks for it. As a tab's
                // change runs before the shop opens, the login has had five seconds and its popups
                // are cleared by the time the page is requested.
                game.Sandbox().Social.Choice = PlayerChoice::Accept;
                Broadcast(GameEvents::LOGIN_FACEBOOK);
                game.Wait(5);
                GameView::View().RemoveAllPopups();
            }),
        // The rest have no ads.
        {"ItemList.crystals.no_ad",
         [crystals](Driver& game) {
             // This entry does not undo the setting, so the ones opened after it inherit it.
             // TimeSkipPopup.no_ad makes no such call itself and depends on coming later.
             game.Sandbox().ServeAdsOnlyFrom(AdNetwork::None);
             crystals.Open(game);
         }},
        popup("TimeSkipPopup.no_ad", [](GameModel& m) { m.IsTimeRewindRewardedActive = true; }),
        {"DescriptionSide", readAllDescriptions},
        {"GachaPopup.turned", turnAllCards},
        {"GachaPopup", buyPackWithPet},  // last, since there is no leaving it
    };
}
