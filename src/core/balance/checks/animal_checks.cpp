/*
 * Checks the tables behind the animals: the level ladder, the animals themselves, the prices of
 * packages and the currency cards. Each function walks a table with `EachRow` and states its rules
 * through the inspector, which records a broken rule and lets the walk go on. Rules about a whole
 * table follow its walk and come before the next one, because the inspector applies them to the
 * table walked last.
 */
#include <algorithm>
#include <set>

#include "core/balance/checks/balance_inspector.h"

namespace {

// The offers grant level 3 and compare with level 4.
constexpr std::size_t MIN_LADDER_ROWS = 5;
// The shop shows three package offers; the second also prices the encyclopedia's level-ups.
constexpr std::size_t MIN_PACKAGE_OFFERS = 3;

bool isColour(std::string_view text) {
    // Six hex digits without a prefix: "FFCC00" passes, while "#FFCC00" fails for its seven
    // characters.
    return text.size() == 6 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

bool isBase(std::string_view id) {
    constexpr std::string_view BASES[] = {"wood", "silver", "gold", "diamond", "pillow", "super_pillow"};
    return std::ranges::count(BASES, id) > 0;
}

void checkLadder(BalanceInspector& in) {
    const auto& ladder = in.Tables.GachaBonusesSettings;
    in.EachRow(ladder, [&](const GachaBonusesSettingsData& rung, std::size_t level) {
        // `GetLevel` falls back to level 0 without comparing cards, so row 0 must ask for none.
        // The rise must be strict: with 0, 10, 10 row 2 fails, as level 1 could never be the
        // result. Testing `level == 0` first also keeps `level - 1` from wrapping around.
        in.Require(level == 0 ? rung.CardsNumber == 0 : rung.CardsNumber > ladder[level - 1].CardsNumber,
                   "CardsNumber must start at 0 and rise with every row");
        in.RequirePositive(rung.SoftCurrencyProfitMultiplier, "SoftCurrencyProfitMultiplier");
        in.Require(isColour(rung.IconBGColor) && isColour(rung.CardBGColor), "colours must be RRGGBB");
        in.Require(isBase(rung.AnimalBaseId), "AnimalBaseId is unknown");
    });
    in.RequireAtLeastRows(MIN_LADDER_ROWS);
}

void checkAnimals(BalanceInspector& in) {
    std::set<int> slotsWithDefault;
    in.EachRow(in.Tables.AnimalsSettings, [&](const AnimalsSettingsData& animal, std::size_t index) {
        in.RequireRowNumber(animal.Id, "Id");
        in.RequireIndex(animal.SlotId, BalanceInspector::SLOT_COUNT, "SlotId");
        in.RequirePositive(animal.Weight, "Weight");
        in.RequireNotNegative(animal.StartCardsNumber, "StartCardsNumber");
        in.Require(animal.NumCards == 0 && !animal.IsActivated, "NumCards and IsActivated are the player's");
        // The key is built from the row's index, so row 0 needs the text "01.4_Pet1.Name" even if
        // its `Id` is wrong.
        in.RequireText(AnimalsSettingsData::NameKey(static_cast<int>(index)));
        in.RequireText(animal.Description);
        // Leaves the lambda for this row only; the walk goes on with the next animal.
        if (!animal.IsDefault()) return;

        // With a ladder of 0, 10, 30, a start of 10 cards gives level 1 and passes, while 9 gives
        // level 0 and fails. An empty ladder gives -1 and fails as well.
        in.Require(AnimalsSettingsData::GetLevel(in.Tables.GachaBonusesSettings, animal.StartCardsNumber) > 0,
                   "StartCardsNumber must reach level 1");
        slotsWithDefault.insert(animal.SlotId);
    });
    // `_row` is empty after the walk, so these problems name the table alone and the slot has to
    // be part of the message.
    for (std::size_t slot = 0; slot < BalanceInspector::SLOT_COUNT; ++slot) {
        in.Require(slotsWithDefault.contains(static_cast<int>(slot)),
                   "slot " + std::to_string(slot) + " has no default animal");
    }
}

void checkPackagePrices(BalanceInspector& in) {
    in.EachRow(in.Tables.LotteryHardCurrencyShop, [&](const LotteryHardCurrencyShopData& offer, std::size_t) {
        in.RequirePositive(offer.Packages, "Packages");
        in.RequirePositive(offer.HardCurrency, "HardCurrency");
    });
    // Must stay ahead of the next `EachRow`, which would turn the inspector to another table.
    in.RequireAtLeastRows(MIN_PACKAGE_OFFERS);

    in.EachRow(in.Tables.LotterySoftCurrencyShopProgression, [&](const auto& price, std::size_t) {
        in.RequirePositive(price.Multiplier, "Multiplier");
        in.RequirePositive(price.PowerMultiplier, "PowerMultiplier");
    });
    in.RequireAtLeastRows(1);
}

void checkCurrencyCards(BalanceInspector& in) {
    using namespace LotteryRewardTypes;
    double totalWeight = 0;
    in.EachRow(in.Tables.LotteryRewards, [&](const LotteryRewardData& card, std::size_t) {
        const std::string& type = card.RewardType;
        in.Require(type == MULTIPLY_COINS || type == MULTIPLY_LOVE || type == ADD_TO_GEMS,
                   "RewardType is unknown");
        in.RequirePositive(card.Weight, "Weight");
        in.RequirePositive(card.Amount, "Amount");
        totalWeight += card.Weight;
    });
    // Applies to the sum over all cards: two of weight 1 are enough, a single one is not.
    in.Require(totalWeight >= 2, "the weights must add up to at least 2");
}

}  // namespace

void CheckAnimalTables(BalanceInspector& in) {
    checkLadder(in);
    checkAnimals(in);
    checkPackagePrices(in);
    checkCurrencyCards(in);
}
