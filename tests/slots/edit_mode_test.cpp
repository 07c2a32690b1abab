/*
 * Buys units in edit mode by tap, sweep and hold, and checks prices, buttons and the level bar
 * against the coins at hand. Open sets the coins before it enters the mode, and with a flat price
 * of 10 the number of units bought follows from the coins spent. The last tests check that the
 * switch and the HUD keep in step with the mode when a press is muted or a popup intervenes.
 */
#include "core/events/game_events.h"
#include "core/events/shop_events.h"
#include "engine/widgets/image.h"
#include "shell/widgets/switch.h"
#include "slots/board_test.h"
#include "slots/edit/edit_slot_view.h"

// Every unit costs 10 coins, and the milestones are at 20 and 40.
class EditModeTest : public BoardTest {
protected:
    void Open(double coins) {
        Model().SetSoftCurrency(coins);
        Tap("EditButton");
        Wait(1);
    }

    Vec2 BuyButton(int id) { return Find("EditSlot_" + std::to_string(id)).value().Area.Centre(); }
    int Units(int id) { return Model().Slots[id].NumUnits; }
};

TEST_F(EditModeTest, ATapBuysOnceASweepBuysEverywhereAndAHoldBuysUntilTheCoinsRunOut) {
    Open(305);
    EXPECT_TRUE(Sees("EditModeHint"));
    Tap("EditSlot_0");
    EXPECT_EQ(Units(0), 2);

    Swipe(BuyButton(0), BuyButton(2));
    EXPECT_EQ((std::array{Units(0), Units(1), Units(2)}), (std::array{3, 2, 2}));

    // A hold buys one unit at once, then pauses before it repeats: still one after 0.35 s, but at
    // least five more 0.3 s later.
    Down(BuyButton(1));
    Wait(0.35);
    EXPECT_EQ(Units(1), 3);
    Wait(0.3);
    Up();
    const int held = Units(1);
    EXPECT_GE(held, 8);
    Wait(1);
    EXPECT_EQ(Units(1), held);

    Down(BuyButton(1));
    Wait(2);
    Up();
    // From one unit each, the slots now have 3, 28 and 2: 30 bought for 300 of the 305 coins.
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(TextOf("SlotOverlay_1/Units"), "28");
    EXPECT_FALSE(CanTap("EditSlot_2")) << "every panel hears of a purchase";

    Tap("EditButton");
    EXPECT_FALSE(Sees("EditModeHint"));
}

TEST_F(EditModeTest, EachFingerHoldsAButtonOfItsOwn) {
    Open(1e4);
    // The id serves as both finger and slot. Both touches arrive in one frame, so the two counts
    // must keep equal until a finger lifts.
    for (const int id : {0, 1}) Touch(HostEvent::Kind::TouchDown, id, BuyButton(id));
    Wait(0.6);
    const int held = Units(0);
    EXPECT_GT(held, 2);
    EXPECT_EQ(Units(1), held);

    Touch(HostEvent::Kind::TouchUp, 0, BuyButton(0));
    Wait(0.3);
    EXPECT_EQ(Units(0), held);
    EXPECT_GT(Units(1), held + 5);
}

TEST_F(EditModeTest, TheSelectorCyclesAndThePriceFollows) {
    Open(75);
    // With 75 coins ten units at 100 are out of reach, while MAX takes seven for 70. The fourth
    // row shows that the selector wraps round.
    const struct {
        const char *Label, *Price;
        bool CanBuy;
    } modes[] = {{"1", "10", true}, {"10", "100", false}, {"MAX", "70", true}, {"1", "10", true}};
    for (const auto& [label, price, canBuy] : modes) {
        EXPECT_EQ(TextOf("Multiplier"), label);
        EXPECT_EQ(TextOf("EditSlot_0"), price);
        EXPECT_EQ(CanTap("EditSlot_0"), canBuy) << label;
        Tap("EditMultiplierButton");
    }
}

TEST_F(EditModeTest, MaxShowsThePriceOfWhatItBuysAndIsOffPastTheLastMilestone) {
    // MAX stops at the next milestone: from 17 units it buys 3 for 30, though 100 coins would pay
    // for 10. The bar runs between milestones, so 17 / 20 = 0.85 and (30 - 20) / 20 = 0.5. With
    // too few coins for one unit, the price of one is shown.
    const struct {
        int Units;
        double Coins;
        const char* Price;
        float Bar;
        int Buys;
    } cases[] = {
        {17, 100, "30", 0.85F, 3}, {20, 25, "20", 0, 2}, {30, 5, "10", 0.5F, 0}, {40, 999, "MAX", 1, 0}};
    Broadcast(SlotEvents::EDIT_MULTIPLIER_CHANGED, EditMultiplierMode::max);
    for (const auto& [units, coins, price, bar, buys] : cases) {
        SCOPED_TRACE(units);
        Model().Slots[0].NumUnits = units;
        Open(coins);
        EXPECT_EQ(TextOf("EditSlot_0"), price);
        EXPECT_FLOAT_EQ(Slot(0).EditView->SlotLevelProgress->FillAmount, bar);
        EXPECT_EQ(CanTap("EditSlot_0"), buys > 0);
        TapOver("EditSlot_0");
        EXPECT_EQ(Units(0), units + buys);
        Tap("EditButton");
        Wait(1);
    }
}

TEST_F(EditModeTest, TheSwitchFollowsTheModeThroughAMutedPress) {
    Tap("ShopButton");  // mutes the HUD
    Broadcast(ShopEvents::SHOP_CLOSE);
    Wait(0.25);
    Tap("EditButton");
    EXPECT_FALSE(Model().IsEditModeActive);
    EXPECT_FALSE(View().EditButton->IsOn());

    // Here the mode changes without a press, and the switch must turn with it.
    Broadcast(GameEvents::EDIT_MODE_OPEN);
    Frame();
    EXPECT_TRUE(View().EditButton->IsOn());
}

TEST_F(EditModeTest, APopupOverEditModeGivesTheLevelBarBack) {
    Open(0);
    Tap("ResetCurrency");
    Tap("ResetHintPopup/Close");
    EXPECT_TRUE(SeesSoon("PlayerLevel"));
}
