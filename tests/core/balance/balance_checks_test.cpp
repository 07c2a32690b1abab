/*
 * Spoils the built-in balance tables in one way at a time and checks that CheckBalance names the
 * table and the row at fault. Each entry of DAMAGES pairs the start of the expected message with
 * the change that brings it about. The second test leaves the tables whole and takes away one text
 * instead, which also shows that the built-in tables have no other problem.
 */
#include "core/balance/checks/balance_checks.h"

#include <gmock/gmock.h>

#include <limits>

#include "core/balance/communicator.h"
#include "platform/files/resources.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Problem is only the beginning of a message, so the wording after it may change freely. Apply is
// a plain function pointer, so its lambdas can't capture anything.
struct Damage {
    const char* Problem;
    void (*Apply)(BalanceTables& t);
};

// Rows are counted from 0: cutting a table to one row makes row 1 the missing one. The NaN is
// there because it fails every ordered comparison, so a check that only asks whether a value is
// too small would let it pass. The last two entries change ShopBonuses but expect a complaint
// about TutorialSettings, since the two tables have to agree.
constexpr Damage DAMAGES[] = {
    {"StartSlotsParameters: needs 9 rows but has 8", [](auto& t) { t.SlotData.pop_back(); }},
    {"StartSlotsParameters: row 0: must be free", [](auto& t) { t.SlotData[0].ActivationCost = 1; }},
    {"StartSlotsParameters: row 4: StartProductionTime",
     [](auto& t) { t.SlotData[4].StartProductionTime = 0; }},
    {"NextUnitCostProgression: row 2: InitialCost",
     [](auto& t) { t.NextUnitCostProgression[2].InitialCost = std::numeric_limits<double>::quiet_NaN(); }},
    {"UnitNumberBonuses: row 1: UnitsNumber", [](auto& t) { t.SlotsUnitNumberBonuses[1].UnitsNumber = 2; }},
    {"ResetCurrencyProgression: row 0 is missing", [](auto& t) { t.ResetCurrencyProgression.clear(); }},
    {"PlayerRank: row 3: XPPoints", [](auto& t) { t.PlayerRanks[3].XPPoints = 0; }},
    {"ShopBonuses: row 9: SlotId", [](auto& t) { t.ShopBonuses[9].SlotId = 9; }},
    {"ShopBonuses: row 9: Type", [](auto& t) { t.ShopBonuses[9].Type = "all_start_profit"; }},
    {"ShopBonuses: row 9: Id is taken", [](auto& t) { t.ShopBonuses[9].Id = t.ShopBonuses[8].Id; }},
    {"ShopBonuses: row 9: Id must", [](auto& t) { t.ShopBonuses[9].Id = 1000; }},
    {"ResetShopProgression: row 1: SlotId", [](auto& t) { t.ResetShopProgression[1].SlotId = 9; }},
    {"HotOffers: row 4: the pet offer", [](auto& t) { t.HotOffers[4].ProductType = "durable"; }},
    {"ShopInAppBonuses: row 1: StoreId", [](auto& t) { t.ShopInAppBonuses[1].StoreId = "hot_offer_pet"; }},
    {"LotteryHardCurrencyCost: row 1 is missing", [](auto& t) { t.LotteryHardCurrencyShop.resize(1); }},
    {"LotteryRewards: row 0: RewardType", [](auto& t) { t.LotteryRewards[0].RewardType = "coins"; }},
    {"GachaBonusSettings: row 3: CardsNumber", [](auto& t) { t.GachaBonusesSettings[3].CardsNumber = 1; }},
    {"GachaBonusSettings: row 0 is missing", [](auto& t) { t.GachaBonusesSettings.clear(); }},
    {"AnimalsSettings: row 5: Id", [](auto& t) { t.AnimalsSettings[5].Id = 6; }},
    {"AnimalsSettings: slot 5 has no default", [](auto& t) { t.AnimalsSettings[5].StartCardsNumber = 0; }},
    {"DailyRewardsTable: row 2: GiftAnimalId", [](auto& t) { t.DailyRewardTable[2].GiftAnimalId = 27; }},
    {"DailyTasksTable: row 1: TaskTypeId", [](auto& t) { t.DailyTasksTable[1].TaskTypeId = 15; }},
    {"DailyTasksTable: TaskItemId 0 needs", [](auto& t) { t.DailyTasksTable.resize(2); }},
    {"TutorialSettings: row 12: StepId must be 115", [](auto& t) { t.TutorialSettings[12].StepId = 120; }},
    {"TutorialSettings: row 9: PointedObjectName", [](auto& t) { t.ShopBonuses[0].SoftCost = 701; }},
    {"TutorialSettings: row 24: PointedObjectName", [](auto& t) { t.ShopBonuses[2].AffectsAll = false; }},
};

TEST(BalanceChecks, NameTheTableAndRowOfWhatTheGameCouldNotRunOn) {
    const BalanceTables builtIn = Communicator::GetInfo(Resources());
    for (const Damage& damage : DAMAGES) {
        // A fresh copy for each damage, or the earlier ones would add their own messages and hide
        // a check that no longer works.
        BalanceTables tables = builtIn;
        damage.Apply(tables);
        // One damage may lead to more than one message, so the expected one only has to be among
        // them.
        EXPECT_THAT(CheckBalance(tables), Contains(StartsWith(damage.Problem)));
    }
}

TEST(BalanceChecks, FindAnAnimalWithoutAName) {
    // Stands in for the game's texts and knows every key but one. Pet3 is row 2, as rows start at
    // 0.
    const auto hasText = [](const std::string& key) { return key != "01.4_Pet3.Name"; };

    EXPECT_THAT(CheckBalance(Communicator::GetInfo(Resources()), hasText),
                ElementsAre("AnimalsSettings: row 2: there is no text \"01.4_Pet3.Name\""));
}

}  // namespace
