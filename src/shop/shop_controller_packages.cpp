/*
 * Sells card packages and animal levels, checking range and funds before the model is touched.
 * Coin packages and guaranteed crystal packages are put in stock and opened at once; other crystal
 * offers only announce how many packages to add.
 */
#include "core/events/gacha_events.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "shell/main_view/game_view.h"
#include "shop/screen/shop_view.h"
#include "shop/shop_controller.h"

void ShopController::buySoftCurrencyLotteryPackage(Big::BigDouble price) {
    GameModel& model = Model();
    if (!model.HasCoins(price)) return;
    model.SpendCoins(price);
    ++model.CurrentGachaPackageBought;
    openBoughtPackage(false);
}

void ShopController::buyHardCurrencyLotteryPackage(int offer, bool guaranteed) {
    GameModel& model = Model();
    if (offer < 0 || offer >= std::ssize(model.LotteryHardCurrencyShop)) return;
    const LotteryHardCurrencyShopData& row = model.LotteryHardCurrencyShop[offer];
    if (model.HardValue() < row.HardCurrency) return;

    model.SetHardValue(model.HardValue() - row.HardCurrency);
    if (guaranteed) {
        // Gives and opens a single package, whatever number the row holds.
        openBoughtPackage(true);
    } else {
        Broadcast(GachaEvents::ADD_GACHA_PACKAGE, row.Packages);
    }
}

// Opening takes a package from the stock, so the bought one goes there first.
void ShopController::openBoughtPackage(bool guaranteed) {
    Grants::Give(Currencies::Packages, 1);
    Broadcast(GameEvents::OPEN_GACHA_PACKAGE, guaranteed);
}

void ShopController::onBuyLevelUp(int animalId) {
    GameModel& model = Model();
    if (animalId < 0 || animalId >= std::ssize(model.AnimalsSettings)) return;
    AnimalsSettingsData& animal = model.AnimalsSettings[animalId];
    const int nextLevel = animal.GetLevel(model.GachaBonusSettings) + 1;
    // The next level must have a row: with five rows, an animal at level 4 would need row 5 and is
    // refused.
    if (nextLevel >= std::ssize(model.GachaBonusSettings)) return;
    if (model.HardValue() < model.CurrentHardCurrencyCost) return;

    // Adds just the cards still missing: if the level needs 10 and the animal's total is 7,
    // NumCards grows by 3.
    animal.NumCards += model.GachaBonusSettings[nextLevel].CardsNumber - animal.TotalCardsNumber();
    model.SetHardValue(model.HardValue() - model.CurrentHardCurrencyCost);
    // Set before the broadcast, so the popup's listeners can find the animal in the model.
    model.CurrentAnimalIdToLevelUp = animalId;
    View().ShopView->RefreshWiki();
    Broadcast(GachaEvents::OPEN_UNIT_LEVELUP_POPUP);
}
