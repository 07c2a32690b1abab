/*
 * Opens the book of animals and checks which cards offer a level, what it costs and when a
 * description turns back. Cards are prepared through the model before the book opens, then read
 * and tapped on screen.
 */
#include "play/shop_test.h"

class EncyclopediaTest : public ShopTest {
protected:
    void OpenBook() {
        Tap("WikiBook");
        // Sees and TapOver do not wait, so the book gets time to open here.
        Wait(0.5);
    }
};

TEST_F(EncyclopediaTest, OnlyAnAnimalThatWasMetAndCanStillGrowIsForSale) {
    // Three cases side by side: animal 0 can grow, animal 1 was never met, and animal 2 is met but
    // has the cards of the last level.
    AnimalsSettingsData& bunny = Model().AnimalsSettings[2];
    bunny.IsActivated = true;
    bunny.NumCards = Model().GachaBonusSettings.back().CardsNumber;
    OpenBook();
    EXPECT_TRUE(Sees("WikiCard_0/LevelUp") && Sees("WikiCard_2/Info"));
    EXPECT_FALSE(Sees("WikiCard_1/LevelUp") || Sees("WikiCard_1/Info") || Sees("WikiCard_2/LevelUp"));
    EXPECT_EQ(TextOf("WikiCard_1/Name"), "???");

    TapOver("WikiCard_1");
    TapOver("WikiCard_2");
    EXPECT_FALSE(SeesSoon("WikiLevelUpPopup", 0.5));
}

TEST_F(EncyclopediaTest, ALevelCostsItsMissingCardsAndIsRefusedWithoutTheCrystals) {
    // Exactly the first price, so the purchase leaves 0 and the next level, at 90, is refused.
    Model().SetHardValue(60);
    OpenBook();
    EXPECT_EQ(TextOf("WikiCard_0/Price"), "60");
    Tap("WikiCard_0");
    ASSERT_TRUE(SeesSoon("WikiLevelUpPopup"));
    EXPECT_EQ(TextOf("WikiLevelUpPopup/Bonus"), "+25%");
    Tap("WikiLevelUpPopup/Submit");
    Tap("AnimalLevelUpPopup/Submit");
    Wait(0.5);
    EXPECT_EQ(Model().HardValue(), 0);
    EXPECT_EQ(TextOf("WikiCard_0/Level"), "Lvl 2");
    EXPECT_EQ(TextOf("WikiCard_0/Price"), "90");

    Tap("WikiCard_0/LevelUp");
    Tap("WikiLevelUpPopup/Submit");
    EXPECT_TRUE(SeesSoon("BuyMoreCrystalsPopup"));
    EXPECT_EQ(Model().AnimalsSettings[0].GetLevel(Model().GachaBonusSettings), 2);
}

TEST_F(EncyclopediaTest, ADescriptionTurnsBackAtATapOrSevenSecondsAfterItWasLastAskedFor) {
    OpenBook();
    Tap("WikiCard_0/Info");
    // The second request comes 3 seconds after the first. At 6.5 seconds more, a timer left from
    // the first would have run out already; the new one ends between 6.5 and 7.7.
    Wait(3);
    Tap("WikiCard_0");
    Tap("WikiCard_0/Info");
    Wait(6.5);
    EXPECT_TRUE(Sees("WikiCard_0/Description"));
    Wait(1.2);
    EXPECT_TRUE(Sees("WikiCard_0/Front"));
    EXPECT_FALSE(Sees("WikiCard_0/Description") || Sees("WikiLevelUpPopup"));
}
