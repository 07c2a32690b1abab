/*
 * Adds gifts and purchases to the player's amounts and announces them. The model changes first and
 * the broadcast follows, so listeners find the new total; a toast is only a display and changes
 * nothing. For crystals and packages, gift and toast round the same way, so the figures agree.
 * Purchased crystals take their own path, because the common one would report them as earned.
 */
#include "core/model/grants.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/events/analytics_events.h"
#include "core/events/gacha_events.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/numbers/big_string.h"
#include "engine/chance.h"

namespace {

// Crystals and packages are counted, and a big number may be a hair short of the count it was made from.
int countOf(Big::BigDouble amount) {
    // 14.9999999 gives 15, where a bare cast would give 14. The clamp works on the double, because
    // casting a value beyond the range of int is undefined; anything below zero gives 0.
    return static_cast<int>(
        std::clamp(std::round(amount.ToDouble()), 0.0, double{std::numeric_limits<int>::max()}));
}

void addTo(GameModel& model, Currencies currency, Big::BigDouble amount) {
    switch (currency) {
        case Currencies::Soft: return model.SetSoftCurrency(model.SoftCurrency() + amount);
        case Currencies::Reset: return model.SetResetValue(model.ResetValue() + amount);
        case Currencies::Hard: return model.SetHardValue(model.HardValue() + countOf(amount));
        case Currencies::Experience: return model.SetPlayerXP(model.PlayerXP() + countOf(amount));
        case Currencies::Packages:
            // Adds no more than the room left: at two below the limit, a gift of 5 adds 2.
            model.GachaPackages +=
                std::min(countOf(amount), std::numeric_limits<int>::max() - model.GachaPackages);
    }
}

}  // namespace

void Grants::Give(Currencies currency, Big::BigDouble amount) {
    addTo(GameModel::Model(), currency, amount);
    // Carries the amount as given, not the rounded count that was added.
    Broadcast(GameEvents::CURRENCY_UPDATED, currency, amount);
    if (currency == Currencies::Hard) Broadcast(AnalyticsEvents::HARD_CURRENCY_EARNED, countOf(amount));
}

void Grants::GivePurchasedCrystals(double amount) {
    GameModel& model = GameModel::Model();
    model.SetHardValue(model.HardValue() + amount);
    Broadcast(GameEvents::CURRENCY_UPDATED, Currencies::Hard, amount);
    if (!model.IsRestoreStarted)
        Broadcast(AnalyticsEvents::HARD_CURRENCY_PURCHASED, static_cast<int>(amount));
}

void Grants::Toast(Currencies currency, Big::BigDouble amount, std::string_view sign) {
    const auto show = [sign](const char* hint, const std::string& figure) {
        Broadcast(GameEvents::SHOW_CURRENCY_HINT, hint, std::string(sign) + figure);
    };
    switch (currency) {
        case Currencies::Soft: return show("SoftCurrencyHint", Big::BigString::ToString(amount));
        case Currencies::Reset: return show("ResetCurrencyHint", Big::BigString::ToString(amount));
        case Currencies::Hard: return show("HardCurrencyHint", std::to_string(countOf(amount)));
        case Currencies::Packages: return show("PackageHint", std::to_string(countOf(amount)));
        case Currencies::Experience: return;  // the level bar shows it
    }
}

void Grants::GiveWithToast(Currencies currency, Big::BigDouble amount, std::string_view sign) {
    // The sign changes only the toast; the amount is added whatever it says.
    Give(currency, amount);
    Toast(currency, amount, sign);
}

void Grants::DrawBoostPackage(bool isGuaranteed) {
    // A guaranteed package skips the draw. The model is not touched here; the event asks for one
    // package.
    if (isGuaranteed || Chance(GameRules::PackageFromBoostChance))
        Broadcast(GachaEvents::ADD_GACHA_PACKAGE, 1);
}
