#pragma once

#include "core/game.h"
#include "core/numbers/big_double.h"

class Button;
class GameModel;
class ValueText;

// The coins that the next package costs: more with every one bought, and finite however many that were.
Big::BigDouble SoftPackagePrice(const GameModel& model);

// A card of the shop's package page. Its button and the card as a whole do the same.
class PackageCardView : public ViewBase<Game> {
public:
    virtual void onPressed() = 0;

    Button* Body = nullptr;
    Button* Submit = nullptr;
    ValueText* Figure = nullptr;  // the price, or the packages to open
};

// Buys one package for coins, and opens it.
class ShopSoftCurrencyLotteryItemView : public PackageCardView {
public:
    void onPressed() override;

protected:
    void OnUpdate(float deltaTime) override;
};

// Sells a row of `LotteryHardCurrencyShop` for crystals.
class ShopHardCurrencyLotteryView : public PackageCardView {
public:
    ShopHardCurrencyLotteryView(int id, bool guarantiedPtCard) : Id(id), GuarantiedPtCard(guarantiedPtCard) {}

    void onPressed() override;

    const int Id;
    const bool GuarantiedPtCard;  // one package, with an animal's card in it, opened at once

protected:
    void OnEnable() override;
};

// Opens one of the player's packages.
class ShopOpenLotteryView : public PackageCardView {
public:
    void onPressed() override;

protected:
    void OnUpdate(float deltaTime) override;
};

// Offers to open a package while the player has any, and else to buy one.
class ShopLotteryItemsUpdaterView : public ViewBase<Game> {
public:
    GameObject* OpenPackageGO = nullptr;
    GameObject* BuyLotteryPackageGO = nullptr;

protected:
    void OnUpdate(float deltaTime) override;
};
