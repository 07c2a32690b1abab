/*
 * Collects the coins waiting in slots, either from one slot or from all active ones in a timed
 * routine. A collect charges the slot, moves its value to the balance and then draws for
 * experience and packages. The timed run uses the same single-slot path, so its collects also
 * count as taps, and it ends by showing at most one offer.
 */
#include <utility>

#include "core/economy/slot_controller.h"
#include "core/events/analytics_events.h"
#include "core/events/game_events.h"
#include "core/events/popup_events.h"
#include "core/events/shop_events.h"
#include "core/events/slot_events.h"
#include "core/model/game_model.h"
#include "core/utility.h"
#include "engine/chance.h"
#include "engine/engine.h"
#include "platform/time/uptime_clock.h"
#include "shell/audio/audio_manager.h"

namespace {

constexpr double COLLECT_ALL_DELAY = 0.1;
constexpr double HOURS_BETWEEN_HOT_OFFERS = 1;

}  // namespace

void SlotController::collectSoftCurrency(int slotId) {
    GameModel& model = Model();
    SlotModel& slot = model.Slots.at(slotId);
    if (model.IsResetSlotsModeActive) return;
    // Charging comes before the checks below, so a tap on an empty slot, or one made while the
    // shop is open, still raises the charge.
    charge(slot);
    if (slot.SoftValue.IsZero() || model.IsShopActive || model.IsGachaActive) return;

    slot.STBIncomeCollected = true;
    PlaySoundEffect(Sounds::SLOT_TAP);
    Collected.Invoke(slotId);
    payOut(slot);
    drawFinds(slot);
    ++model.NumSlotTaps;
    ++model.NumSlotTapsOverall;
}

void SlotController::charge(SlotModel& slot) {
    if (slot.IsCharged) return;
    slot.CurrentChargeLevel += SlotModel::ChargeStep;
    // With a step of 0.25, say, the fourth tap from zero reports the charge; later taps return
    // early until updateCharge clears the flag.
    if (slot.CurrentChargeLevel < 1) return;
    slot.CurrentChargeLevel = 1;
    slot.IsCharged = true;
    Broadcast(AnalyticsEvents::SLOT_CHARGED, slot.Id);
}

void SlotController::payOut(SlotModel& slot) {
    GameModel& model = Model();
    // The slot is emptied as its value is read, so at the broadcast below it holds zero and the
    // balance is already raised.
    const Big::BigDouble amount = std::exchange(slot.SoftValue, Big::BigDouble::ZERO);
    model.SetSoftCurrency(model.SoftCurrency() + amount);
    Broadcast(GameEvents::CURRENCY_UPDATED, Currencies::Soft, amount);
    model.SoftValueOverall += amount;
    model.ShortTimeBonusProfit += amount;
}

void SlotController::drawFinds(const SlotModel& slot) {
    GameModel& model = Model();
    const bool findsExperience = RandomFloat() <= GameRules::ExperienceOnCollectSwipeChance;
    const bool findsPackage = RandomFloat() < GameRules::PackageFromSoftCurrencyChance;
    if (model.IsShortTermBonusActive) return;

    if (findsExperience) {
        // On average, one point for each collect.
        model.SetPlayerXP(model.PlayerXP() + 1 / GameRules::ExperienceOnCollectSwipeChance);
        ExperienceFound.Invoke(slot.Id);
    }
    if (findsPackage) PackageFound.Invoke(slot.Id);
}

void SlotController::CollectAllSOftCurrency() {
    StartRoutine(collectAll());
}

Routine SlotController::collectAll() {
    co_await Seconds(COLLECT_ALL_DELAY);
    // The loop is suspended inside Slots between collects, so that container must not be resized
    // meanwhile. Inactive slots take their delay too: nine slots make ten waits, about one second.
    for (const SlotModel& slot : Model().Slots) {
        if (slot.Active) collectSoftCurrency(slot.Id);
        co_await Seconds(COLLECT_ALL_DELAY);
    }
    if (Model().CountActiveSlots() >= GameRules::SLOTS_FOR_CAR) Broadcast(SlotEvents::PLAY_CAR_ANIMATION);
    showOfferAfterCollecting();
}

void SlotController::showOfferAfterCollecting() {
    GameModel& model = Model();
    if (model.CurrentHotOffer == -1) {
        if (!model.IsSubscriptionActive && Utility::IsNetworkReachable())
            Broadcast(PopupEvents::SHOW_SUBSCRIPTION_OFFER);
        return;
    }

    const DateTime now = Engine::Get().Host().Uptime.Now();
    if ((now - model.LastHotOfferOnStart).TotalHours() < HOURS_BETWEEN_HOT_OFFERS) return;
    if (model.IsShopActive) Broadcast(ShopEvents::SHOP_CLOSE);
    Broadcast(PopupEvents::SHOW_HOT_OFFER);
    // Stored only when an offer is shown, so an attempt refused by the hour limit does not push
    // the next one back.
    model.LastHotOfferOnStart = now;
}
