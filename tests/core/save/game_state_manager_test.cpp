/*
 * Takes the game state through saving and loading: the main file, its backup, the cloud copy,
 * damaged files, failed writes and older versions. A state is stored, loaded into the model and
 * read back with GetGameState or from the stored file, and the broadcasts heard on the way are
 * checked too. A good load also writes the backup, and writes may still be pending when a call
 * returns, so some tests wait for the writer to finish.
 */
#include "core/save/game_state_manager.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "core/save/save_fixture.h"
#include "platform/files/files.h"
#include "platform/formats/json.h"

using testing::ElementsAre;
using testing::IsEmpty;

class GameStateManagerTest : public SaveFixture {
protected:
    // A new game with many members moved off their starting values, so that a loss in loading
    // shows. The exponent 4000 is out of a double's range and the name is not ASCII.
    GameState Played() {
        GameState state = NewGame();
        state.Locale = Localization::Language::Chinese;
        state.IsFirstRun = false;
        state.SoftValue = {1.25, 4000};
        state.LastTimeStamp = DateTime::FromCivil(2030, 1, 10);
        state.UsedShopBonuses = {3, 1};
        state.UsedHotOffers = {1};
        state.DailyRewardsAnimals.SetAnimalId(26, 23);
        state.DailyTasks = {{70, 1, 0, 12, {}, "Task.Invite"},
                            {.RefreshTime = {99}},
                            {110, {3, 40}, {2, 39}, 0, {}, "", true}};
        state.Slots[8] = {{7, 77}, 45,    true, true,     0.5f, 8,
                          0.9f,    0.25f, 0,    {3, 400}, 17,   {"Ёж", 4, 2, "wood", 3}};
        state.Animals[17] = {"Ёж", 40, 1, "wood", 3, true, true};
        return state;
    }
};

namespace {

// Quick to read thousands of times.
struct BriefSave {
    // The mark of the backup: the test looks for this 4 to know which file was read.
    int Packages = 4;

    RECORD_FIELDS("GameState", Packages)
};

// Sound as a stream, but its last member is of the wrong type.
struct WrongAtTheEnd {
    // Sound and placed before the bad member, so a loader that filled the state while reading
    // would leave this 9 behind.
    int Packages = 9;
    std::string IsPayingUser = "yes";

    RECORD_FIELDS("GameState", Packages, IsPayingUser)
};

// A value other than the member's present one that any save could hold; null for members of other sorts.
Value anotherValue(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Bool: return !value.AsBool();
        case Value::Kind::Integer:
        case Value::Kind::Unsigned: return value.AsInteger() + 2;
        case Value::Kind::Single:
        case Value::Kind::Double: return value.AsDouble() + 0.5;
        case Value::Kind::Date: return DateTime::FromCivil(2029, 5, 6);
        case Value::Kind::Object:
            // Only amounts have a numerator. The exponent 321 is above a double's range, so an
            // amount squeezed through a double would not come back equal.
            return value.Find("numerator") ? ToValue(Big::BigDouble{4.5, 321}) : Value();
        default: return {};
    }
}

}  // namespace

TEST_F(GameStateManagerTest, AFirstStartReadsAndWritesNothing) {
    // With neither file present the game starts as new, and that is not reported as corruption.
    EXPECT_TRUE(Load().IsFirstRun);
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_FALSE(Data.Exists(MAIN) || Data.Exists(BACKUP));
}

TEST_F(GameStateManagerTest, AGoodLoadRestoresTheRecordAndBacksItUp) {
    const GameState played = Played();
    GameModel& model = Load(played);

    EXPECT_EQ(model.SoftCurrency(), Big::BigDouble(1.25, 4000));
    EXPECT_EQ(model.Slots[8].NumUnits, 45);
    EXPECT_EQ(model.AnimalsSettings[17].NumCards, 40);
    // The texts are compared first because a failure then shows which member differs.
    EXPECT_EQ(Json::Write(StoredIn(BACKUP)), Json::Write(played));
    EXPECT_EQ(StoredIn(BACKUP), played);
}

// One at a time, so that a member that is forgotten or shares another's place in the model shows.
TEST_F(GameStateManagerTest, EveryMemberIsReadBackOnItsOwn) {
    // These are saved but do not come back from the model as they were stored. Changing
    // SaveVersion would also alter how the rest is converted.
    const std::vector<std::string> notReadBack{"BuildNum", "SaveVersion", "BaseResetBonusPersent",
                                               "CheckNotificationTime"};
    const Value fresh = ToValue(NewGame());
    for (const std::string& name : fresh.Names()) {
        // A step and a language are read back only if they are ones that the game has.
        const Value changed = name == "CurrentTutorilStep" ? Value(115)
                              : name == "Locale"           ? Value(15)
                                                           : anotherValue(fresh[name]);
        if (changed.IsNull() || std::ranges::count(notReadBack, name) > 0) continue;

        // Works on a copy of the fresh record, so each round differs from a new game in one
        // member.
        const auto state = FromValue<GameState>(Value(fresh).Add(name, changed));
        // Comparing the whole state catches both a member that is lost and one that spills into
        // another.
        EXPECT_EQ(GameStateManager::GetGameState(Load(state)), state) << name;
    }
}

TEST_F(GameStateManagerTest, TheStampStandsUntilTheTimeAwayIsCredited) {
    GameModel& model = Load(Played());
    GameStateManager::SaveGame(model);
    // Until the time away is credited, a save keeps the old stamp; a new one would wipe out the
    // absence still to be paid for.
    EXPECT_EQ(StoredIn(MAIN).LastTimeStamp, DateTime::FromCivil(2030, 1, 10));

    model.IsTimeAwayUncredited = false;
    Host.Time().Advance(TimeSpan::FromHours(1));
    GameStateManager::SaveGame(model);
    // Once credited, the stamp follows the clock, here moved on by an hour.
    EXPECT_EQ(StoredIn(MAIN).LastTimeStamp, DateTime::FromCivil(2030, 1, 15, 13));
}

TEST_F(GameStateManagerTest, ASaveCutShortAtAnyByteFallsBackToTheBackup) {
    Logged.ExpectError("game342.state: ");
    Logged.ExpectError("Game state file was corrupted. trying to load backup file.");
    GameModel& model = Load();
    const std::string whole = Nrbf::Write(Played());
    Data.Write(BACKUP, Nrbf::Write(BriefSave{}));

    // Starts at length 0, so an empty file counts as corrupted and not as missing.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        // The temporary stream closes at the end of the statement, so the cut file is complete on
        // disk before LoadGame reads it.
        std::ofstream(Data.PathOf(MAIN), std::ios::binary) << whole.substr(0, length);
        // Overwrites the 4 of the round before, so that finding 4 again proves that this load read
        // the backup.
        model.GachaPackages = -1;
        GameStateManager::LoadGame(model);

        ASSERT_EQ(model.GachaPackages, 4) << length;
        // Taking the events out empties the list, so each round must broadcast exactly one of its
        // own.
        ASSERT_THAT(std::exchange(Heard, {}), ElementsAre("save.file.corrupted")) << length;
        ASSERT_EQ(Data.Read("game342.state.unreadable"), whole.substr(0, length));
        // Removed so that a copy left by this round cannot satisfy the check in the next.
        Data.Remove("game342.state.unreadable");
    }
}

TEST_F(GameStateManagerTest, TwoBadFilesGiveANewGameAndAreKept) {
    Logged.AllowErrors();
    const GameState fresh = NewGame();
    Data.Write(MAIN, Nrbf::Write(WrongAtTheEnd{}));
    // A readable stream that holds another kind of record, which must be refused as well.
    Data.Write(BACKUP, Nrbf::Write(SlotState{}));

    // Taken with the two bad files in place, this must equal the game made before they existed;
    // nothing read from them may stay.
    EXPECT_EQ(NewGame(), fresh);
    EXPECT_THAT(Heard, ElementsAre("save.file.corrupted", "backup.save.file.corrupted"));
    EXPECT_TRUE(Data.Exists("game342.state.unreadable") && Data.Exists("game_backup.state.unreadable"));
}

// The cloud copy of a game that did not come from its main save may hold play that this game lacks.
TEST_F(GameStateManagerTest, LoadingTellsWhereTheGameCameFrom) {
    using Source = GameStateManager::Source;
    Logged.AllowErrors();
    const std::string good = Nrbf::Write(Played());
    // An empty optional stands for a file that does not exist and "?" for one that cannot be read.
    // Either way a good backup is used, and without one the source is Nothing. The last row has
    // two good files, yet the cloud copy wins.
    const struct {
        std::optional<std::string> Main, Backup;
        bool IsCloud;
        Source Expected;
    } cases[] = {
        {{}, {}, false, Source::Nothing},   {good, good, false, Source::MainFile},
        {"?", good, false, Source::Backup}, {{}, good, false, Source::Backup},
        {"?", "?", false, Source::Nothing}, {{}, "?", false, Source::Nothing},
        {good, good, true, Source::Cloud},
    };
    GameModel& model = Load();
    for (const auto& each : cases) {
        for (const auto& [name, bytes] : {std::pair{MAIN, each.Main}, std::pair{BACKUP, each.Backup}}) {
            // Removing first keeps a file of the row before from standing in for one that should
            // be missing.
            Data.Remove(name);
            if (bytes) Data.Write(name, *bytes);
        }
        model.CloudGameState.reset();
        if (each.IsCloud) model.CloudGameState = std::make_shared<GameState>(Played());
        EXPECT_EQ(GameStateManager::LoadGame(model), each.Expected)
            << "main " << each.Main.value_or("none").size() << ", backup "
            << each.Backup.value_or("none").size();
        // A good load may still be writing its backup. Waiting here keeps that write from landing
        // after the next row has set up its files.
        Data.Writer().Finish();
    }
}

TEST_F(GameStateManagerTest, AFailedWriteIsBroadcastAndLeavesThePreviousSave) {
    Logged.ExpectError("cannot write");
    const GameState played = Played();
    GameModel& model = Load(played);
    // Makes the model differ from what is stored, so a save that did get through would show in the
    // comparisons below.
    model.GachaPackages = 9;
    // Drops what loading logged, so that a "Game saved" found later could only come from the
    // failed saves.
    Logged.Clear();

    const FileFaults fullDisk([](FileStep step, const std::string&) { return step == FileStep::Write; });
    GameStateManager::SaveGame(model);
    GameStateManager::SaveGameBackup(model);
    // The writes must have ended before the failures can be counted.
    Data.Writer().Finish();

    EXPECT_THAT(Heard, ElementsAre("save.file.write.failed", "backup.save.file.write.failed"));
    EXPECT_FALSE(Logged.Contains("Game saved"));
    EXPECT_EQ(StoredIn(MAIN), played);
    EXPECT_EQ(StoredIn(BACKUP), played);
}

TEST_F(GameStateManagerTest, TheCloudCopyKeepsAllButTheCalendarsAnimalsAndOutranksTheFile) {
    GameState played = Played();
    GameModel& model = Load(played);
    const std::string json = GameStateManager::SaveToJson(model);
    EXPECT_THAT(json,
                testing::StartsWith(R"({"BuildNum":48,"SaveVersion":493,"Locale":40,"FacebookUserId":"",)"));
    EXPECT_THAT(json, testing::HasSubstr(R"("SoftValue":{"numerator":1.25,"exponent":4000})"));
    EXPECT_THAT(json, testing::HasSubstr(R"("DailyRewardsAnimals":{})"));
    EXPECT_THAT(json, testing::HasSubstr(R"("Name":"\u0401\u0436")"));

    // Neither readable nor reported: with a cloud state waiting, the main file is not opened for
    // loading.
    Data.Write(MAIN, "not looked at");
    model.CloudGameState = std::make_shared<GameState>(GameStateManager::LoadFromJson(json));
    model.SetSoftCurrency(5);
    // SetData brings in the waiting cloud state, which replaces the 5 coins set just before.
    model.SetData(Tables);

    // The JSON holds no calendar animals, so the expected state has to lose them too.
    played.DailyRewardsAnimals.CleanAnimals();
    EXPECT_EQ(GameStateManager::GetGameState(model), played);
    // Text that is not an object, or a member of the wrong type, throws and yields no half-filled
    // state.
    for (const char* text : {"", "null", "[]", R"({"Slots": 9})"}) {
        EXPECT_THROW(GameStateManager::LoadFromJson(text), FormatError) << text;
    }
}

// Tools that hold every JSON number as a double write the exponent of zero back like this.
TEST_F(GameStateManagerTest, AZeroAmountSurvivesBeingRoundedToADouble) {
    // This exponent lies 192 below the least 64-bit integer, so it cannot be read as one; the zero
    // numerator must settle the value.
    const char* text = R"({"SoftValue": {"numerator": 0, "exponent": -9223372036854776000}})";
    EXPECT_EQ(GameStateManager::LoadFromJson(text).SoftValue, Big::BigDouble::ZERO);
}

// The record holds less precision than the game counts in. Rounded up, this device's own copy would seem to
// hold more play than the device, which then would not know it for its own.
TEST_F(GameStateManagerTest, TimePlayedIsSavedRoundedDown) {
    GameModel& model = Load(NewGame());
    // Between 2^19 and 2^20 floats are 0.0625 apart, so the nearest one to this value is
    // 600000.0625, above it. Rounding down gives 600000.
    constexpr double PLAYED = 600'000.05;
    model.TotalTimePlayed = PLAYED;
    const GameState saved = GameStateManager::GetGameState(model);
    EXPECT_LE(saved.TotalTimePlayed, PLAYED);
    EXPECT_GT(saved.TotalTimePlayed, PLAYED - 0.0625);
    // A value already rounded must not lose another step each time it is saved and loaded.
    EXPECT_EQ(Load(saved).TotalTimePlayed, saved.TotalTimePlayed);
}

TEST_F(GameStateManagerTest, OlderVersionsAreConverted) {
    GameState state = Played();
    state.CurrentTutorilStep = 12;
    state.SaveVersion = 450;
    state.Slots[0].ProfitShopBonusMultiplier = 3;
    // An infinite multiplier cannot be carried over as it is and becomes 1E+100, while the plain 3
    // stays 3.
    state.Slots[8].ProfitShopBonusMultiplier = std::numeric_limits<double>::infinity();
    const GameModel& model = Load(state);
    EXPECT_EQ(model.CurrentTutorialStep, TutorialSteps::Get1MCoins);
    EXPECT_EQ(model.DailyTasks, state.DailyTasks);
    EXPECT_EQ(model.Slots[0].ProfitShopBonusMultiplierBD, Big::BigDouble(3));
    EXPECT_EQ(model.Slots[8].ProfitShopBonusMultiplierBD, Big::BigDouble(1, 100));

    // At this version the daily tasks are dropped, while at 450 they were kept.
    state.SaveVersion = 400;
    // Leaves only the record of animal 0, so loading has to work out which others are placed: 1
    // and 2 lie below the 3 unlocked slots, and 17 matches the animal in slot 8.
    state.Animals.resize(1);
    state.MostSlotsUnlocked = 3;
    state.NumMaxActiveSlots = 5;
    const GameModel& oldest = Load(state);
    std::vector<int> placed;
    for (const AnimalsSettingsData& animal : oldest.AnimalsSettings) {
        if (animal.IsActivated) placed.push_back(animal.Id);
    }
    EXPECT_THAT(placed, ElementsAre(1, 2, 17));
    EXPECT_THAT(oldest.DailyTasks, IsEmpty());
    EXPECT_TRUE(oldest.IsFreeCrystalsFirstActivated && oldest.IsFreeCrystalsActive);
}
