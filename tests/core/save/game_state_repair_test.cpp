/*
 * Feeds records whose values are out of range, of the wrong type or absent to the loading code,
 * and checks what the model makes of them. The first test goes through JSON both ways and looks
 * for a part of the saved text. The second spoils a new game's state, has the fixture write it to
 * the data folder and load it, and reads the model itself. Each load gets a fresh model.
 */
#include "core/save/game_state_repair.h"

#include "core/save/save_fixture.h"

using GameStateRepairTest = SaveFixture;

// PlayerLevel 4294967295 has to be held down from above: cut to 32 bits it would be -1 and end up
// at the low bound. A ResetValue of -500 with exponent 1 loses its sign and is brought to one
// digit before the point, as 500 * 10^1 = 5 * 10^3.
TEST_F(GameStateRepairTest, NoStoredValueReachesOutsideWhatTheGameCanRunOn) {
    // What a record holds, and a part of the record that the game then saves.
    const std::pair<const char*, const char*> cases[] = {
        {R"("CurrentHotOffer":6)", R"("CurrentHotOffer":-1)"},
        {R"("Locale":6)", R"("Locale":10)"},
        {R"("BuildNum":48)", R"("Locale":10)"},
        {R"("Locale":40)", R"("Locale":40)"},
        {R"("Locale":null,"MostSlotsUnlocked":3)", R"("Locale":10)"},
        {R"("Locale":"de","MostSlotsUnlocked":3)", R"("MostSlotsUnlocked":3,)"},
        {R"("Locale":true)", R"("Locale":10)"},
        {R"("Locale":1.5)", R"("Locale":10)"},
        {R"("Locale":4294967306)", R"("Locale":10)"},
        {R"("Locale":[15])", R"("Locale":10)"},
        {R"("UsedHotOffers":[-1,2,6,2])", R"("UsedHotOffers":[2])"},
        {R"("UsedShopBonuses":[0,5,2147483647,-2147483648,5,1])", R"("UsedShopBonuses":[5,1])"},
        {R"("CurrentDailyReward":24)", R"("CurrentDailyReward":0)"},
        {R"("CurrentDailyReward":-1)", R"("CurrentDailyReward":0)"},
        {R"("CurrentTutorilStep":117)", R"("CurrentTutorilStep":115)"},
        {R"("CurrentTutorilStep":-5)", R"("CurrentTutorilStep":0)"},
        {R"("CurrentTutorilStep":2147483647,"SaveVersion":450)", R"("CurrentTutorilStep":250)"},
        {R"("MostSlotsUnlocked":99)", R"("MostSlotsUnlocked":9)"},
        {R"("Slots":[null,{},{"IsActive":true,"AnimalId":27}])", R"("AnimalId":2,)"},
        {R"("Slots":[{"NumUnits":2147483647}])", R"("NumUnits":1000000000)"},
        {R"("Slots":[{"NumUnits":7,"IsActive":true,"UnitNumberTimeBonusMultiplier":0}])",
         R"("NumUnits":7,"IsActive":true,"IsAutomated":false,"UnitNumberTimeBonusMultiplier":1.0)"},
        {R"("Animals":[{"Name":"kit","NumCards":-4}])", R"("Name":"kit","NumCards":0)"},
        {R"("DailyTasks":[{"TaskTypeId":15}])", R"("DailyTasks":[{"TaskTypeId":0)"},
        {R"("DailyTasks":[{"TaskTypeId":70,"AnimalId":27}])", R"("DailyTasks":[{"TaskTypeId":0)"},
        {R"("PlayerLevel":0)", R"("PlayerLevel":1,)"},
        {R"("PlayerLevel":4294967295)", R"("PlayerLevel":1000000,)"},
        {R"("NumAppLaunces":2147483647)", R"("NumAppLaunces":1000000000)"},
        {R"("HardValue":"NaN")", R"("HardValue":0.0)"},
        {R"("LongTermBonusDuration":"Infinity")", R"("LongTermBonusDuration":1000000000.0)"},
        {R"("PermanentBonusMultiplier":"NaN")", R"("PermanentBonusMultiplier":1.0)"},
        {R"("ResetValue":null)", R"("ResetValue":{"numerator":0.0)"},
        {R"("ResetValue":{"numerator":-500,"exponent":1})", R"("ResetValue":{"numerator":5.0,"exponent":3})"},
        {R"("ResetValueOverall":{"numerator":"NaN","exponent":7})",
         R"("ResetValueOverall":{"numerator":1.0,"exponent":7})"},
    };
    for (const auto& [stored, saved] : cases) {
        // Doubled braces are literal ones to fmt, so the inner pair takes the case, as in
        // {"SaveVersion":493,"Locale":6}.
        GameModel& model =
            Load(GameStateManager::LoadFromJson(fmt::format(R"({{"SaveVersion":493,{}}})", stored)));
        // A comma that ends an expected part ends its number too: without it, "AnimalId":2 would
        // also be found in 27.
        EXPECT_THAT(GameStateManager::SaveToJson(model), testing::HasSubstr(saved)) << stored;
    }
}

TEST_F(GameStateRepairTest, ListsAndExperienceAreBounded) {
    GameState state = NewGame();
    state.Slots.resize(40, {.IsActive = true, .AnimalId = 99});
    // resize gives its value only to the slots it adds, so one within the list's old length is set
    // by hand.
    state.Slots[3].AnimalId = 99;
    state.Animals.resize(100);
    state.DailyTasks.resize(50);
    state.DailyRewardsAnimals.SetAnimalId(27, 5);
    state.PlayerXP = 1e300;
    const GameModel& model = Load(state);

    EXPECT_EQ(model.CountActiveSlots(), 0);
    EXPECT_EQ(model.Slots[3].AnimalId, -1);
    EXPECT_EQ(model.DailyTasks.size(), 3u);
    EXPECT_FALSE(model.DailyRewardsAnimals.IsAnimalSet(5));
    EXPECT_LT(model.PlayerXP(), model.GetLevelXP(2000));

    // A list that is too short is filled up to the same 3 that 50 tasks were cut to.
    state.DailyTasks.resize(1);
    EXPECT_EQ(Load(state).DailyTasks.size(), 3u);
}
