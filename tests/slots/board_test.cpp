/*
 * Plays the slot board through touches, events and direct changes to the model, and checks what
 * shows and how many coins come in. Production is too slow to count, so a sum such as 111 tells
 * which slots have paid. The view takes up a change to the model when frames run, hence the waits
 * between a change and its check. Several tests put a popup, the shop or a hidden board over
 * something in progress, because collecting, package drops and departures must come through that
 * neither lost nor counted twice.
 */
#include "slots/board_test.h"

#include <algorithm>
#include <functional>

#include "core/events/gacha_events.h"
#include "core/events/game_events.h"
#include "core/events/shop_events.h"
#include "engine/widgets/image.h"
#include "slots/board/active_slot_view.h"
#include "slots/ingame/active_slot_ingame_view.h"

namespace {

// The first letters of the looks that show.
std::string Shown(const SlotView::Looks& looks) {
    // The letters follow the order of the list below, not that of appearance: a slot showing both
    // its locked and its edit look reads "LE".
    std::string letters;
    for (const GameObject* look : {looks.Active, looks.Locked, looks.Unlocked, looks.Edit}) {
        if (look->IsActiveInHierarchy()) letters += look->Name.front();
    }
    return letters;
}

}  // namespace

TEST_F(BoardTest, EachModeShowsItsLooks) {
    // Exactly the price of slot 3, so that it counts as affordable while slot 4 stays locked.
    Model().SetSoftCurrency(Model().Slots[3].ActivationCost);
    Model().ShortTermBonusDuration = 100;
    const struct {
        // Null stands for the plain board. It comes first and again last, to show that the modes
        // leave nothing behind.
        bool TransientState::*Mode;
        std::string Looks;  // overlay/world of an active, an affordable and a locked slot
    } cases[] = {{nullptr, "A/A U/U L/L "},
                 {&GameModel::IsEditModeActive, "E/LE L/L L/L "},
                 {&GameModel::IsShortTermBonusActive, "A/A /L L/L "},
                 {&GameModel::IsResetSlotsModeActive, "A/A /L /L "},
                 {&GameModel::IsShopActive, "/L /L /L "},
                 {nullptr, "A/A U/U L/L "}};
    for (const auto& [mode, expected] : cases) {
        if (mode) Model().*mode = true;
        Wait(0.1);
        std::string looks;
        for (const int id : {0, 3, 4}) looks += Shown(Slot(id).Overlay) + "/" + Shown(Slot(id).Ingame) + " ";
        EXPECT_EQ(looks, expected);
        // Taken back before the next case, or two modes would be on at once.
        if (mode) Model().*mode = false;
    }
}

TEST_F(BoardTest, AnAffordableSlotIsFilledByTouchAndKeepsItsAnimal) {
    Tap(PlaceOf(3));
    EXPECT_FALSE(Model().IsPopupDisplayed) << "the slot is still locked";

    // The exact price, so that filling the slot must leave 0 coins.
    Model().SetSoftCurrency(Model().Slots[3].ActivationCost);
    Wait(0.5);
    TapOver("SlotOverlay_3/ActivationCost");
    Tap("Animal_3");
    EXPECT_TRUE(SeesSoon("SlotIngame_3/unit_prefab_3"));
    EXPECT_EQ(Coins(), 0);

    Quit();
    Restart();
    // Slot looks the view up anew at each call, so this is the board of the restarted game and the
    // animal has been put there again from the save.
    EXPECT_NE(Slot(3).IngameGO->Find("unit_prefab_3"), nullptr);
}

TEST_F(BoardTest, AFingerCollectsEachAnimalOnceForEveryTimeItComesOntoIt) {
    const auto refill = [this] {
        // Slots 0, 1 and 2 hold 1, 10 and 100, so the digits of a sum tell which of them paid and
        // how often.
        for (int id = 0; id < ANIMALS; ++id) Model().Slots[id].SoftValue = std::pow(10, id);
    };
    refill();
    Swipe(PlaceOf(0), PlaceOf(2));
    EXPECT_EQ(Coins(), 111);
    EXPECT_TRUE(Sees("PoppedCoin"));
    EXPECT_TRUE(Sees("SoftCurrency/Flying"));
    EXPECT_FALSE(Sees("SoftValue"));

    refill();
    Down(PlaceOf(2));
    EXPECT_EQ(Coins(), 211) << "lifted and put down again";
    // Slot 2 has 100 to give again under the resting finger, yet resting is no new arrival.
    refill();
    Wait(2);
    EXPECT_EQ(Coins(), 211) << "held still";
    EXPECT_FALSE(Sees("PoppedCoin") || Sees("Flying"));
    // The last refill is still uncollected, so the return to slot 2 takes the coins from 211 to
    // 311.
    Move(PlaceOf(8));
    Move(PlaceOf(2));
    EXPECT_EQ(Coins(), 311) << "moved off and back";
    Up();
}

TEST_F(BoardTest, AFingerHeldWhileAPopupOrTheShopComesAndGoesCollectsOnce) {
    const std::function<void()> openers[] = {[] { View().ShowAboutUsPopup(); },
                                             [] { Broadcast(ShopEvents::SHOP_OPEN); }};
    for (const auto& open : openers) {
        Model().Slots[2].SoftValue = 100;
        const double before = Coins();
        Down(PlaceOf(2));
        // Touching down has emptied the slot. Filled again, it would pay a second 100 if the
        // cover's coming or going passed for a new touch.
        Model().Slots[2].SoftValue = 100;
        open();
        Wait(1);
        Back();
        Wait(1);
        EXPECT_EQ(Coins() - before, 100) << "held all along";
        EXPECT_FALSE(Model().IsPopupDisplayed);

        open();
        Wait(1);
        // The finger leaves while the board is covered. If the board missed that, it would take
        // the next touch for the old one and pay nothing.
        Up();
        Back();
        Model().Slots[2].SoftValue = 100;
        Down(PlaceOf(2));
        EXPECT_EQ(Coins() - before, 200) << "lifted under it and put down again";
        Up();
        Wait(1);
    }
}

TEST_F(BoardTest, FiveFingersCollectAtOnceUnlessAnEarlierOneRestsOnAnEmptySlot) {
    using enum HostEvent::Kind;
    const auto coinsFrom = [this](const std::vector<int>& slotsTouched) {
        for (int id = 0; id < ANIMALS; ++id) Model().Slots[id].SoftValue = std::pow(10, id);
        const double before = Coins();
        for (const HostEvent::Kind what : {TouchDown, TouchUp}) {
            // Fingers are numbered from 0 by their place in the list. No frame runs inside this
            // loop, so they come down together, and in the second round lift together.
            for (int finger = 0; const int id : slotsTouched) Touch(what, finger++, PlaceOf(id));
            Wait(0.1);
        }
        return Coins() - before;
    };
    EXPECT_EQ(coinsFrom({0, 1, 2}), 111);
    // The first finger empties slot 1, which leaves nothing for the second: 10, not 20.
    EXPECT_EQ(coinsFrom({1, 1}), 10);
    // The fifth finger takes 1 from slot 0. Were the sixth counted, slot 1 would make it 11.
    EXPECT_EQ(coinsFrom({8, 7, 6, 5, 0, 1}), 1) << "the sixth finger counts for nothing";

    // Costing nothing, the empty slot 3 can be filled at once. A finger on it holds back the later
    // one: slot 0 pays its 1, but the 100 in slot 2 stays there.
    Model().Slots[3].ActivationCost = 0;
    Wait(0.1);
    EXPECT_EQ(coinsFrom({0, 3, 2}), 1);
}

TEST_F(BoardTest, StrokingChargesAnAnimalAndSaysSoOnce) {
    // The message below shows 2.5, twice this figure.
    Model().AdditionalChargeMultiplier = 1.25F;
    Tap(PlaceOf(0));
    EXPECT_TRUE(SeesSoon("ChargeDial"));
    for (int touch = 0; touch < 5; ++touch) Tap(PlaceOf(0));
    Wait(0.3);
    EXPECT_EQ(TextOf("ChargedMessage"), "Turbo x2.5!");
    Back();
    Tap("ExitPopUp/Close");
    EXPECT_FALSE(SeesSoon("ChargedMessage", 0.3)) << "not again after a popup";

    // The animal is still charged here, as the dial shows, so a further stroke must not announce
    // it again.
    Wait(2);
    Tap(PlaceOf(0));
    Wait(0.3);
    EXPECT_FALSE(Sees("ChargedMessage"));
    EXPECT_TRUE(IsGoneSoon("ChargeDial", 20));
}

TEST_F(BoardTest, OnlyAQuickAutomatedSlotShowsTheSpinner) {
    const struct {
        // The limit of 0.3 is itself too slow for the spinner. Spinner and bar take turns: where
        // one shows, the other must not.
        double Cycle;
        bool IsAutomated, Spins;
    } cases[] = {{0.29, true, true}, {0.3, true, false}, {0.29, false, false}};
    for (const auto& [cycle, isAutomated, spins] : cases) {
        Model().Slots[0].ProductionTime = cycle;
        Model().Slots[0].IsAutomated = isAutomated;
        Frame();
        EXPECT_EQ(Sees("SlotOverlay_0/Spinner"), spins) << cycle;
        EXPECT_EQ(Sees("SlotOverlay_0/Bar"), !spins) << cycle;
    }
}

// The spinner is a badge beside the bar's place, over neither the bar nor the figure below it.
TEST_F(BoardTest, TheSpinnerStandsClearOfTheBarAndTheIncomeAtEveryShape) {
    SlotModel& slot = Model().Slots[0];
    slot.IsAutomated = true;
    // A slot with nothing to collect shows no figure, and the spinner could not be compared with
    // it.
    slot.SoftValue = 1e6;
    for (const PixelSize size : {PixelSize{1200, 900}, {1728, 800}, {1600, 900}}) {
        Resize(size);
        // The bar and the spinner are never on screen together. A slow cycle brings up the bar so
        // that its area can be noted, then a quick one puts the spinner in its stead.
        slot.ProductionTime = 1e6;
        Wait(1);  // the board settles into the new shape
        const auto bar = Find("SlotOverlay_0/Bar");
        ASSERT_TRUE(bar) << size.Width;
        slot.ProductionTime = 0.1;
        Wait(0.1);
        const auto spinner = Find("SlotOverlay_0/Spinner");
        const auto income = Find("SlotOverlay_0/SoftValue");
        // An empty area overlaps nothing and would pass the checks below without proving a thing.
        ASSERT_TRUE(spinner && income && !spinner->Area.IsEmpty()) << size.Width;
        EXPECT_TRUE(spinner->Area.Intersection(bar->Area).IsEmpty()) << size.Width;
        EXPECT_TRUE(spinner->Area.Intersection(income->Area).IsEmpty()) << size.Width;
    }
}

TEST_F(BoardTest, TheBaseFollowsCardsGainedWhileTheBoardWasHidden) {
    const Image& base = *Slot(0).IngameActiveView->Base;
    EXPECT_EQ(base.PictureName(), "base_wood");
    View().HideUI();
    // Jumps to the top rung of the ladder with no event sent, so the board has to look at the
    // cards again when it is shown.
    Model().AnimalsSettings[0].NumCards = Model().GachaBonusSettings.back().CardsNumber;
    View().ShowUI();
    Frame();
    EXPECT_EQ(base.PictureName(), "base_super_pillow");
}

TEST_F(BoardTest, ADroppedPackageIsGrantedOnceWhateverHidesItAndWhenever) {
    // A reference to a running count. The loop copies it into a plain int before each drop to have
    // something to compare with.
    const int& granted = Count(GachaEvents::ADD_GACHA_PACKAGE);
    // One event both opens and closes edit mode, so it serves to hide and to show.
    const auto toggleEditMode = [] { Broadcast(GameEvents::EDIT_MODE_OPEN); };
    const struct {
        const char* Name;
        std::function<void()> Hide, Show;
    } covers[] = {
        {"nothing", [] {}, [] {}},
        {"edit mode", toggleEditMode, toggleEditMode},
        {"shop", [] { Broadcast(ShopEvents::SHOP_OPEN); }, [] { Broadcast(ShopEvents::SHOP_CLOSE); }},
        {"popup", [] { View().ShowExitPopup(); }, [] { View().RemoveAllPopups(); }}};
    for (const auto& [name, hide, show] : covers) {
        for (const double seconds : {1.0, 2.2, 2.8}) {  // waiting, flying, arrived
            const int before = granted;
            Slot(0).ActiveView->PlayPackageAnimation();
            Wait(seconds);
            hide();
            Wait(0.1);
            show();
            // Long enough for a late grant to arrive, and for a wrongly repeated one to be
            // noticed.
            Wait(3);
            EXPECT_EQ(granted, before + 1) << name << " after " << seconds;
            EXPECT_FALSE(Sees("DroppedPackage")) << name << " after " << seconds;
        }
    }
}

TEST_F(BoardTest, NoPackageIsLostToAnotherDropOrAHiddenBoardOrAQuit) {
    const int before = Model().GachaPackages;
    // Slot 0 drops its second package while the first is still on its way. Both must count, with
    // slot 1 making three.
    for (const int id : {0, 0, 1}) Slot(id).ActiveView->PlayPackageAnimation();
    Wait(4);
    EXPECT_EQ(Model().GachaPackages, before + 3);
    EXPECT_FALSE(Sees("DroppedPackage"));

    View().HideUI();
    // Dropped where nobody can see it, this package still counts as the fourth.
    Slot(0).ActiveView->PlayPackageAnimation();
    View().ShowUI();
    Frame();
    Slot(0).ActiveView->PlayPackageAnimation();
    // The fifth package has had no time to land, so it has to be granted on the way out and be in
    // the save: 3 + 2 = 5.
    Quit();
    Restart();
    EXPECT_EQ(Model().GachaPackages, before + 5);
}

TEST_F(BoardTest, APopupDuringTheDepartureBringsBackTheAnimalsThatHaveNotLeft) {
    Model().IsResetSlotsModeActive = Model().IsResetReady = true;
    Tap(PlaceOf(0));
    Wait(0.6);
    EXPECT_TRUE(Model().Slots[0].IsReset);

    Tap(PlaceOf(1));  // caught in mid-air
    // Slot 0 has finished leaving and slot 1 has not. The popup must keep the first reset and undo
    // the second.
    View().ShowExitPopup();
    Wait(1);
    View().RemoveAllPopups();
    Wait(1);
    EXPECT_EQ(Shown(Slot(0).Ingame), "L");
    EXPECT_TRUE(Sees("unit_prefab_1") && Sees("unit_prefab_2"));

    // The interrupted departure can be started afresh, and this time it runs to its end.
    Tap(PlaceOf(1));
    Wait(0.6);
    EXPECT_TRUE(Model().Slots[1].IsReset);
}
