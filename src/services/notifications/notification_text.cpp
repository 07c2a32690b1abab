/*
 * Turns a numbered text template into a finished notification by replacing its placeholders with a
 * forecast of the player's state after the given absence. The coin forecast feeds both the amount
 * shown and the count of items it would pay for, while the animal is drawn at random.
 */
#include "services/notifications/notification_text.h"

#include <algorithm>

#include "core/model/game_model.h"
#include "core/numbers/big_string.h"
#include "engine/chance.h"
#include "shell/localization/localization_manager.h"

namespace {

Big::BigDouble PredictedSoftCurrency(const GameModel& model, TimeSpan span) {
    // The bonus covers only the start of the absence: with 2 hours left and a span of 24, coins
    // are predicted for 2 hours with it and 22 without. The clamp needs a span that is not
    // negative.
    const TimeSpan withBonus =
        std::clamp(TimeSpan::FromSeconds(model.LongTermBonusDuration), TimeSpan{}, span);
    Big::BigDouble sum;
    for (const SlotModel& slot : model.Slots) {
        sum = sum + slot.PredictCoinsProduction(withBonus, true, true) +
              slot.PredictCoinsProduction(span - withBonus, false, true);
    }
    return sum;
}

// Counts the items within that budget one by one, not how many could be bought together, and
// leaves out those already used.
auto AffordableItems(const GameModel& model, Big::BigDouble coins) {
    return std::ranges::count_if(model.SoftCurrencyItemList(), [&](const ShopBonusesData* item) {
        return item->BigSoftCost <= coins && std::ranges::count(model.UsedShopBonusItems, item->Id) == 0;
    });
}

}  // namespace

std::string NotificationText(const GameModel& model, int number, TimeSpan span) {
    const Big::BigDouble income = PredictedSoftCurrency(model, span);
    const int animalId = RandomInt(0, static_cast<int>(model.AnimalsSettings.size()));

    std::string text = Localize("NativeActivity.Notify" + std::to_string(number));
    text = Filled(text, "<AmountOfSoftCurrency>", Big::BigString::ToString(income));
    text = Filled(text, "<ShopUpgradesSoftCurrenciesCount>",
                  std::to_string(AffordableItems(model, model.SoftCurrency() + income)));
    return Filled(text, "<AnimalName>", Localize(AnimalsSettingsData::NameKey(animalId)));
}
