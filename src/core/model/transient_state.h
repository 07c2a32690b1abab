#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/balance/shop_rows.h"
#include "core/model/mouse_model.h"
#include "core/model/package_card.h"
#include "core/numbers/big_double.h"
#include "platform/time/date_time.h"

// The fields of the model that start afresh at every launch: what is on screen, what is under way, and
// what is worked out again from the save. Times are in seconds.
struct TransientState {
    // The room is in plain view, with no mode or bonus that has the screen to itself.
    bool IsScreenFree() const {
        return !(IsPopupDisplayed || IsShopActive || IsEditModeActive || IsResetSlotsModeActive ||
                 IsShortTermBonusActive);
    }

    // Start-up and saving
    bool IsPaused = false;  // the tables and the save are being applied: nothing is produced or saved
    bool IslocalDataLoaded = false;
    bool IsInitialized = false;         // the start routine has ended
    bool IsTimeAwayUncredited = false;  // the time since `LastTimeStamp` is still owed to the player
    DateTime FirstRunDate;              // on the device clock
    DateTime LastRunDate;
    double HoursFromLastQuit = 0;
    TimeSpan LastTimeAway;  // the absence that the daily double tells of
    float SaveGameStateCurrentTime = 0;
    float SaveBackupGameStateCurrentTime = 0;

    // What is on screen
    bool IsUIActive = false;
    bool IsPopupDisplayed = false;
    bool IsEditModeActive = false;
    bool IsShopActive = false;
    bool IsGachaActive = false;
    bool IsResetAdsPopupDisplayed = false;
    bool IsResetCurrencyShopFirstOpened = false;
    bool IsLTBPopUpFirstOpened = false;
    bool IsSTBPopUpFirstOpened = false;
    int CurrentAnimalIdToLevelUp = 0;  // the animal that the level-up and card popups show
    int CurrentSlotActivationId = 0;   // the slot whose animal is being chosen

    // Those of the package that is being opened. A save counts in the ones that are not paid yet.
    std::vector<PackageCard> PackageCards;

    // Slots
    int NumActiveSlots = 0;
    double NumSlotTaps = 0;
    MouseModel Mouse;

    // Prestige
    bool IsResetSlotsModeActive = false;  // the animals are leaving
    bool AreAllSlotsReset = false;
    bool IsResetReady = false;
    float ResetCurrencyAdsIncomeMultiplier = 1;

    // Short-term and long-term bonus
    bool IsShortTermBonusActive = false;
    float ShortTermBonusDuration = 0;  // left
    float ShortTimeBonusProfitTimeMultiplier = 1;
    Big::BigDouble ShortTimeBonusProfit;  // collected since the bonus began
    bool IsLongTermBoostExtended = false;

    // What the offers that the player owns add
    float AdditionalShortTermBonusMultiplier = 1;
    float AdditionalLongTermBoostMultiplier = 1;
    float IdleIncomeBonusMultiplier = 1;
    float AdditionalChargeMultiplier = 1;
    float ResetMultiplier = 1;
    static constexpr int BASE_FREE_CRYSTALS = 15;
    int FreeCrystalsNum = BASE_FREE_CRYSTALS;
    bool IsSubscriptionActive = false;

    // Purchases and offers under way
    bool IsIAPMade = false;  // since the last item bought for crystals
    bool IsRestoreStarted = false;
    bool IsHotOfferProcessing = false;
    std::optional<ShopInAppBonusesData> LaSTIAPMade;
    double CurrentHardCurrencyCost = 0;  // of the purchase that the crystals fell short of
    int HotOfferAnimalId = -1;
    int CurrentHotOfferAnimalLevel = 0;
    int DailyRewardOfferAnimalId = -1;
    bool IsPetCardGuarantied = false;  // in the next package

    // Ads
    bool IsVideoAdsPlaying = false;
    bool IsDailyDoubleVideoWatched = false;
    bool IsTimeRewindRewardedActive = true;
    double TimeRewindRewardedCurrentTime = 0;  // into the cooldown
    int InterstitialsPopupCounter = 0;
    double AdsWatchedOverall = 0;

    // Kept up to date by the social sign-in; invited friends raise the income only while it is set.
    bool IsFacebookLoggedIn = false;

    // Who is signed in, also kept up to date by the sign-in. Saves note it, but never give it back.
    std::string FacebookUserId;
    std::string FacebookUserName;
    std::string FacebookUserEmail;
};
