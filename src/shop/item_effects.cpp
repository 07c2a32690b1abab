#include "shop/item_effects.h"

#include "core/balance/shop_item_types.h"
#include "core/events/game_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"

namespace {

using Item = const ShopBonusesData&;

void Automate(Item item, GameModel& model) {
    model.Slots[item.SlotId].IsAutomated = true;
}

void AddUnits(Item item, GameModel& model) {
    model.Slots[item.SlotId].NumUnits += item.AdditionalUnits;
    Broadcast(ShopEvents::PURCHASED_UNITS, item.AdditionalUnits, static_cast<int>(item.SlotId));
}

void LowerUnitPrice(Item item, GameModel& model) {
    model.Slots[item.SlotId].UnitCostBonusMultiplier *= item.UnitCostMultiplier;
}

void RaiseProfit(Item item, GameModel& model) {
    model.Slots[item.SlotId].ProfitShopBonusMultiplierBD *= item.ProfitMultiplier;
}

void RaiseAllProfits(Item item, GameModel& model) {
    for (SlotModel& slot : model.Slots) slot.ProfitShopBonusMultiplierBD *= item.ProfitMultiplier;
}

void RaiseProfitsForever(Item item, GameModel& /*model*/) {
    Broadcast(GameEvents::INCREASE_PERMANENT_PROFIT_MULTIPLIER, item.ProfitMultiplier);
}

void SpeedUp(Item item, GameModel& model) {
    model.Slots[item.SlotId].TimeBonusMultiplier *= item.IncomeTimeMultiplier;
}

void SpeedAllUp(Item item, GameModel& model) {
    for (SlotModel& slot : model.Slots) slot.TimeBonusMultiplier *= item.IncomeTimeMultiplier;
}

void StrengthenHearts(Item item, GameModel& model) {
    model.AdditionalResetBonusPercent += (item.ResetMultiplier - 1) * 100;
}

void PayHearts(Item /*item*/, GameModel& model) {
    Grants::GiveWithToast(Currencies::Reset, model.CurrentResetCurrencyIncome());
}

void SkipTime(Item item, GameModel& /*model*/) {
    Broadcast(GameEvents::REWIND_TIME, TimeSpan::FromHours(item.TimeRewind));
}

void SkipTimeAsGift(Item item, GameModel& model) {
    SkipTime(item, model);
    model.TutorialTimeRewindCompleted = true;
}

struct ItemEffect {
    std::string_view Type;
    void (*Apply)(Item, GameModel&);
};

constexpr ItemEffect ITEM_EFFECTS[] = {
    {ShopItemTypes::AUTOMATE, Automate},
    {ShopItemTypes::ADDITIVE, AddUnits},
    {ShopItemTypes::PRICE, LowerUnitPrice},
    {ShopItemTypes::PROFITS, RaiseProfit},
    {ShopItemTypes::START_PROFIT, RaiseProfit},
    {ShopItemTypes::ALL_PROFITS, RaiseAllProfits},
    {ShopItemTypes::START_PROFIT_ALL, RaiseAllProfits},
    {ShopItemTypes::ALL_PROFITS_PERMANENT, RaiseProfitsForever},
    {ShopItemTypes::TIME, SpeedUp},
    {ShopItemTypes::ALL_TIME, SpeedAllUp},
    {ShopItemTypes::RESET_BOOST, StrengthenHearts},
    {ShopItemTypes::RESET_CURRENCY, PayHearts},
    {ShopItemTypes::TIME_REWIND_4, SkipTime},
    {ShopItemTypes::TIME_REWIND_24, SkipTime},
    {ShopItemTypes::TIME_REWIND_24X7, SkipTime},
    {ShopItemTypes::TIME_REWIND_4_FREE, SkipTimeAsGift},
};

}  // namespace

void ApplyItemEffect(const ShopBonusesData& item, GameModel& model) {
    for (const ItemEffect& effect : ITEM_EFFECTS) {
        if (effect.Type == item.Type) effect.Apply(item, model);
    }
}
