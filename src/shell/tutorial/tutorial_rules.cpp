/*
 * Holds the conditions of the tutorial as functions of the model alone, apart from the shop tab
 * that IsStepDone is given. Nothing here changes the model. IsStepDone says when a step is over,
 * Detour when another step should take its place, and the remaining functions answer whether a
 * pack of the gacha can be had.
 */
#include "shell/tutorial/tutorial_rules.h"

#include <algorithm>

#include "core/model/game_model.h"
#include "shop/packages/package_views.h"

const TutorialSettingsData* TutorialRules::CurrentRow(const GameModel& model) {
    // The model's table is searched by step id and the result points into it, so it must not be
    // kept once the table changes.
    const auto row = std::ranges::find(model.TutorialSettings, static_cast<int>(model.CurrentTutorialStep),
                                       &TutorialSettingsData::StepId);
    return row == model.TutorialSettings.end() ? nullptr : &*row;
}

bool TutorialRules::IsStepDone(const GameModel& model, ShopTabs openTab) {
    using enum TutorialSteps;
    const bool inShop = model.IsShopActive;
    switch (model.CurrentTutorialStep) {
        case GetUnit0: return model.Slots[0].Active;
        case Get10Coins: return model.HasCoins(10);
        case OpenEditMode: return model.IsEditModeActive;
        case GetComfort: return model.Slots[0].NumUnits > 3;
        case CloseEditMode: return !model.IsEditModeActive;
        case Get30Coins: return model.HasCoins(30);
        case GetUnit1: return model.Slots[1].Active;
        case Get700Coins: return model.HasCoins(AUTOMATION_PRICE);
        case ShopSoft_ShopBtn: return inShop;
        // Buying is not enough: the shop has to be closed too, because the next step takes place
        // in the room.
        case ShopSoft_SoftItem: return !inShop && model.Slots[0].IsAutomated;
        case LongTimeBonus: return model.LongTermBonusDuration > 0;
        case Get20KCoins: return model.HasCoins(20e3);
        case TimeSkip: return !model.IsTimeRewindRewardedActive;
        case Get1MCoins: return model.HasCoins(1e6);
        case ShortTimeBonus: return model.IsSTBPopUpFirstOpened;
        case Get21MCoins: return model.HasCoins(21e6);
        // With the time skip already used this can never be done, and Detour leads on to GetUnit5
        // instead.
        case ShopTimeSkip_ShopBtn: return inShop && !model.TutorialTimeRewindCompleted;
        case ShopTimeSkip_HardTab: return inShop && openTab == ShopTabs::Hard;
        case ShopTimeSkip_TimeSkip: return !inShop && model.TutorialTimeRewindCompleted;
        case GetUnit5: return model.NumActiveSlots > 5;
        case Reset_ResetBtn: return false;  // the prestige offer leads past it
        case Reset_ResetPopup: return model.CurrentResetNumber > 0;
        // A bought reset item completes this step even outside the shop, and the two after it as
        // well, so a player who bought early passes through all three without opening the shop
        // again.
        case ShopReset_ShopBtn: return inShop || model.IsFirstResetItemBought();
        case ShopReset_ResetTab:
            return model.IsResetCurrencyShopFirstOpened || model.IsFirstResetItemBought();
        case ShopReset_ResetItem: return !inShop && model.IsFirstResetItemBought();
        case Gacha_GachaBtn: return model.IsGachaShopFirstOpened;
        case Gacha_PackageItem: return model.IsGachaPackageFirstOpened && !inShop && !model.IsGachaActive;
    }
    // Reached only by a value that has no case above; such a step is never done.
    return false;
}

// Ask this only after IsStepDone has said no. A player who buys the automation and closes the shop
// meets the detour of ShopSoft_SoftItem as well as its end, and would be sent back to the shop
// button.
std::optional<TutorialSteps> TutorialRules::Detour(const GameModel& model) {
    using enum TutorialSteps;
    const auto when = [](bool holds, TutorialSteps step) {
        return holds ? std::optional(step) : std::nullopt;
    };
    const bool leftShop = !model.IsShopActive;
    switch (model.CurrentTutorialStep) {
        case GetComfort: return when(!model.IsEditModeActive, OpenEditMode);
        case ShopSoft_SoftItem: return when(leftShop, ShopSoft_ShopBtn);
        case ShopTimeSkip_ShopBtn: return when(model.TutorialTimeRewindCompleted, GetUnit5);
        case ShopTimeSkip_HardTab:
        case ShopTimeSkip_TimeSkip: return when(leftShop, ShopTimeSkip_ShopBtn);
        case Reset_ResetPopup: return when(!model.IsResetAdsPopupDisplayed, Reset_ResetBtn);
        case ShopReset_ResetTab:
        case ShopReset_ResetItem: return when(leftShop, ShopReset_ShopBtn);
        // Opening a pack may take the player out of the shop, so an active gacha does not count as
        // having left.
        case Gacha_PackageItem: return when(leftShop && !model.IsGachaActive, Gacha_GachaBtn);
        default: return std::nullopt;
    }
}

bool TutorialRules::IsStepOutOfReach(const GameModel& model) {
    if (model.CurrentTutorialStep != TutorialSteps::Gacha_GachaBtn) return false;
    // A player who has opened a pack before needs no means for another; the slots are required
    // either way.
    return model.MostSlotsUnlocked < GameRules::GachaActivationSlot ||
           !(model.IsGachaPackageFirstOpened || CanOpenPackage(model));
}

bool TutorialRules::CanOpenPackage(const GameModel& model) {
    return HasPackageOrItsCoins(model) || AffordableCrystalOffer(model);
}

bool TutorialRules::HasPackageOrItsCoins(const GameModel& model) {
    return model.GachaPackages > 0 || model.SoftCurrency() > SoftPackagePrice(model);
}

std::optional<std::size_t> TutorialRules::AffordableCrystalOffer(const GameModel& model) {
    const auto& offers = model.LotteryHardCurrencyShop;
    // Of equal prices the first wins: 50, 20, 20 gives row 1. An empty table gives the end, which
    // has to be ruled out before the price is read.
    const auto cheapest = std::ranges::min_element(offers, {}, &LotteryHardCurrencyShopData::HardCurrency);
    if (cheapest == offers.end() || model.HardValue() < cheapest->HardCurrency) return std::nullopt;
    return static_cast<std::size_t>(cheapest - offers.begin());
}
