/*
 * Gathers the balance figures in one struct of typed row lists and pairs each list with its
 * external name. `ForEachBalanceTable` is the single place where names and lists meet, and
 * `BalanceInspector` uses it to find the name of the table it is walking. A row's position often
 * carries meaning, as a level, an animal's id or a place in a calendar, so the order of rows must
 * be kept.
 */
#pragma once

#include <vector>

#include "core/balance/animals_settings_data.h"
#include "core/balance/daily_rows.h"
#include "core/balance/gacha_rows.h"
#include "core/balance/hot_offer_data.h"
#include "core/balance/progress_rows.h"
#include "core/balance/shop_rows.h"
#include "core/balance/slot_rows.h"
#include "core/balance/tutorial_steps.h"

// All the game's figures, one list of rows for each file of content/balance.
struct BalanceTables {
    std::vector<StartSlotData> SlotData;
    // The leading `::` names the global type. Without it the member of the same name would clash
    // with the type inside this struct, as it would for `CheatData` below.
    std::vector<::NextUnitCostProgression> NextUnitCostProgression;
    std::vector<UnitNuberBonusData> SlotsUnitNumberBonuses;
    std::vector<ResetCurrencyProgressionData> ResetCurrencyProgression;
    std::vector<IngameBonusSettingsData> IngameBonusSettings;
    std::vector<ShopBonusesData> ShopBonuses;
    std::vector<::CheatData> CheatData;
    std::vector<PlayerRankData> PlayerRanks;
    std::vector<XPSettingsData> XPSettings;
    std::vector<HotOfferData> HotOffers;
    std::vector<SoftCurrencyShopProgressionData> SoftShopProgression;
    std::vector<ResetShopProgressionData> ResetShopProgression;
    std::vector<SoftShopExceptionsData> SoftShopExceptions;
    std::vector<ShopInAppBonusesData> ShopInAppBonuses;
    std::vector<LotteryHardCurrencyShopData> LotteryHardCurrencyShop;
    std::vector<LotterySoftCurrencyShopProgressionData> LotterySoftCurrencyShopProgression;
    std::vector<LotteryRewardData> LotteryRewards;
    // The ladder of animal levels: a row's index is the level and its `CardsNumber` the total of
    // cards that reaches it.
    std::vector<GachaBonusesSettingsData> GachaBonusesSettings;
    std::vector<TutorialSettingsData> TutorialSettings;
    // These rows hold the player's progress, such as `NumCards`, beside the fixed figures. The
    // checks require the progress fields that they test to be unset in the balance.
    std::vector<AnimalsSettingsData> AnimalsSettings;
    std::vector<DailyRewardsTableData> DailyRewardTable;
    std::vector<DailyTasksTableData> DailyTasksTable;
};

// Calls visit(name, rows) for each table, under the name that its file and the resource give it.
template <class Tables, class Visitor>
void ForEachBalanceTable(Tables& tables, Visitor visit) {
    // `Tables` is deduced, so a const struct gives const rows and a mutable one gives rows that
    // can be filled. The row type changes from call to call, so the visitor must be generic. The
    // names differ from the members in places: a problem in `SlotData` is reported under
    // "StartSlotsParameters".
    visit("StartSlotsParameters", tables.SlotData);
    visit("NextUnitCostProgression", tables.NextUnitCostProgression);
    visit("UnitNumberBonuses", tables.SlotsUnitNumberBonuses);
    visit("ResetCurrencyProgression", tables.ResetCurrencyProgression);
    visit("IngameBonusSettings", tables.IngameBonusSettings);
    visit("ShopBonuses", tables.ShopBonuses);
    visit("Cheat", tables.CheatData);
    visit("PlayerRank", tables.PlayerRanks);
    visit("XPSetting", tables.XPSettings);
    visit("HotOffers", tables.HotOffers);
    visit("SoftShopProgression", tables.SoftShopProgression);
    visit("ResetShopProgression", tables.ResetShopProgression);
    visit("SoftShopExceptions", tables.SoftShopExceptions);
    visit("ShopInAppBonuses", tables.ShopInAppBonuses);
    visit("LotteryHardCurrencyCost", tables.LotteryHardCurrencyShop);
    visit("LotterySoftCurrencyProgression", tables.LotterySoftCurrencyShopProgression);
    visit("LotteryRewards", tables.LotteryRewards);
    visit("GachaBonusSettings", tables.GachaBonusesSettings);
    visit("TutorialSettings", tables.TutorialSettings);
    visit("AnimalsSettings", tables.AnimalsSettings);
    visit("DailyRewardsTable", tables.DailyRewardTable);
    // A list added to the struct needs a line here too, or the inspector would not find its name
    // and would report its problems under the table walked before.
    visit("DailyTasksTable", tables.DailyTasksTable);
}
