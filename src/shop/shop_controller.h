#pragma once

#include "core/game.h"
#include "core/numbers/big_double.h"
#include "shop/screen/shop_tabs.h"

struct ShopBonusesData;

// The rules of everything that the shop sells for the game's own currencies: items, card packages and animal
// levels. It also opens the tabs and answers the settings panel. A purchase that is refused changes nothing.
class ShopController : public ControllerBase<Game> {
public:
    void OnStart() override;
    void OnNotification(const Notification& notification) override;

    // Opens a mail to the support address that names the version and the backup save.
    void SendErrorReport();

private:
    // Tabs, popups and settings: shop_controller.cpp
    void listenForTabs();
    void openTab(ShopTabs tab);
    void onOpenBuyCrystalsPopup(double price);
    void onOpenWikiLevelUpPopup(int price);
    void onSettingsNotice(const Notification& notification);

    // Items: shop_controller_items.cpp
    void onBuyShopItem(int id);
    void buyShopItem(int id);
    bool canAfford(const ShopBonusesData& item) const;
    void pay(const ShopBonusesData& item);
    void onIncreasePermanentProfitMultiplier(float multiplier);

    // Packages and animal levels: shop_controller_packages.cpp
    void buySoftCurrencyLotteryPackage(Big::BigDouble price);
    void buyHardCurrencyLotteryPackage(int offer, bool guaranteed);
    void openBoughtPackage(bool guaranteed);
    void onBuyLevelUp(int animalId);
};
