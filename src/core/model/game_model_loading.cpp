/*
 * Fills the model from the balance tables and then lays the saved game over it. The tables are
 * read in full first and their lists moved into the model; slots and shop are built from them, and
 * only then is the save loaded. Steps that need both sources, such as marking used offers, follow
 * the load, and the closing broadcast tells listeners that the model is complete. Tables, slots
 * and shop lists are replaced, not added to, so the whole path can run again.
 */
#include <algorithm>
#include <utility>

#include "core/balance/communicator.h"
#include "core/balance/shop_item_types.h"
#include "core/events/game_events.h"
#include "core/events/hot_offer_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state_manager.h"
#include "core/save/game_state_repair.h"
#include "engine/engine.h"

namespace {

// The short-term bonus cannot begin while its countdown runs, so this keeps it off the first seconds.
constexpr float SHORT_TERM_BONUS_START_DELAY = 5;
constexpr float SECONDS_PER_HOUR = 3600;

using ItemPrice = Big::BigDouble ShopBonusesData::*;

void appendProgressionItems(std::vector<ShopBonusesData>& items, const ShopProgressionData& row, int count,
                            ItemPrice price) {
    // Steps count from 1, so the first item is already one PowerStep above PowerStart: Base 1,
    // PowerStart 3 and PowerStep 2 give 1e5, 1e7, 1e9.
    for (int step = 1; step <= count; ++step) {
        ShopBonusesData& item = items.emplace_back();
        // The size already counts the new item: after 40 others it gets id 41 at index 40, the
        // place where FindShopItem looks first.
        item.Id = static_cast<std::int32_t>(items.size());
        item.Type = ShopItemTypes::PROFITS;
        item.SlotId = row.SlotId;
        item.Description = "11.0_Shop_Soft.SlotsProfitNx.Text";
        item.ProfitMultiplier = static_cast<float>(row.BonusMultiplier);
        item.*price = Big::BigDouble::create(
            row.Base, static_cast<std::int64_t>(row.PowerStart + row.PowerStep * step));
    }
}

// The pointers lead into the given vector, which must not grow or be replaced while the result is
// in use. Items with a zero price are left out, and the stable sort keeps list order among equal
// prices.
GameModel::ShopItems cheapestFirst(const std::vector<ShopBonusesData>& items, ItemPrice price) {
    GameModel::ShopItems priced;
    for (const ShopBonusesData& item : items) {
        if (!(item.*price).IsZero()) priced.push_back(&item);
    }
    std::ranges::stable_sort(priced, [price](const auto* a, const auto* b) { return a->*price < b->*price; });
    return priced;
}

}  // namespace

void GameModel::OnStart() {
    CloudGameState.reset();
    // Set here and cleared by SetData after the save is in, so the game stays paused if reading
    // the tables throws.
    IsPaused = true;
    LoadBalance();
}

void GameModel::LoadBalance() {
    SetData(Communicator::GetInfo(Engine::Get().Host().Resources));
}

void GameModel::SetData(BalanceTables tables) {
    ShortTermBonusDuration = SHORT_TERM_BONUS_START_DELAY;
    takeBonusSettings(tables.IngameBonusSettings.at(0));
    takeTables(tables);
    buildSlots(tables);
    restoreUnsetValues();
    buildShop();

    // Makes StampTime do nothing, so the stamp is not moved to now while the time since then is
    // still to be paid out.
    IsTimeAwayUncredited = true;
    using Source = GameStateManager::Source;
    if (const Source source = GameStateManager::LoadGame(*this);
        source == Source::Backup || source == Source::Nothing) {
        Broadcast(GameEvents::LOADED_WITHOUT_MAIN_SAVE);
    }
    markUsedOffers();
    Broadcast(HotOfferEvents::ACTIVATE_DURABLE_BONUSES);

    // That step points into the open shop, and the game starts with the shop closed.
    if (CurrentTutorialStep == TutorialSteps::ShopTimeSkip_TimeSkip) {
        CurrentTutorialStep = TutorialSteps::ShopTimeSkip_HardTab;
    }
    IsPaused = false;
    IsResetAdsPopupDisplayed = false;
    IslocalDataLoaded = true;
    repairAmounts();
    Broadcast(GameEvents::MODEL_DATA_LOADED);
}

void GameModel::takeBonusSettings(const IngameBonusSettingsData& settings) {
    IngameBonusData = settings;
    ShortTermBonusMultiplier = settings.ShortTermBonusMultiplier;
    // The table gives hours: 2 becomes 7200 seconds. IngameBonusData keeps the row as it came, so
    // take durations from the converted fields.
    StartLongTermBonusDuration = settings.StartLongTermBonusDuration * SECONDS_PER_HOUR;
    AdditionalLongTermBonusDuration = settings.AdditionalLongTermBonusDuration * SECONDS_PER_HOUR;
    MaxLongTermBonusDuration = settings.MaxLongTermBonusDuration * SECONDS_PER_HOUR;
}

void GameModel::takeTables(BalanceTables& tables) {
    // The single rows come first, as at(0) throws on an empty table, here before any list has been
    // replaced.
    ResetCurrencyProgression = tables.ResetCurrencyProgression.at(0);
    LotterySoftCurrencyProgression = tables.LotterySoftCurrencyShopProgression.at(0);
    XPSettings = tables.XPSettings.at(0);
    ShopBonuses = std::move(tables.ShopBonuses);
    ShopInAppBonuses = std::move(tables.ShopInAppBonuses);
    SoftShopProgression = std::move(tables.SoftShopProgression);
    SoftShopExceptions = std::move(tables.SoftShopExceptions);
    ResetShopProgressions = std::move(tables.ResetShopProgression);
    LotteryHardCurrencyShop = std::move(tables.LotteryHardCurrencyShop);
    HotOffers = std::move(tables.HotOffers);
    GachaBonusSettings = std::move(tables.GachaBonusesSettings);
    UnitNumberBonuses = std::move(tables.SlotsUnitNumberBonuses);
    LotteryRewards = std::move(tables.LotteryRewards);
    TutorialSettings = std::move(tables.TutorialSettings);
    AnimalsSettings = std::move(tables.AnimalsSettings);
    DailyRewardTable = std::move(tables.DailyRewardTable);
    DailyTasksTable = std::move(tables.DailyTasksTable);
    PlayerRanks = std::move(tables.PlayerRanks);
    PlayerRank = RankOfLevel(PlayerLevel);
}

void GameModel::buildSlots(const BalanceTables& tables) {
    for (int id = 0; id < NumSlots; ++id) {
        const StartSlotData& row = tables.SlotData.at(id);
        // Assigned in place, so the slot keeps its address while its old milestones go and are
        // collected anew below. Rows are matched by position, and at() throws if there are fewer
        // than NumSlots.
        SlotModel& slot = Slots[id] = SlotModel(*this, id);
        slot.ProductionTime = row.StartProductionTime;
        slot.ProfitMultiplier = row.StartIncomeMultiplier;
        slot.ActivationCost = row.ActivationCost;
        slot.IsAutomated = row.Automation;
        slot.TimeBonusMultiplier = row.TimeBonusMultiplier;
        slot.ProfitBonusMultiplier = row.ProfitBonusMultiplier;
        slot.UnitCostBonusMultiplier = row.UnitCostBonusMultiplier;
        slot.UnitCostProgression = tables.NextUnitCostProgression.at(id);
        for (const UnitNuberBonusData& milestone : UnitNumberBonuses) {
            if (milestone.SlotId == id) slot.UnitNumberBonuses.push_back(milestone);
        }
    }
}

void GameModel::restoreUnsetValues() {
    // Zero stands for unset. A new model already holds these values, so only fields that have been
    // zeroed since are changed.
    if (PlayerLevel == 0) PlayerLevel = 1;
    if (HotOfferTimeLeft == 0) HotOfferTimeLeft = DEFAULT_HOT_OFFER_TIME;
    if (NextResetTime == 0) NextResetTime = MaxNextResetTime;
}

void GameModel::buildShop() {
    // Starts again from the plain rows, so a second build does not repeat the progression items.
    ShopBonusesList = ShopBonuses;
    for (ShopBonusesData& item : ShopBonusesList) {
        item.BigSoftCost = item.SoftCost;
        item.BigResetCost = item.ResetCost;
    }
    for (const auto& row : SoftShopProgression) {
        appendProgressionItems(ShopBonusesList, row, AdditionalSoftShopBonuses,
                               &ShopBonusesData::BigSoftCost);
    }
    for (const auto& row : ResetShopProgressions) {
        appendProgressionItems(ShopBonusesList, row, AdditionalResetShopBonuses,
                               &ShopBonusesData::BigResetCost);
    }
    // Must come after the last append, since the lists hold pointers and a growing vector may move
    // its items.
    _softCurrencyItemList = cheapestFirst(ShopBonusesList, &ShopBonusesData::BigSoftCost);
    _resetCurrencyItemList = cheapestFirst(ShopBonusesList, &ShopBonusesData::BigResetCost);
}

void GameModel::markUsedOffers() {
    // The saved values are indexes into HotOffers, and at() throws on one that the table does not
    // reach.
    for (const int id : UsedHotOffers) HotOffers.at(id).IsUsed = true;
}

void GameModel::repairAmounts() {
    SetSoftCurrency(RepairedAmount(_softValue));
    SetResetValue(RepairedAmount(_resetValue));
    SoftValueOverall = RepairedAmount(SoftValueOverall);
    for (SlotModel& slot : Slots) slot.SoftValue = RepairedAmount(slot.SoftValue);
}
