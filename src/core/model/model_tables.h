#pragma once

#include <vector>

#include "core/balance/balance_tables.h"

// The balance data as the features read it. Every list is replaced when a cloud save is taken over, so a
// row is remembered by its id, never by its address.
struct ModelTables {
    std::vector<TutorialSettingsData> TutorialSettings;
    std::vector<PlayerRankData> PlayerRanks;
    XPSettingsData XPSettings;
    ResetCurrencyProgressionData ResetCurrencyProgression;
    std::vector<UnitNuberBonusData> UnitNumberBonuses;

    // The animals, by id, with the player's cards; and their level ladder.
    std::vector<AnimalsSettingsData> AnimalsSettings;
    std::vector<GachaBonusesSettingsData> GachaBonusSettings;

    // The bonuses' row, and its durations in seconds.
    IngameBonusSettingsData IngameBonusData;
    float ShortTermBonusMultiplier = 2;
    float StartLongTermBonusDuration = 0;
    double AdditionalLongTermBonusDuration = 0;
    double MaxLongTermBonusDuration = 0;

    // The shop. `ShopBonusesList` holds the rows of `ShopBonuses` and the items made from the progressions.
    std::vector<ShopBonusesData> ShopBonuses;
    std::vector<ShopBonusesData> ShopBonusesList;
    std::vector<SoftCurrencyShopProgressionData> SoftShopProgression;
    std::vector<ResetShopProgressionData> ResetShopProgressions;
    std::vector<SoftShopExceptionsData> SoftShopExceptions;
    std::vector<ShopInAppBonusesData> ShopInAppBonuses;
    std::vector<HotOfferData> HotOffers;  // by kind

    std::vector<LotteryRewardData> LotteryRewards;
    std::vector<LotteryHardCurrencyShopData> LotteryHardCurrencyShop;
    LotterySoftCurrencyShopProgressionData LotterySoftCurrencyProgression;

    std::vector<DailyRewardsTableData> DailyRewardTable;
    std::vector<DailyTasksTableData> DailyTasksTable;
};
