/*
 * Works out what a bought offer brings, hands it out and announces it. `Of` only reads the model
 * and returns a plain value, which the caller can grant now and show later with the same amounts,
 * although the balances have moved since.
 */
#include "shop/offers/offer_gifts.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/model/grants.h"

namespace {

Routine toastAndPause(Currencies currency, Big::BigDouble amount) {
    constexpr double PAUSE = 0.3;
    // A zero amount shows no toast but still takes its pause.
    if (!amount.IsZero()) Grants::Toast(currency, amount);
    co_await Seconds(PAUSE);
}

}  // namespace

OfferGifts OfferGifts::Of(const HotOfferData& offer, const GameModel& model) {
    // A multiple of what is held, but no less than the minimum: with a factor of 2 and a minimum
    // of 1000, holding 50 gives 1000 and holding 800 gives 1600.
    const auto times = [](double factor, Big::BigDouble held, Big::BigDouble least) {
        return std::max(held * factor, least);
    };
    return {
        times(offer.SoftCurrencyGiftFactor, model.SoftCurrency(), GameRules::HotOfferSoftCurrencyMinValue),
        static_cast<double>(offer.HardCurrency),
        times(offer.ResetCurrencyGiftFactor, model.ResetValue(), GameRules::HotOfferResetCurrencyMinValue),
        static_cast<double>(offer.Packages), offer.TimeBonus};
}

void OfferGifts::Grant() const {
    Grants::Give(Currencies::Soft, Soft);
    Grants::GivePurchasedCrystals(Hard);
    Grants::Give(Currencies::Reset, Reset);
    Grants::Give(Currencies::Packages, Packages);
    if (Hours > 0) Broadcast(GameEvents::REWIND_TIME, TimeSpan::FromHours(Hours));
}

// Taken by value, since the routine runs on after its caller has returned and the caller's own
// copy is gone. The hours of production get no toast.
Routine ShowGiftToasts(OfferGifts gifts) {
    co_await toastAndPause(Currencies::Soft, gifts.Soft);
    co_await toastAndPause(Currencies::Hard, gifts.Hard);
    co_await toastAndPause(Currencies::Reset, gifts.Reset);
    co_await toastAndPause(Currencies::Packages, gifts.Packages);
}
