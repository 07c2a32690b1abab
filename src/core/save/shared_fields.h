/*
 * Walks a save record and the live model side by side and hands each matching pair of members to a
 * callable, which decides the direction of the copy. GetGameState passes TO_RECORD and setValues
 * passes TO_MODEL, so one list serves both. Values that need a conversion or go through the
 * model's accessors, such as the played time, the tutorial step and the current balances, are
 * copied by those callers instead. On loading, the record must have been upgraded and repaired
 * first, since nothing is checked here.
 */
#pragma once

// The fields that saving and loading copy as they are, each listed once for both directions. `pair` is
// called with the record's field and the model's.

template <class State, class Model, class Pair>
void PairGameFields(State& state, Model& model, Pair pair) {
    // The record's member comes first and the model's second. Both callables deduce a single type
    // from the two, so a member whose type changes on one side stops compiling until the other
    // side follows.
    pair(state.Locale, model.Locale);
    pair(state.IsFirstRun, model.IsFirstRun);
    pair(state.IsGachaShopFrstOpened, model.IsGachaShopFirstOpened);
    pair(state.IsGachaPackageFirstOpened, model.IsGachaPackageFirstOpened);
    pair(state.TutorialTimeRewindCompleted, model.TutorialTimeRewindCompleted);
    pair(state.IsnotificationsegisterShown, model.IsnotificationsegisterShown);
    pair(state.IsAudioEffectsOn, model.IsAudioEffectsOn);
    pair(state.IsEmbientSoundOn, model.IsEmbientSoundOn);
    pair(state.NumAppLaunces, model.NumApplicationLaunches);
    pair(state.MostSlotsUnlocked, model.MostSlotsUnlocked);
    pair(state.IsSentTrialEndEvent, model.IsSentTrialEndEvent);
    pair(state.IsSentSubscriptionExpiredEvent, model.IsSentSubscriptionExpiredEvent);
    pair(state.IsSentSubscriptionCancelledEvent, model.IsSentSubscriptionCancelledEvent);
    pair(state.IsTutorialPassed, model.IsTutorialPassed);
    pair(state.GuarantiedPackageFromAnyBoost, model.GuarantiedPackageFromAnyBoost);
    pair(state.CurrentResetNumber, model.CurrentResetNumber);
    pair(state.CurrentHotOffer, model.CurrentHotOffer);
    pair(state.HotOfferTimeLeft, model.HotOfferTimeLeft);
    // GetGameState adds the coins of unpaid cards to the record's total after this copy; added
    // earlier, they would be overwritten.
    pair(state.SoftValueOverall, model.SoftValueOverall);
    pair(state.ResetValueOverall, model.ResetValueOverall);
    pair(state.Packages, model.GachaPackages);
    // The experience that belongs to this level follows later, when applyAmounts calls
    // SetPlayerXP.
    pair(state.PlayerLevel, model.PlayerLevel);
    pair(state.PlayerRank, model.PlayerRank);
    pair(state.IsLevelGained, model.IsLevelGained);
    pair(state.IslongTermBonusActive, model.IslongTermBonusActive);
    pair(state.LongTermBonusDuration, model.LongTermBonusDuration);
    pair(state.LongTermBonusMultiplier, model.LongTermBonusMultiplier);
    pair(state.PermanentBonusMultiplier, model.PermanentBonusMultiplier);
    pair(state.CurrentGachaPackageBought, model.CurrentGachaPackageBought);
    pair(state.CurrentGachaPackagesOpend, model.CurrentGachaPackagesOpened);
    // GetGameState calls StampTime before pairing, so that the record carries the updated stamp.
    pair(state.LastTimeStamp, model.LastTimeStamp);
    pair(state.LastTimeDailyRewardClaimed, model.LastTimeDailyRewardClaimed);
    pair(state.DailyRewardsAnimals, model.DailyRewardsAnimals);
    pair(state.LastDailyDouble, model.LastDailyDouble);
    pair(state.LastHotOfferOnStart, model.LastHotOfferOnStart);
    pair(state.NextResetTime, model.NextResetTime);
    // Assignment replaces the whole list, so an empty one in the record clears the model's on
    // loading.
    pair(state.UsedShopBonuses, model.UsedShopBonusItems);
    pair(state.UsedHotOffers, model.UsedHotOffers);
    pair(state.NumSlotTapsOverall, model.NumSlotTapsOverall);
    pair(state.AdsWatched, model.AdsWatched);
    pair(state.AdditionalResetBonusPersent, model.AdditionalResetBonusPercent);
    pair(state.NumMaxActiveSlots, model.NumMaxActiveSlots);
    pair(state.CheckNotificationLTBTime, model.CheckNotificationLTBTime);
    pair(state.CheckNotificationResetTime, model.CheckNotificationResetTime);
    pair(state.IsRated, model.IsRated);
    pair(state.LastRateUpShow, model.LastRateUsPopupShow);
    pair(state.IsRateUsShownPlacement1, model.IsRateUsShownPlacement1);
    pair(state.IsreateUsShowPlacement2, model.IsRateUsShownPlacement2);
    pair(state.IsRateUsPopupFirstDisplayed, model.IsRateUsPopupFirstDisplayed);
    pair(state.FreeCrystalsCurrentTime, model.FreeCrystalsCurrentTime);
    pair(state.IsFreeCrystalsActive, model.IsFreeCrystalsActive);
    pair(state.IsFreeCrystalsForAdsActive, model.IsFreeCrystalsForAdsActive);
    // setValues tests this flag right after the pairing. A record with 5 in NumMaxActiveSlots and
    // false here ends with this flag and IsFreeCrystalsActive both true; with 4, both stay as
    // recorded.
    pair(state.IsFreeCrystalsFirstActivated, model.IsFreeCrystalsFirstActivated);
    pair(state.GachaPackagesOpened, model.GachaPackagesOpened);
    pair(state.CurrentDailyReward, model.CurrentDailyReward);
    pair(state.IsCurrentRewardClaimed, model.IsCurrentDailyRewardClaimed);
    pair(state.FriendsInvitedNum, model.FriendsInvitedNum);
    pair(state.IsFriendsBoostModifier, model.IsFriendsBoostModifier);
    pair(state.FriendsBoostModifierCurrentTime, model.FriendsBoostModifierCurrentTime);
    pair(state.IsFacebookLoginRewarded, model.IsFacebookLoginRewarded);
    pair(state.IsPayingUser, model.IsPayingUser);
}

template <class State, class Slot, class Pair>
void PairSlotFields(State& state, Slot& slot, Pair pair) {
    // On saving, recordSlots replaces this at once with the value without the short-term bonus.
    pair(state.SoftValue, slot.SoftValue);
    pair(state.NumUnits, slot.NumUnits);
    pair(state.IsActive, slot.Active);
    pair(state.IsAutomated, slot.IsAutomated);
    pair(state.UnitNumberTimeBonusMultiplier, slot.UnitNumberTimeBonusMultiplier);
    pair(state.UnitNumberProfitBonusMultiplier, slot.UnitNumberProfitBonusMultiplier);
    pair(state.UnitCostBonusMultiplier, slot.UnitCostBonusMultiplier);
    pair(state.TimeBonusMultiplier, slot.TimeBonusMultiplier);
    // Only the present form is paired. The record's older double keeps its default 0 on saving,
    // which tells UpgradeGameState to leave this field alone.
    pair(state.ProfitShopBonusMultiplierBD, slot.ProfitShopBonusMultiplierBD);
    pair(state.AnimalId, slot.AnimalId);
    pair(state.Animal.Name, slot.Animal.Name);
    pair(state.Animal.NumCards, slot.Animal.NumCards);
    pair(state.Animal.ProfitBonusMultiplier, slot.Animal.ProfitBonusMultiplier);
    pair(state.Animal.GachaBonusMultiplier, slot.Animal.GachaBonusMultiplier);
}

// ProfitBonusMultiplier is not paired here, unlike in a slot's animal, so the record keeps its
// default 1. IsDiscovered is worked out by recordAnimals and not copied back.
template <class State, class Animal, class Pair>
void PairAnimalFields(State& state, Animal& animal, Pair pair) {
    pair(state.Name, animal.Name);
    pair(state.NumCards, animal.NumCards);
    pair(state.GachaBonusMultiplier, animal.GachaBonusMultiplier);
    // On loading, this overwrites what applyAnimals has just worked out, but only for animals that
    // the record lists. With 10 in the record and 12 in the model, the last two keep the
    // worked-out value.
    pair(state.isActivated, animal.IsActivated);
}
