/*
 * Plays through the daily reward calendar by tapping its buttons and checks what the model holds
 * afterwards. Some tests instead call ResolveDailyReward or broadcast the offer's event, to look
 * at the choice of animal and the payment without the popups. The calendar has 24 cells, and the
 * last one holds an offer that can be bought on any day. Time passes through Away for long
 * absences and Wait while the game runs; claiming opens the way to the next cell only once
 * midnight has gone by.
 */
#include "core/events/daily_rewards_events.h"
#include "features/daily_rewards/daily_reward_calendar.h"
#include "play/daily_test.h"

class DailyRewardsTest : public DailyTest {
protected:
    static std::string Cell(int index) { return "DailyReward_" + std::to_string(index); }
    // Uses at(), so a wrong id throws instead of reading past the end.
    AnimalsSettingsData& Animal(int id) { return Model().AnimalsSettings.at(id); }
    int CardsOfLevel(int level) { return Model().GachaBonusSettings.at(level).CardsNumber; }

    void OpenCalendar() {
        Tap("DailyRewardsButton");
        // Gives the popup time to open before anything in it is tapped.
        Wait(0.4);
    }

    // Puts the given row in the first cell and claims it. It needs the calendar to be on its first
    // day, and it can be repeated because clearing the flag offers the same cell again. Closing
    // the popup frees the button for the next call.
    void ClaimAsToday(const DailyRewardsTableData& row) {
        Model().DailyRewardTable[0] = row;
        Model().IsCurrentDailyRewardClaimed = false;
        OpenCalendar();
        Tap(Cell(0));
        Tap("DailyRewardsPopup/Close");
    }
};

TEST_F(DailyRewardsTest, TwentyFiveDaysAreClaimedAndTheCalendarStartsAgain) {
    const double crystalsBefore = Model().HardValue();
    double crystalsDue = 0;
    for (int day = 0; day < 25; ++day) {
        SCOPED_TRACE(day);
        // Day 24 comes back to cell 0, where the calendar must look unclaimed again.
        const int cell = day % 24;
        ASSERT_EQ(Model().CurrentDailyReward, cell);
        EXPECT_TRUE(SeesSoon("DailyRewardsButton/Badge"));
        OpenCalendar();
        EXPECT_FALSE(Sees(Cell(cell) + "/Claimed"));
        EXPECT_EQ(Sees(Cell(0) + "/Claimed"), cell > 0);
        // The cell before today's must be closed. At cell 0 that would be cell 23, whose offer may
        // be tapped, so this case is left out.
        EXPECT_FALSE(CanTap(Cell((cell + 23) % 24)) && cell > 0);

        // Added up before the claim, from the row that is about to be paid.
        crystalsDue += Model().DailyRewardTable[cell].HardCurrency;
        // Takes turns between the cell and the button, as both must claim.
        Tap(day % 2 == 0 ? Cell(cell) : "DailyRewardsPopup/Submit");
        // Stops the test here, since an unclaimed day would put each later one out of step.
        ASSERT_TRUE(Model().IsCurrentDailyRewardClaimed);
        // A negative id means that the row gives no animal.
        if (Model().DailyRewardTable[cell].GiftAnimalId >= 0) {
            EXPECT_TRUE(SeesSoon("NewAnimalPopup"));
            EXPECT_EQ(Model().CurrentAnimalIdToLevelUp, Model().DailyRewardTable[cell].GiftAnimalId);
        }
        ClosePopups();
        Away((day == 3 ? 7 : 1) * 24 * HOUR);  // a week off loses nothing
        ClosePopups();
    }
    EXPECT_EQ(Model().HardValue(), crystalsBefore + crystalsDue);
    EXPECT_EQ(Model().GachaPackages, 16);
    EXPECT_GT(Model().PermanentBonusMultiplier, 1);
    EXPECT_NE(Model().DailyRewardsAnimals.GetAnimalId(5), Model().DailyRewardTable[5].GiftAnimalId)
        << "the gift is owned now, so its cell has chosen again";
}

TEST_F(DailyRewardsTest, AClaimedDayPaysOnceAndCountsDownToMidnight) {
    OpenCalendar();
    Tap("DailyRewardsPopup/Submit");
    const double crystals = Model().HardValue();
    // None of these taps may pay: today's cell is claimed, tomorrow's is not open yet, and the
    // button has done its work.
    TapOver(Cell(0));
    TapOver(Cell(1));
    TapOver("DailyRewardsPopup/Submit");
    EXPECT_EQ(Model().HardValue(), crystals);
    // The test's day begins at noon, so just under twelve hours are left.
    EXPECT_TRUE(TextOf("CooldownTimer").starts_with("11h:59m")) << TextOf("CooldownTimer");

    // Comes back within a minute of midnight, so that the wait below crosses it with the calendar
    // open. The next cell must then open by itself.
    Away(12 * HOUR - 60);
    ClosePopups();
    EXPECT_FALSE(Sees("DailyRewardsButton/Badge"));
    OpenCalendar();
    EXPECT_FALSE(CanTap(Cell(1)));
    Wait(60);
    EXPECT_TRUE(CanTap(Cell(1)));
    EXPECT_FALSE(Sees("CooldownTimer"));
}

TEST_F(DailyRewardsTest, CoinsAndHeartsArePaidAsSharesOfWhatIsHeld) {
    struct Case {
        double Held;
        float Multiplier;
        double Coins, Hearts;
    };
    // Coins gain the multiplier times what is held, as in 10000 + 0.5 x 10000 = 15000. Hearts stay
    // as they are at 0.5 and 1 but go from 100 to 300 at 2. Holding just 1, both end at 4 where
    // the plain share would give 3.
    for (const Case& c :
         {Case{10000, 0.5F, 15000, 10000}, {100, 1, 200, 100}, {100, 2, 300, 300}, {1, 2, 4, 4}}) {
        SCOPED_TRACE(c.Multiplier);
        Model().SetSoftCurrency(c.Held);
        Model().SetResetValue(c.Held);
        ClaimAsToday({.ResetMultiplier = c.Multiplier, .SoftMultiplier = c.Multiplier, .GiftAnimalId = -1});
        EXPECT_DOUBLE_EQ(Model().SoftCurrency().ToDouble(), c.Coins);
        EXPECT_DOUBLE_EQ(Model().ResetValue().ToDouble(), c.Hearts);
    }
}

TEST_F(DailyRewardsTest, TheSaveOfATimeSkipDoesNotOfferItsCellAgain) {
    ClaimAsToday({.TimeRewind = 1, .GiftAnimalId = -1});
    // Brings the game back from its save, so the claim must be part of what was written when the
    // time skip was paid.
    Restart();
    EXPECT_TRUE(Model().IsCurrentDailyRewardClaimed);
}

TEST_F(DailyRewardsTest, AGiftAnimalReplacesItsRowUntilItIsOwned) {
    Model().DailyRewardTable[5] = {.HardCurrency = 9, .TimeRewind = 1, .AnimalCards = 5, .GiftAnimalId = 20};
    DailyRewardBonus bonus = ResolveDailyReward(Model(), 5);
    EXPECT_EQ(bonus.AnimalData, &Animal(20));
    // While animal 20 is not owned, the gift brings the cards of level 1 in place of the row's 5,
    // and the crystals are left out. The time skip is still paid.
    EXPECT_EQ(bonus.AnimalCards, CardsOfLevel(1));
    EXPECT_EQ(bonus.HardCurrency, 0);
    EXPECT_EQ(bonus.TimeRewind, 1);

    Animal(20).NumCards = CardsOfLevel(1);
    bonus = ResolveDailyReward(Model(), 5);
    // With the animal owned, the row pays its own 5 cards and 9 crystals.
    EXPECT_EQ(bonus.AnimalCards, 5);
    EXPECT_EQ(bonus.HardCurrency, 9);

    Animal(20).NumCards = Model().GachaBonusSettings.back().CardsNumber;
    bonus = ResolveDailyReward(Model(), 5);
    EXPECT_EQ(bonus.AnimalData, nullptr);
    // At the top number of cards the animal can take no more, so the 5 cards become 5 packages.
    EXPECT_EQ(bonus.Packages, 5);
}

TEST_F(DailyRewardsTest, CellsKeepTheirAnimalButTheOfferLooksForOneThatIsNeitherOwnedNorAGift) {
    // Of four weeks, the second takes the animal with the third fewest cards and the last the one with the
    // fewest, which the offer passes over while another day gives it away.
    EXPECT_EQ(ResolveDailyReward(Model(), 8).AnimalData, &Animal(11));
    EXPECT_EQ(ResolveDailyReward(Model(), 19).AnimalData, &Animal(9));
    EXPECT_EQ(ResolveDailyReward(Model(), 23).AnimalData, &Animal(10)) << "9 is the gift of day 6";

    Animal(10).NumCards = Animal(11).NumCards = 4;
    // Cell 8 stored its animal when first resolved, so owning that animal now changes nothing.
    EXPECT_EQ(ResolveDailyReward(Model(), 8).AnimalData, &Animal(11));
    EXPECT_TRUE(ResolveDailyReward(Model(), 23).AnimalOffer);
    // The offer does look again: 10 and 11 are owned by now, so it moves on to 12. Resolving the
    // cell also writes this id into the model.
    EXPECT_EQ(Model().DailyRewardOfferAnimalId, 12);

    for (AnimalsSettingsData& animal : Model().AnimalsSettings) animal.NumCards = 4;
    // With every animal owned there is none left to offer.
    EXPECT_FALSE(ResolveDailyReward(Model(), 23).AnimalOffer);
}

TEST_F(DailyRewardsTest, TheCalendarShowsAndPaysTheCloudCopyAfterATakeOver) {
    // Opened before the copy arrives, so anything the popup keeps from this state has to be
    // replaced.
    OpenCalendar();
    GameState copy = State();
    copy.CurrentDailyReward = 8;
    // Takes the animal first and the cell second: animal 15 goes into cell 8, and it is the one
    // paid below.
    copy.DailyRewardsAnimals.SetAnimalId(15, 8);
    TakeOver(copy);

    OpenCalendar();
    EXPECT_TRUE(Sees(Cell(7) + "/Claimed"));
    Tap(Cell(8));
    EXPECT_EQ(Animal(15).NumCards, Model().DailyRewardTable[8].AnimalCards);
}

TEST_F(DailyRewardsTest, TheButtonMakesRoomForThePrestigeButton) {
    Wait(0.5);
    const float low = Find("DailyRewardsButton").value().Area.Centre().Y;
    Model().NumActiveSlots = 6;
    Wait(0.1);
    // Pixels grow downwards, so the button's lower edge must now be above its former centre.
    EXPECT_LT(Find("DailyRewardsButton").value().Area.Max.Y, low);
}

TEST_F(DailyRewardsTest, TheOfferIsBoughtAheadOfItsDayAndLeavesTheCalendarAsItWas) {
    OpenCalendar();
    // Read once the calendar is open, as the id is -1 until then, and before buying, as an owned
    // animal is no longer offered.
    const int animalId = Model().DailyRewardOfferAnimalId;
    Tap(Cell(23));
    Tap("DailyRewardsOfferPopup/Submit");
    // Has to be announced before the tap that causes the error.
    Logged.ExpectError("UserCancelled");
    Tap("TestPurchase/Cancel");
    Wait(1);
    EXPECT_EQ(Animal(animalId).NumCards, 0);

    const double crystals = Model().HardValue();
    Tap(Cell(23));
    Tap("DailyRewardsOfferPopup/Submit");
    Tap("TestPurchase/Confirm");
    Tap("ThankYouPopup/Submit");
    EXPECT_TRUE(SeesSoon("NewAnimalPopup"));
    EXPECT_EQ(Model().CurrentAnimalIdToLevelUp, animalId);
    EXPECT_EQ(Animal(animalId).NumCards, CardsOfLevel(3));
    EXPECT_EQ(Model().HardValue(), crystals + Model().HotOffers[4].HardCurrency);
    EXPECT_GE(Model().SoftCurrency(), 1e7);
    EXPECT_GE(Model().ResetValue(), 1e4);
    // Buying the offer must not use up today's reward.
    EXPECT_FALSE(Model().IsCurrentDailyRewardClaimed);
}

TEST_F(DailyRewardsTest, TheOfferFindsItsAnimalAgainAndNeverTakesCardsAway) {
    const auto grant = [this] { Broadcast(DailyRewardsEvents::ACTIVATE_OFFER, Model().HotOffers[4]); };
    // No offer has been chosen yet, so the grant has to find an animal itself.
    ASSERT_EQ(Model().DailyRewardOfferAnimalId, -1);
    grant();
    EXPECT_EQ(Animal(10).NumCards, CardsOfLevel(3));

    Animal(10).NumCards = CardsOfLevel(5);
    grant();
    // The offer is worth the cards of level 3 and must not pull an animal at level 5 back down to
    // that.
    EXPECT_EQ(Animal(10).NumCards, CardsOfLevel(5));

    // With every animal at its top level, the gifts still come.
    for (AnimalsSettingsData& animal : Model().AnimalsSettings)
        animal.NumCards = Model().GachaBonusSettings.back().CardsNumber;
    Model().DailyRewardOfferAnimalId = -1;
    grant();
    // Packages from all three grants, including the last, which had no animal left to raise.
    EXPECT_EQ(Model().GachaPackages, 3 * static_cast<int>(Model().HotOffers[4].Packages));
}
