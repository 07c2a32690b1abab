/*
 * Turns a shop item's data into what its card shows: a picture name, a caption with its
 * placeholders filled, and a short figure. The functions only read the item and the model and keep
 * no state between calls. Caption and figure share the helpers for speed, discount and heart
 * boost, so such a number reads the same in both.
 */
#include "shop/items/shop_item_look.h"

#include "core/balance/shop_item_types.h"
#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "shell/localization/localization_manager.h"

namespace {

struct TypeIcon {
    std::string_view Type;
    std::string_view Picture;
};

// Also the fallback for a type that the table lacks.
constexpr std::string_view ALL_PROFITS_ICON = "item_all";

// Searched from the top, so the first row with a matching type wins.
constexpr TypeIcon TYPE_ICONS[] = {
    {ShopItemTypes::AUTOMATE, "item_automation"},
    {ShopItemTypes::PROFITS, "item_profit"},
    {ShopItemTypes::ALL_TIME, "item_speed"},
    {ShopItemTypes::PRICE, "item_discount"},
    {"percent", "item_discount"},
    {ShopItemTypes::ADDITIVE, "item_units"},
    {"all_start_profit", "item_boost"},
    {ShopItemTypes::RESET_BOOST, "item_boost"},
    {ShopItemTypes::RESET_CURRENCY, "item_hearts"},
    {"time_rewind_15_min", "item_minutes"},
    {ShopItemTypes::TIME_REWIND_4, "item_time"},
    {ShopItemTypes::TIME_REWIND_4_FREE, "item_time"},
    {ShopItemTypes::TIME_REWIND_24, "item_day"},
    {ShopItemTypes::TIME_REWIND_24X7, "item_week"},
};

// A shorter income time is told as a higher speed: a multiplier of 0.5 gives 1 / 0.5 = 2.
std::string speedFactor(const ShopBonusesData& item) {
    return Decimal::General(1 / item.IncomeTimeMultiplier);
}

// Rounded to a whole number, since a binary fraction would leave stray digits: 1.1 - 1 is not
// exactly 0.1, yet this gives 10.
std::string heartBoostPercent(const ShopBonusesData& item) {
    return Decimal::General(Decimal::RoundToEven((item.ResetMultiplier - 1) * 100, 0));
}

// The share of the cost that falls away: a multiplier of 0.75 gives 25.
std::string discountPercent(const ShopBonusesData& item) {
    return Decimal::General((1 - item.UnitCostMultiplier) * 100);
}

}  // namespace

std::string_view ItemIcon(std::string_view type) {
    for (const TypeIcon& icon : TYPE_ICONS) {
        if (icon.Type == type) return icon.Picture;
    }
    return ALL_PROFITS_ICON;
}

std::string ItemCaption(std::string text, const ShopBonusesData& item, const GameModel& model) {
    const auto fill = [&text](std::string_view mark, const std::string& value) {
        text = Filled(std::move(text), mark, value);
    };
    // `SlotId` is used as an index whatever the item's type, so it has to be in range even for an
    // item that affects all animals. In a slot without an animal the name's placeholder stays in
    // the text.
    if (const int animalId = model.Slots[item.SlotId].AnimalId; animalId >= 0)
        fill("<AnimalName>", Localize(AnimalsSettingsData::NameKey(animalId)));
    fill("<ProfitMultiplier>", Decimal::General(item.ProfitMultiplier));
    fill("<AllTimeMultiplier>", speedFactor(item));
    fill("<ResetBoostPercent>", heartBoostPercent(item));
    fill("<ComfortPointsAmount>", std::to_string(item.AdditionalUnits));
    fill("<LowerPricePercent>", discountPercent(item));
    fill("<CurrentProfitMultiplier>", Decimal::General(model.PermanentBonusMultiplier));
    return text;
}

// The first value that differs from its neutral one wins, so an item with a profit multiplier of 3
// and a unit cost multiplier of 0.5 reads "x3" and does not mention the discount.
std::string ItemFigure(const ShopBonusesData& item) {
    if (item.Type == ShopItemTypes::ALL_PROFITS_PERMANENT) return {};  // it adds, and has a tag of its own
    if (item.ProfitMultiplier != 1) return "x" + Decimal::General(item.ProfitMultiplier);
    if (item.IncomeTimeMultiplier != 1) return "x" + speedFactor(item);
    if (item.UnitCostMultiplier != 1) return "-" + discountPercent(item) + "%";
    if (item.ResetMultiplier != 1) return "+" + heartBoostPercent(item) + "%";
    if (item.AdditionalUnits != 0) return "+" + std::to_string(item.AdditionalUnits);
    return {};
}
