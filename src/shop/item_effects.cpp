/*
 * Turns a bought item into its effect on the game. ApplyItemEffect looks up the item's type in a
 * table and calls the function paired with it. Some functions write to the model, others broadcast
 * an event or go through Grants, and some do both.
 */
#include "shop/item_effects.h"

#include "core/balance/shop_item_types.h"
#include "core/events/game_events.h"
#include "core/events/shop_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"

namespace {

using Item = const ShopBonusesData&;

void automate(Item item, GameModel& model) {
    // Sets a flag, so a second such item for the slot changes nothing.
    model.Slots[item.SlotId].IsAutomated = true;
}

void addUnits(Item item, GameModel& model) {
    model.Slots[item.SlotId].NumUnits += item.AdditionalUnits;
    // Sent after the units are added, so listeners that read the slot find the new count.
    Broadcast(ShopEvents::PURCHASED_UNITS, item.AdditionalUnits, static_cast<int>(item.SlotId));
}

void lowerUnitPrice(Item item, GameModel& model) {
    // Multiplied in, so items stack: two of 0.5 bring the factor from 1 to 0.25.
    model.Slots[item.SlotId].UnitCostBonusMultiplier *= item.UnitCostMultiplier;
}

void raiseProfit(Item item, GameModel& model) {
    model.Slots[item.SlotId].ProfitShopBonusMultiplierBD *= item.ProfitMultiplier;
}

void raiseAllProfits(Item item, GameModel& model) {
    for (SlotModel& slot : model.Slots) slot.ProfitShopBonusMultiplierBD *= item.ProfitMultiplier;
}

void raiseProfitsForever(Item item, GameModel& /*model*/) {
    // Leaves the slots alone; the lasting multiplier is up to whoever handles the event.
    Broadcast(GameEvents::INCREASE_PERMANENT_PROFIT_MULTIPLIER, item.ProfitMultiplier);
}

void speedUp(Item item, GameModel& model) {
    model.Slots[item.SlotId].TimeBonusMultiplier *= item.IncomeTimeMultiplier;
}

void speedAllUp(Item item, GameModel& model) {
    for (SlotModel& slot : model.Slots) slot.TimeBonusMultiplier *= item.IncomeTimeMultiplier;
}

void strengthenHearts(Item item, GameModel& model) {
    // Turns a factor into percentage points and adds them: 1.5 gives 50, and two such items give
    // 100, not 125.
    model.AdditionalResetBonusPercent += (item.ResetMultiplier - 1) * 100;
}

void payHearts(Item /*item*/, GameModel& model) {
    // The amount comes from the model at the moment of purchase, not from the item.
    Grants::GiveWithToast(Currencies::Reset, model.CurrentResetCurrencyIncome());
}

void skipTime(Item item, GameModel& /*model*/) {
    Broadcast(GameEvents::REWIND_TIME, TimeSpan::FromHours(item.TimeRewind));
}

void skipTimeAsGift(Item item, GameModel& model) {
    skipTime(item, model);
    model.TutorialTimeRewindCompleted = true;
}

struct ItemEffect {
    std::string_view Type;
    // One signature for all effects lets them share the table, which is why some ignore a
    // parameter.
    void (*Apply)(Item, GameModel&);
};

// Types with the same effect share a function and differ only in the item's numbers, as the
// rewinds do with their hours.
constexpr ItemEffect ITEM_EFFECTS[] = {
    {ShopItemTypes::AUTOMATE, automate},
    {ShopItemTypes::ADDITIVE, addUnits},
    {ShopItemTypes::PRICE, lowerUnitPrice},
    {ShopItemTypes::PROFITS, raiseProfit},
    {ShopItemTypes::START_PROFIT, raiseProfit},
    {ShopItemTypes::ALL_PROFITS, raiseAllProfits},
    {ShopItemTypes::START_PROFIT_ALL, raiseAllProfits},
    {ShopItemTypes::ALL_PROFITS_PERMANENT, raiseProfitsForever},
    {ShopItemTypes::TIME, speedUp},
    {ShopItemTypes::ALL_TIME, speedAllUp},
    {ShopItemTypes::RESET_BOOST, strengthenHearts},
    {ShopItemTypes::RESET_CURRENCY, payHearts},
    {ShopItemTypes::TIME_REWIND_4, skipTime},
    {ShopItemTypes::TIME_REWIND_24, skipTime},
    {ShopItemTypes::TIME_REWIND_24X7, skipTime},
    {ShopItemTypes::TIME_REWIND_4_FREE, skipTimeAsGift},
};

}  // namespace

void ApplyItemEffect(const ShopBonusesData& item, GameModel& model) {
    // The search goes on after a match, so a type listed twice would take effect twice. A type
    // with no row changes nothing.
    for (const ItemEffect& effect : ITEM_EFFECTS) {
        if (effect.Type == item.Type) effect.Apply(item, model);
    }
}
