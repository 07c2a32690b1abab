/*
 * Checks what the shop sells: the rows of single items, the two progressions from which further
 * items are generated, and the products paid for through the store. Items are judged by whether
 * their Type has a figure that does something, offers by rules tied to their Id. The progressions
 * share one check because their rows have the same type. Sets that live for one check find
 * repeated ids across rows.
 */
#include <set>

#include "core/balance/checks/balance_inspector.h"
#include "core/balance/shop_item_types.h"

namespace {

// False for an unknown type too: either way the player would pay for nothing.
bool hasEffect(const ShopBonusesData& item) {
    using namespace ShopItemTypes;
    const std::string& type = item.Type;
    if (type == PROFITS || type == START_PROFIT || type == ALL_PROFITS || type == START_PROFIT_ALL ||
        type == ALL_PROFITS_PERMANENT) {
        // A factor of exactly 1 changes nothing, so it counts as no effect.
        return item.ProfitMultiplier > 1;
    }
    if (type == TIME_REWIND_4 || type == TIME_REWIND_4_FREE || type == TIME_REWIND_24 ||
        type == TIME_REWIND_24X7) {
        return item.TimeRewind > 0;
    }
    // Times and prices improve by shrinking: 0.5 halves them. Zero and negative factors pass here
    // and are caught by checkItemFigures, so the two checks together demand a value between 0 and
    // 1.
    if (type == TIME || type == ALL_TIME) return item.IncomeTimeMultiplier < 1;
    if (type == PRICE) return item.UnitCostMultiplier < 1;
    if (type == ADDITIVE) return item.AdditionalUnits > 0;
    if (type == RESET_BOOST) return item.ResetMultiplier > 1;
    // These two types need no figure of their own. A type that matched nothing above ends here as
    // false.
    return type == AUTOMATE || type == RESET_CURRENCY;
}

// Looks at every multiplier whatever the item's Type, so a row must hold a positive value, such as
// the neutral 1, even for figures that its Type does not apply.
void checkItemFigures(BalanceInspector& in, const ShopBonusesData& item) {
    in.RequirePositive(item.ProfitMultiplier, "ProfitMultiplier");
    in.RequirePositive(item.IncomeTimeMultiplier, "IncomeTimeMultiplier");
    in.RequirePositive(item.UnitCostMultiplier, "UnitCostMultiplier");
    in.RequirePositive(item.ResetMultiplier, "ResetMultiplier");
    in.RequireNotNegative(item.TimeRewind, "TimeRewind");
    in.RequireNotNegative(item.SoftCost, "SoftCost");
    in.RequireNotNegative(item.HardCost, "HardCost");
    in.RequireNotNegative(item.ResetCost, "ResetCost");
}

void checkItems(BalanceInspector& in) {
    std::set<int> ids;
    in.EachRow(in.Tables.ShopBonuses, [&](const ShopBonusesData& item, std::size_t) {
        // The generated items take the ids that follow the number of rows.
        in.RequireIndex(item.Id, in.Tables.ShopBonuses.size() + 1, "Id");
        // insert reports false when the id is already in the set, so of two rows with one id the
        // second is at fault.
        in.Require(ids.insert(item.Id).second, "Id is taken by an earlier row");
        in.RequireIndex(item.SlotId, BalanceInspector::SLOT_COUNT, "SlotId");
        in.Require(hasEffect(item), "Type is unknown, or the item lacks the figure that its Type applies");
        // One non-zero price is enough. A negative one passes this line but fails in
        // checkItemFigures.
        in.Require(item.SoftCost != 0 || item.HardCost != 0 || item.ResetCost != 0,
                   "has no price, so it is on no tab");
        checkItemFigures(in, item);
        in.RequireText(item.Description);
    });
}

// Sets no least number of rows, unlike checkProducts.
void checkSeries(BalanceInspector& in, const std::vector<ShopProgressionData>& rows) {
    in.EachRow(rows, [&](const ShopProgressionData& series, std::size_t) {
        in.RequireIndex(series.SlotId, BalanceInspector::SLOT_COUNT, "SlotId");
        in.RequirePositive(series.Base, "Base");
        in.RequireNotNegative(series.PowerStart, "PowerStart");
        // A positive step keeps prices from falling along the series. With PowerStart 3 and
        // PowerStep 0.5, the truncated powers run 3, 3, 4, 4, 5, so neighbouring items may cost
        // the same.
        in.RequirePositive(series.PowerStep, "PowerStep");
        in.RequirePositive(series.BonusMultiplier - 1, "BonusMultiplier - 1");
    });
}

void checkOffer(BalanceInspector& in, const HotOfferData& offer) {
    using namespace ProductTypes;
    const std::string& type = offer.ProductType;
    // The cast is valid for any Id, since the enum has a fixed underlying type; an Id outside the
    // list simply equals none of the named offers.
    const auto kind = static_cast<HotOffers>(offer.Id);
    const bool isPet = kind == HotOffers::hot_offer_pet;
    in.RequireRowNumber(offer.Id, "Id");
    in.RequirePositive(offer.Duration, "Duration");
    in.RequireNotNegative(offer.TimeBonus, "TimeBonus");
    in.Require(type == CONSUMABLE || type == DURABLE || type == SUBSCRIPTION, "ProductType is unknown");
    // Comparing the two conditions demands both or neither: a subscription in another row fails,
    // and so does another type in the subscription's row.
    in.Require((type == SUBSCRIPTION) == (kind == HotOffers::hot_offer_subscription),
               "the last offer, and only it, must be a subscription");
    in.Require(offer.IsNewUnit == isPet, "the pet offer, and only it, must have IsNewUnit");
    // For offers other than the pet, the first operand is already true and the rest is not looked
    // at.
    in.Require(!isPet || (type == CONSUMABLE && offer.StoreId == "hot_offer_pet"),
               "the pet offer must be the consumable \"hot_offer_pet\"");
    in.Require(!offer.IsUsed, "IsUsed is the player's to set");
    in.RequireText(offer.Title);
    in.RequireText(offer.Description);
}

void checkProducts(BalanceInspector& in) {
    std::set<std::string> storeIds;
    // One set serves both tables below, so a crystal pack cannot reuse the StoreId of an offer.
    // The empty text is refused before it reaches the set.
    const auto requireNewStoreId = [&](const std::string& id) {
        in.Require(!id.empty() && storeIds.insert(id).second, "StoreId is empty or taken by another product");
    };

    in.EachRow(in.Tables.HotOffers, [&](const HotOfferData& offer, std::size_t) {
        checkOffer(in, offer);
        requireNewStoreId(offer.StoreId);
    });
    // The count must be exact because HotOffers values, 0 to 5, serve as row indexes.
    in.RequireRows(HOT_OFFER_COUNT);

    in.EachRow(in.Tables.ShopInAppBonuses, [&](const ShopInAppBonusesData& pack, std::size_t) {
        in.RequirePositive(pack.HardCurrency, "HardCurrency");
        in.RequireText(pack.Description);
        requireNewStoreId(pack.StoreId);
    });
    in.RequireAtLeastRows(1);
}

}  // namespace

void CheckShopTables(BalanceInspector& in) {
    checkItems(in);
    checkSeries(in, in.Tables.SoftShopProgression);
    checkSeries(in, in.Tables.ResetShopProgression);
    checkProducts(in);
}
