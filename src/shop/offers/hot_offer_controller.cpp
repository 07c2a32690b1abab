/*
 * Runs the hot offers from events. A selection picks a candidate and leaves it to a routine that
 * waits before putting it on sale. A purchase ends the sale, grants the gifts, marks a lasting
 * offer as owned and has the durable bonuses worked out again. What was granted waits in
 * `_processed` until the thank-you popup closes, when the animal is introduced and the toasts run.
 * `CurrentHotOffer` and `HotOfferAnimalId` live in the model and are shared with the popup; -1
 * means none in both.
 */
#include "shop/offers/hot_offer_controller.h"

#include <algorithm>
#include <utility>

#include "core/events/daily_rewards_events.h"
#include "core/events/game_events.h"
#include "core/events/hot_offer_events.h"
#include "core/events/popup_events.h"
#include "core/model/game_model.h"
#include "engine/chance.h"
#include "shop/offers/offer_pet.h"

namespace {

constexpr double OFFER_CHANCE = 0.8;
constexpr double OFFER_DELAY = 3;
constexpr int PACKAGES_BEFORE_PET_OFFER = 3;
constexpr int SLOTS_FOR_IDLE_OFFER = 6;
constexpr int SLOTS_FOR_ADS_OFFER = 7;

bool isConsumable(const HotOfferData& offer) {
    return offer.ProductType == ProductTypes::CONSUMABLE;
}

// A consumable can be sold again, so it does not count as owned even when `IsUsed` is set.
bool isOwnedForGood(const HotOfferData& offer) {
    return offer.IsUsed && !isConsumable(offer);
}

// Empty when nothing suits the player now. Once three packages are opened and both the idle and
// the ads offer are owned, only the pet offer is considered.
std::optional<HotOffers> candidateOffer(const GameModel& model) {
    using enum HotOffers;
    // The kind's number serves as the index, so `HotOffers` has to keep the order of the enum.
    const auto owns = [&model](HotOffers kind) { return model.HotOffers.at(static_cast<int>(kind)).IsUsed; };

    if (model.GachaPackagesOpened >= PACKAGES_BEFORE_PET_OFFER && owns(hot_offer_idle) &&
        owns(hot_offer_ads)) {
        const AnimalsSettingsData& pet = model.AnimalsSettings.at(OfferPet::Choose(model));
        // The pet is offered only at level 0; at a higher level there is no offer at all, not one
        // of the others.
        return pet.GetLevel(model.GachaBonusSettings) == 0 ? std::optional(hot_offer_pet) : std::nullopt;
    }
    if (model.MostSlotsUnlocked < SLOTS_FOR_IDLE_OFFER) return std::nullopt;
    // Below 6 slots there is no offer; at 6, and again from 8 on, it is the idle offer. Only at
    // exactly 7 does the choice below come up.
    if (model.MostSlotsUnlocked != SLOTS_FOR_ADS_OFFER) return hot_offer_idle;
    // An owned idle offer always gives way to the ads offer here. The result may still be owned
    // for good, in which case `SetNewHotOffer` turns it down.
    return !owns(hot_offer_idle) && RandomFloat() <= 0.5F ? hot_offer_idle : hot_offer_ads;
}

void markOwned(GameModel& model, HotOfferData& offer) {
    offer.IsUsed = true;
    // The subscription path marks its offer without asking whether it is owned, so the id may be
    // in the list already; it must not get in twice.
    if (std::ranges::count(model.UsedHotOffers, offer.Id) == 0) model.UsedHotOffers.push_back(offer.Id);
}

// A purchase that is delivered after a restart finds no animal chosen.
void grantOfferAnimal(GameModel& model) {
    if (model.HotOfferAnimalId == -1) {
        model.HotOfferAnimalId = OfferPet::Choose(model);
        model.CurrentHotOfferAnimalLevel = OfferPet::LEVEL;
    }
    OfferPet::RaiseToLevel(model, model.HotOfferAnimalId, model.CurrentHotOfferAnimalLevel);
}

// Has to reset each value that `addDurableBonuses` multiplies, sets or adds to, or a recalculation
// would count it twice. `IsPayingUser` is the exception and is left as it is.
void clearDurableBonuses(GameModel& model) {
    model.IdleIncomeBonusMultiplier = 1;
    model.AdditionalLongTermBoostMultiplier = 1;
    model.AdditionalShortTermBonusMultiplier = 1;
    model.AdditionalChargeMultiplier = 1;
    model.ResetMultiplier = 1;
    model.GuarantiedPackageFromAnyBoost = false;
    model.IsSubscriptionActive = false;
    model.FreeCrystalsNum = TransientState::BASE_FREE_CRYSTALS;
}

void addDurableBonuses(GameModel& model, const HotOfferData& offer) {
    model.IsPayingUser = true;
    // A factor below 1, such as an unset 0, counts as 1, so it cannot wipe out what other offers
    // bring. Factors multiply, so 2 and 3 give 6, while the free crystals below add up.
    model.IdleIncomeBonusMultiplier *= std::max(1.F, offer.IdleMultiplier);
    model.AdditionalLongTermBoostMultiplier *= std::max(1.F, offer.LongBoosterMultiplier);
    model.AdditionalShortTermBonusMultiplier *= std::max(1.F, offer.ShortBoosterMultiplier);
    model.AdditionalChargeMultiplier *= std::max(1.F, offer.ChargeMultiplier);
    model.ResetMultiplier *= std::max(1.F, offer.ResetMultiplier);
    model.GuarantiedPackageFromAnyBoost |= offer.IsGuaranteedGacha;
    model.IsSubscriptionActive |= HotOffers{offer.Id} == HotOffers::hot_offer_subscription;
    model.FreeCrystalsNum += std::max(0, offer.AdditionalFreeCrystals);
}

}  // namespace

void HotOfferController::OnStart() {
    Listen(HotOfferEvents::SELECT_HOT_OFFER, &HotOfferController::onSelectHotOffer);
    Listen(HotOfferEvents::SET_HOT_OFFER, &HotOfferController::onSetHotOffer);
    Listen(HotOfferEvents::ACTIVATE_HOT_OFFER, &HotOfferController::onActivateHotOffer);
    Listen(HotOfferEvents::ACTIVATE_SUBSCRIPTION, &HotOfferController::onActivateSubscriptionOffer);
    Listen(HotOfferEvents::ACTIVATE_DURABLE_BONUSES, &HotOfferController::onActivateDurableBonuses);
    Listen(DailyRewardsEvents::ACTIVATE_OFFER, &HotOfferController::onActivateDailyOffer);
    Listen(PopupEvents::HIDE_THANKYOU_POPUP, &HotOfferController::onHideThankYouPopup);
    // Neither an offer still waiting to appear nor toasts still to be shown may carry over from
    // the abandoned game.
    Listen(GameEvents::GAME_ABANDONED, [this] {
        StopAllRoutines();
        _processed.reset();
    });
}

void HotOfferController::onSelectHotOffer() {
    // An offer on sale is left alone; otherwise a draw decides whether a candidate is looked for
    // at all.
    if (Model().CurrentHotOffer != -1 || !Chance(OFFER_CHANCE)) return;
    if (const auto candidate = candidateOffer(Model())) onSetHotOffer(*candidate);
}

void HotOfferController::onSetHotOffer(HotOffers kind) {
    StartRoutine(SetNewHotOffer(kind));
}

Routine HotOfferController::SetNewHotOffer(HotOffers kind) {
    constexpr float SECONDS_PER_HOUR = 3600;
    GameModel& model = Model();
    const int id = static_cast<int>(kind);
    if (model.CurrentHotOffer != -1 || isOwnedForGood(model.HotOffers.at(id))) co_return;

    // After the delay the routine also waits out the edit and reset-slots modes, so the offer does
    // not turn up in the middle of either.
    co_await Seconds(OFFER_DELAY);
    while (model.IsEditModeActive || model.IsResetSlotsModeActive) co_await NextFrame();
    // Asked a second time, since the offer may have been bought during the wait.
    if (isOwnedForGood(model.HotOffers.at(id))) co_return;

    model.CurrentHotOffer = id;
    // The duration is in hours and the countdown in seconds: 2 hours become 7200.
    model.HotOfferTimeLeft = model.HotOffers.at(id).Duration * SECONDS_PER_HOUR;
}

void HotOfferController::onActivateHotOffer(const HotOfferData& bought) {
    GameModel& model = Model();
    // Only the id of what was bought is used. The model's own entry is the one to read and mark,
    // as the bonuses are worked out from it.
    HotOfferData& offer = model.HotOffers.at(bought.Id);
    model.CurrentHotOffer = -1;
    // A lasting offer that is delivered again ends the sale but grants nothing more.
    if (isOwnedForGood(offer)) return;

    if (offer.IsNewUnit) grantOfferAnimal(model);
    if (!isConsumable(offer)) markOwned(model, offer);
    // Worked out once, before anything is given: `Grant` raises the very balances that the coins
    // and hearts are multiples of, and the toasts must name the amounts really given.
    const OfferGifts gifts = OfferGifts::Of(offer, model);
    gifts.Grant();
    // The handler counts only offers marked as used, so `markOwned` has to come first.
    Broadcast(HotOfferEvents::ACTIVATE_DURABLE_BONUSES);

    // A restore ends without the thank-you popup; its toasts would turn up after some later purchase.
    if (!model.IsRestoreStarted) _processed = ProcessedOffer{gifts, offer.IsNewUnit};
}

void HotOfferController::onActivateSubscriptionOffer(const HotOfferData& bought) {
    // A subscription is marked whatever its product type, and this path brings no one-time gifts,
    // only the lasting bonuses.
    markOwned(Model(), Model().HotOffers.at(bought.Id));
    Broadcast(HotOfferEvents::ACTIVATE_DURABLE_BONUSES);
}

// The calendar has just sold the animal that the hot offer would bring. Two unset ids name no animal.
void HotOfferController::onActivateDailyOffer(const HotOfferData& /*bought*/) {
    GameModel& model = Model();
    if (model.HotOfferAnimalId < 0 || model.DailyRewardOfferAnimalId != model.HotOfferAnimalId) return;
    model.CurrentHotOffer = -1;
    model.HotOfferAnimalId = -1;
}

// Starts from the neutral values each time instead of adjusting the present ones, so it can run
// any number of times with the same result.
void HotOfferController::onActivateDurableBonuses() {
    GameModel& model = Model();
    clearDurableBonuses(model);
    for (const HotOfferData& offer : model.HotOffers) {
        if (offer.IsUsed) addDurableBonuses(model, offer);
    }
}

void HotOfferController::onHideThankYouPopup() {
    // Taken out and cleared in one step, so that a later closing of the popup does not show the
    // same gifts again.
    const auto processed = std::exchange(_processed, std::nullopt);
    if (!processed) return;
    // Clearing the id makes the next delivery or pet popup choose an animal anew.
    if (processed->BringsAnimal && Model().HotOfferAnimalId != -1)
        OfferPet::Introduce(std::exchange(Model().HotOfferAnimalId, -1));
    StartRoutine(ShowGiftToasts(processed->Gifts));
}
