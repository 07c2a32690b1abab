/*
 * Deals cards and popups straight onto the overlay of a running game, taps them and checks what
 * they show and which events they send. GiveCards places the duckling at a chosen distance from a
 * level, and the view under test is opened after that. Listeners count payments and requests, so a
 * test notices an event that comes twice as well as one that never comes.
 */
#include <vector>

#include "core/events/gacha_events.h"
#include "core/events/slot_events.h"
#include "engine/graphics/pictures.h"
#include "engine/scene/templates.h"
#include "play/game_test.h"
#include "shell/cards/currency_card_view.h"
#include "shell/cards/reward_view.h"
#include "shell/main_view/game_view.h"
#include "slots/animals/animal_card_view.h"
#include "slots/animals/animal_pictures.h"

class Cards : public GameTest {
protected:
    static constexpr int DUCKLING = 9;  // shares the first slot with the kitten and the lion

    void SetUp() override {
        Start();
        Model().IsTutorialPassed = true;
    }

    static GameView& View() { return GameView::View(); }
    // Builds the named template under the overlay, where the verbs of the driver can find it. A
    // test that deals the same template again destroys the earlier one first.
    static GameObject& Deal(std::string_view name) { return *Instantiate(name, *View().OverlayGO); }

    // Leaves the duckling so many cards short of a level, and gives it to the popups.
    void GiveCards(int level, int shortBy = 0) {
        // A level is an index into the bonus settings, whose card numbers are totals and not
        // steps. With level 3 and shortBy 1, the next card reaches level 3.
        Model().AnimalsSettings[DUCKLING].NumCards =
            Model().GachaBonusSettings.at(level).CardsNumber - shortBy;
        Model().CurrentAnimalIdToLevelUp = DUCKLING;
    }

    // Holds the tests' subscriptions. As a member of the derived class it is destroyed before the
    // base destructor kills the game.
    GameObject Listener{"Listener"};
};

TEST_F(Cards, EveryAnimalAndEveryLevelHasItsOwnPicture) {
    for (const AnimalsSettingsData& animal : Model().AnimalsSettings) {
        // Comparing names shows that the picture found is the animal's own and not a substitute.
        EXPECT_EQ(Pictures::Get().Find(animal.IconName).Name, animal.Name);
        EXPECT_EQ(Pictures::Get().Find(animal.LotteryIconName).Name, animal.Name);
    }
    for (const GachaBonusesSettingsData& rung : Model().GachaBonusSettings)
        EXPECT_FALSE(Pictures::Get().Find(BasePicture(rung.AnimalBaseId)).Svg.empty()) << rung.AnimalBaseId;
}

// The amount is hidden until the card is turned. Two more presses, one by touch and one by direct
// call, must not pay again.
TEST_F(Cards, ACurrencyCardTurnsOverAndPaysOnce) {
    std::vector<double> paid;
    EventBroadcaster::Get().AddListener(
        GachaEvents::GACHA_GET_RESET_CURRENCY, Listener,
        [&paid](Big::BigDouble amount) { paid.push_back(amount.ToDouble()); });
    auto& card = *Deal("CurrencyCard").Get<CurrencyCardView>();
    card.Init(LotteryRewardTypes::MULTIPLY_LOVE, 1500);
    Frame();
    EXPECT_FALSE(Sees("CurrencyAmount"));

    Tap("CurrencyCard");
    Wait(1);
    // Tap would wait and then throw if the turned card took no taps, so the place is touched
    // regardless.
    TapOver("CurrencyCard");
    card.onCardPressed();
    EXPECT_EQ(paid, std::vector<double>{1500});
    EXPECT_EQ(TextOf("CurrencyAmount"), "+1.50K");
    EXPECT_FALSE(Sees("CardBack"));
}

TEST_F(Cards, OnlyTheCardThatCompletesALevelAsksForThePopup) {
    const int top = static_cast<int>(Model().GachaBonusSettings.size()) - 1;
    struct Case {
        int Level, ShortBy, Requests;
        std::string Progress;
    };
    int requests = 0;
    EventBroadcaster::Get().AddListener(GachaEvents::OPEN_UNIT_LEVELUP_POPUP, Listener,
                                        [&requests] { ++requests; });
    // Turning the card adds one. Two short of level 3 becomes 2/3 and asks for nothing; one short
    // completes it and starts the next step at 0/4. At the top, completing the level still asks
    // once, but a further card does not.
    for (const Case& expected : {Case{3, 2, 0, "2/3"}, Case{3, 1, 1, "0/4"}, Case{top, 1, 1, "Max level"},
                                 Case{top, 0, 0, "Max level"}}) {
        SCOPED_TRACE(expected.Progress);
        requests = 0;
        GiveCards(expected.Level, expected.ShortBy);
        GameObject& card = Deal("AnimalCard");
        card.Get<AnimalCardView>()->Init(DUCKLING);
        Tap("AnimalCard");
        Wait(1);
        EXPECT_EQ(requests, expected.Requests);
        EXPECT_EQ(TextOf("AnimalCard/Progress"), expected.Progress);
        // The next round looks a card up by the same name, so this one and its popups have to be
        // gone.
        card.Destroy();
        View().RemoveAllPopups();
        Frame();
    }
}

TEST_F(Cards, OnlyADiscoveredAnimalCanBeChosenForASlot) {
    GiveCards(1);
    // Opened, closed and opened again, so that the choice is made in a popup that has been used
    // before.
    for (int visit = 0; visit < 2; ++visit) {
        Broadcast(SlotEvents::SELECT_ANIMAL, 0);
        Wait(0.5);
        if (visit == 0) Tap("SelectAnimalPopupView/Close");
    }
    EXPECT_FALSE(Sees("Animal_1"));
    // An animal not met yet is touched in place and must leave the slot empty.
    TapOver("Animal_18");
    EXPECT_FALSE(Model().Slots[0].Active);

    Tap("Animal_9");
    EXPECT_EQ(Model().Slots[0].AnimalId, DUCKLING);
    EXPECT_TRUE(IsGoneSoon("SelectAnimalPopupView"));
}

// At level 1 the new animal is all there is to tell. At level 3 a level-up popup follows and shows
// the step from Lvl 2 to Lvl 3.
TEST_F(Cards, ANewAnimalIsFollowedByItsLevelUpOnlyIfItSkippedALevel) {
    for (const int level : {1, 3}) {
        GiveCards(level);
        View().ShowNewAnimalPopup();
        Wait(0.5);
        // The button appears later than the popup; the Tap below waits for it.
        EXPECT_FALSE(Sees("NewAnimalPopup/Submit"));
        Tap("NewAnimalPopup/Submit");
        EXPECT_EQ(SeesSoon("AnimalLevelUpPopup", 0.5), level == 3);
    }
    Wait(2);
    EXPECT_EQ(TextOf("Card_0/Level"), "Lvl 2");
    EXPECT_EQ(TextOf("Card_1/Level"), "Lvl 3");
    Tap("AnimalLevelUpPopup/Submit");
    EXPECT_TRUE(IsGoneSoon("AnimalLevelUpPopup"));
}

TEST_F(Cards, RewardParticlesReportEachArrivalAndThenTheEnd) {
    std::string heard;
    auto& flight = View().OverlayGO->AddChild().Add<RewardView>().Setup("Unknown");
    const auto fly = [&](int count, double seconds) {
        flight.SpawnParticles(
            *View().HudGO, *View().HardCounter.Icon, count, [&heard] { heard += 'h'; },
            [&heard] { heard += '!'; });
        Wait(seconds);
    };
    // A flight of no particles reports nothing, not even its end. The next one adds an h for each
    // of its three arrivals and then the mark for the end.
    fly(0, 2);
    fly(3, 2);
    EXPECT_EQ(heard, "hhh!");

    // Half a second is too short for any of the nine to arrive. Disposing of the flight removes
    // them and silences both callbacks.
    fly(9, 0.5);
    EXPECT_TRUE(Sees("RewardParticle"));
    flight.Dispose();
    Wait(2);
    EXPECT_EQ(heard, "hhh!");
    EXPECT_FALSE(Sees("RewardParticle"));
}
