/*
 * Moves the calendar on, pays claims and grants the paid offer, with the current cell, its claimed
 * flag and the claim time kept in the model. A claim sets the flag, OnUpdate then waits for
 * another date, and openNextCell clears the flag and announces the next cell. The offer takes two
 * steps: it is granted at once and remembered, and its notifications follow when the thank-you
 * popup hides.
 */
#include "features/daily_rewards/daily_rewards_controller.h"

#include "core/events/daily_rewards_events.h"
#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"
#include "engine/engine.h"
#include "features/daily_rewards/daily_reward_calendar.h"
#include "platform/time/uptime_clock.h"
#include "shell/main_view/game_view.h"
#include "shop/offers/offer_pet.h"

void DailyRewardsController::OnStart() {
    Listen(DailyRewardsEvents::CLAIM_DAILY_REWARD, &DailyRewardsController::onDailyRewardClaim);
    Listen(DailyRewardsEvents::ACTIVATE_OFFER, &DailyRewardsController::onActivateOffer);
    Listen(PopupEvents::HIDE_THANKYOU_POPUP, &DailyRewardsController::onShowOfferRewardNotifications);
    Listen(GameEvents::MODEL_DATA_LOADED, &DailyRewardsController::forgetOffer);
}

void DailyRewardsController::OnUpdate(float /*deltaTime*/) {
    if (!Model().IsCurrentDailyRewardClaimed) return;
    // Dates are compared, not elapsed hours: after a claim at 23:50 the next cell opens ten
    // minutes later. However many days have passed, one cell opens, because the cleared flag stops
    // the next update.
    if (Engine::Get().Host().Uptime.Now().Date() != Model().LastTimeDailyRewardClaimed.Date()) openNextCell();
}

void DailyRewardsController::openNextCell() {
    if (++Model().CurrentDailyReward >= DailyRewardsConfig::REWARDS_TOTAL_NUMBER) {
        // Past the last cell the calendar starts over. The model is reset before the broadcast
        // because the cells answer it by resolving their rewards afresh.
        Model().CurrentDailyReward = 0;
        Model().DailyRewardsAnimals.CleanAnimals();
        Broadcast(DailyRewardsEvents::GENERATE_DAILY_REWARDS);
    }
    // Cleared before the event below, on which the cells read it to redraw their state.
    Model().IsCurrentDailyRewardClaimed = false;
    Broadcast(DailyRewardsEvents::NEW_DAILY_REWARD_AVAILABLE);
}

// The claim is marked first: a time skip saves the game, and that save must not offer the cell again.
void DailyRewardsController::onDailyRewardClaim(const DailyRewardBonus& bonus) {
    Model().IsCurrentDailyRewardClaimed = true;
    Model().LastTimeDailyRewardClaimed = Engine::Get().Host().Uptime.Now();

    payCurrencies(bonus);
    if (bonus.TimeRewind > 0) Broadcast(GameEvents::REWIND_TIME, TimeSpan::FromHours(bonus.TimeRewind));
    if (bonus.PermanentProfitMultiplier > 0)
        Broadcast(GameEvents::INCREASE_PERMANENT_PROFIT_MULTIPLIER, bonus.PermanentProfitMultiplier);
    if (bonus.AnimalData) payCards(*bonus.AnimalData, bonus.AnimalCards);
}

void DailyRewardsController::payCurrencies(const DailyRewardBonus& bonus) {
    // Pays a multiple of what is held, but no less than a minimum: holding 500 with a multiplier
    // of 2 gives 1000, or 2000 if that is the minimum.
    const auto giveShare = [](Currencies currency, Big::BigDouble held, float multiplier, float least) {
        Grants::GiveWithToast(currency, Big::BigDouble::Max(held * multiplier, least));
    };
    if (bonus.HardCurrency > 0) Grants::GiveWithToast(Currencies::Hard, bonus.HardCurrency);
    if (bonus.SoftMultyplier > 0)
        giveShare(Currencies::Soft, Model().SoftCurrency(), bonus.SoftMultyplier,
                  GameRules::MinSoftCurrencyLotteryReward);
    if (bonus.ResetMultyplier > 1)
        giveShare(Currencies::Reset, Model().ResetValue(), bonus.ResetMultyplier,
                  GameRules::MinResetCurrencyLotteryReward);
    if (bonus.Packages > 0) Grants::GiveWithToast(Currencies::Packages, bonus.Packages);
}

void DailyRewardsController::payCards(AnimalsSettingsData& animal, int cards) {
    // Read before the cards are added, since the level follows from them. Cards that reach no new
    // level open no popup.
    const int levelBefore = animal.GetLevel(Model().GachaBonusSettings);
    animal.NumCards += cards;
    if (animal.GetLevel(Model().GachaBonusSettings) <= levelBefore) return;

    View().RemoveAllPopups();
    // Set before the popup opens, as neither call below passes the animal. Level 0 before the
    // payment means that the animal is new.
    Model().CurrentAnimalIdToLevelUp = animal.Id;
    levelBefore == 0 ? View().ShowNewAnimalPopup() : View().ShowLevelupAnimalPopup();
}

void DailyRewardsController::onActivateOffer(const HotOfferData& offer) {
    // Gifts and animal are both settled before anything is granted, and the later notifications
    // use this record.
    const GrantedOffer granted{OfferGifts::Of(offer, Model()), DailyOfferAnimalId(Model())};
    if (granted.AnimalId != DailyRewardsAnimals::NONE) OfferPet::RaiseToLevel(Model(), granted.AnimalId);
    granted.Gifts.Grant();
    _grantedOffer = granted;
}

void DailyRewardsController::onShowOfferRewardNotifications() {
    // The thank-you popup can also close with no offer waiting.
    if (!_grantedOffer) return;
    if (_grantedOffer->AnimalId != DailyRewardsAnimals::NONE) OfferPet::Introduce(_grantedOffer->AnimalId);
    StartRoutine(ShowGiftToasts(_grantedOffer->Gifts));
    forgetOffer();
}

// Also runs when model data is loaded, so an offer granted before the load is not announced after
// it.
void DailyRewardsController::forgetOffer() {
    _grantedOffer.reset();
    Model().DailyRewardOfferAnimalId = DailyRewardsAnimals::NONE;
}
