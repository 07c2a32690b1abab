/*
 * Ranks what an automatic player could buy with soft currency by how soon it pays for itself, and
 * judges from that what is due and whether to start over. The constructor works in a fixed order:
 * the income of the slots, their shares of it, the candidates whose gains rest on those shares,
 * and last the sort. Income and ranking are not updated afterwards, so a purchase calls for a new
 * Appraisal. Gains are fractions of the whole income, which makes pets, units and shop items
 * comparable.
 */
#include "playtest/autoplay/appraisal.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/balance/shop_item_types.h"
#include "core/model/game_model.h"
#include "shop/packages/package_views.h"
#include "shop/screen/shop_view.h"

namespace {

// How this player's own touches bear on the income.
constexpr double MEAN_CHARGE_SPEED = 1.5;
constexpr double SECONDS_UNTIL_COLLECTED = 1;
constexpr double SECONDS_BETWEEN_TIME_SKIPS = 100;

// Shares of the income. A new pet and an automation open up more than they bring at first.
constexpr double NOTICEABLE_GAIN = 0.01;
constexpr double LEAST_GAIN_OF_PET = 0.3;
constexpr double LEAST_GAIN_OF_AUTOMATION = 0.5;  // of its slot's
constexpr double GAIN_OF_FREE_UNITS = 0.3;        // likewise; a discount is worth its part of this

// Shares of what the player holds. Weak items are bought for small change, to bring better ones on offer.
constexpr double SMALL_CHANGE = 0.01;
constexpr double BUDGET_FOR_UNITS = 0.1;

// A run is given up once it is this slow, unless a pet that has never been seen is this near.
constexpr double TEDIOUS_WAIT_SECONDS = 45;
constexpr double WAIT_FOR_NEW_PET_SECONDS = 600;

// Divides first and converts last, as either amount may be too large for a double while the
// quotient is not.
double Ratio(Big::BigDouble part, Big::BigDouble whole) {
    return (part / whole).ToDouble();
}

std::vector<const ShopBonusesData*> CardsOnOffer(const GameModel& model, const GameModel::ShopItems& items) {
    std::vector<const ShopBonusesData*> cards;
    for (const ShopBonusesData* item : items) {
        if (!model.IsShopItemAvailable(*item)) continue;
        cards.push_back(item);
        if (std::ssize(cards) == ShopView::MAX_ITEMS_NUMBER) break;
    }
    return cards;
}

}  // namespace

Appraisal::Appraisal(const GameModel& model, bool hasAds) : _model(model), _hasAds(hasAds) {
    std::array<Big::BigDouble, GameRules::NumSlots> incomes;
    for (const SlotModel& slot : model.Slots) {
        if (slot.Active) incomes[slot.Id] = incomeOf(slot, slot.IsAutomated);
        _income += incomes[slot.Id];
    }
    // With no income yet, 1 stands in as the divisor, and the shares come out as 0.
    if (_income.IsZero()) _income = 1;
    // This takes a second pass, because a share needs the income of all slots.
    for (const SlotModel& slot : model.Slots) {
        _shares[slot.Id] = Ratio(incomes[slot.Id], _income);
        if (slot.Active) considerUnits(slot);
    }
    if (const SlotModel* slot = nextSlot()) considerPet(*slot);
    if (model.CurrentTutorialStep > TutorialSteps::ShopSoft_SoftItem) {
        for (const ShopBonusesData* item : CardsOnOffer(model, model.SoftCurrencyItemList()))
            _purchases.push_back({Purchase::Kind::ShopItem, item->Id, item->BigSoftCost, gainOf(*item)});
    }
    std::ranges::stable_sort(_purchases, {},
                             [this](const Purchase& one) { return secondsUntilPaidBack(one); });
}

std::optional<Purchase> Appraisal::Due(Purchase::Kind kind) const {
    const Big::BigDouble smallChange = _model.SoftCurrency() * SMALL_CHANGE;
    Big::BigDouble spoken;
    for (const Purchase& purchase : _purchases) {
        // Better-ranked purchases count whatever their kind, so that worse ones do not eat up the
        // savings. With 100 in hand, a pet at 70 ranked first and an item at 40 next, 110 is
        // spoken for and the item waits; at a price of 1 it would pass as small change.
        spoken += purchase.Price;
        if (purchase.What != kind) continue;
        const bool isUnits = kind == Purchase::Kind::Units;
        if (isUnits && purchase.Gain < NOTICEABLE_GAIN / 10) continue;
        if (spoken <= _model.SoftCurrency() || purchase.Price <= smallChange) return purchase;
    }
    return std::nullopt;
}

bool Appraisal::IsAnythingWorthBuying() const {
    return std::ranges::any_of(_purchases, [this](const Purchase& purchase) {
        return purchase.Gain >= NOTICEABLE_GAIN && purchase.Price <= _model.SoftCurrency();
    });
}

// Hearts that are spent no longer raise the income, in this run or any other.
const ShopBonusesData* Appraisal::DueHeartItem() const {
    for (const ShopBonusesData* item : CardsOnOffer(_model, _model.ResetCurrencyItemList())) {
        // This also keeps the divisor below above zero.
        if (item->BigResetCost >= _model.ResetValue()) break;
        // The loss is measured against the hearts that remain: spending 10 of 1010 loses 0.01. A
        // gain of 0.03 allows up to 0.015, so such an item is due.
        const double loss = Ratio(item->BigResetCost, _model.ResetValue() - item->BigResetCost);
        if (loss < std::max(gainOf(*item) / 2, SMALL_CHANGE / 2)) return item;
    }
    return nullptr;
}

// Crystals are saved for the one thing that outlasts a prestige.
const ShopBonusesData* Appraisal::DueCrystalItem() const {
    const auto item =
        std::ranges::find(_model.ShopBonuses, ShopItemTypes::ALL_PROFITS_PERMANENT, &ShopBonusesData::Type);
    return item != _model.ShopBonuses.end() && item->HardCost <= _model.HardValue() ? &*item : nullptr;
}

bool Appraisal::IsPackageDue() const {
    return _model.GachaPackages > 0 || SoftPackagePrice(_model) < _model.SoftCurrency() * SMALL_CHANGE;
}

bool Appraisal::DoesPrestigePay() const {
    if (_model.NumActiveSlots < GameRules::SLOTS_FOR_CAR || _purchases.empty()) return false;
    if (!_hasAds && _model.CurrentResetNumber > 0 && _model.NextResetTime > 0) return false;
    // The new hearts must at least match those held: with 500 held, an income of 300 is enough
    // with ads, where it counts as 600, but not without.
    if (_model.CurrentResetCurrencyIncome() * (_hasAds ? 2 : 1) < _model.ResetValue()) return false;
    const SlotModel* slot = nextSlot();
    // Waiting is worthwhile only for a slot beyond the most ever unlocked; the pets of earlier
    // slots are known from former runs.
    const bool isNewPetNear = slot && _model.NumActiveSlots == _model.MostSlotsUnlocked &&
                              secondsUntilAffordable(slot->ActivationCost) < WAIT_FOR_NEW_PET_SECONDS;
    return !isNewPetNear && secondsUntilAffordable(_purchases.front().Price) > TEDIOUS_WAIT_SECONDS;
}

Big::BigDouble Appraisal::incomeOf(const SlotModel& slot, bool isAutomated) const {
    const double cycle = slot.ResultingProductionTime();
    const double shortestCycle = 1.0 / 60;  // a slot finishes at most one in a frame
    const double pause = isAutomated ? 0 : SECONDS_UNTIL_COLLECTED;
    // A cycle of 3 seconds takes 2 at the mean charge speed. Automated, that makes half a cycle
    // per second; with the pause for collecting, a third.
    double cyclesPerSecond = 1 / (std::max(cycle / MEAN_CHARGE_SPEED, shortestCycle) + pause);
    if (_hasAds && _model.CurrentTutorialStep > TutorialSteps::TimeSkip) {
        const double skipped = TimeSpan::FromHours(GameRules::TimeRewindRewardedHours).TotalSeconds() / cycle;
        // A time skip yields whole cycles, and at most one where the player has to collect.
        cyclesPerSecond +=
            std::floor(isAutomated ? skipped : std::min(skipped, 1.0)) / SECONDS_BETWEEN_TIME_SKIPS;
    }
    const AnimalsSettingsData& animal = _model.AnimalsSettings.at(slot.Active ? slot.AnimalId : slot.Id);
    const auto& rung = _model.GachaBonusSettings.at(animal.GetLevel(_model.GachaBonusSettings));
    return slot.Payout(1, rung.SoftCurrencyProfitMultiplier, false, false) * cyclesPerSecond;
}

double Appraisal::gainOf(const ShopBonusesData& item) const {
    using namespace ShopItemTypes;
    // This is looked up for all items, so SlotId must be a valid index even when AffectsAll is
    // set.
    const SlotModel& slot = _model.Slots[item.SlotId];
    const double share = item.AffectsAll ? 1 : _shares[slot.Id];
    if (item.Type == AUTOMATE)
        return std::max(Ratio(incomeOf(slot, true), _income) - share, share * LEAST_GAIN_OF_AUTOMATION);
    if (item.Type == PRICE) return share * (1 - item.UnitCostMultiplier) * GAIN_OF_FREE_UNITS;
    if (item.Type == ADDITIVE) return share * item.AdditionalUnits / slot.NumUnits;
    if (item.Type == RESET_BOOST) {
        return (item.ResetMultiplier - 1) * 100 /
               (GameRules::BaseResetBonusPercent + _model.AdditionalResetBonusPercent);
    }
    // Twice the profit in half the time is 4 times the income, a gain of 3 times the share.
    return share * (item.ProfitMultiplier / item.IncomeTimeMultiplier - 1);
}

double Appraisal::secondsUntilAffordable(Big::BigDouble price) const {
    return std::max(Ratio(price - _model.SoftCurrency(), _income), 0.0);
}

double Appraisal::secondsUntilPaidBack(const Purchase& purchase) const {
    // Puts what gains nothing at the end of the ranking and keeps the division below from a zero.
    if (purchase.Gain <= 0) return HUGE_VAL;
    // The wait for the money, plus the time in which the added income earns it back. With nothing
    // in hand, a price of 600, an income of 10 and a gain of 0.5, that is 60 + 120 seconds.
    return secondsUntilAffordable(purchase.Price) + Ratio(purchase.Price, _income) / purchase.Gain;
}

const SlotModel* Appraisal::nextSlot() const {
    const auto slot = std::ranges::find(_model.Slots, false, &SlotModel::Active);
    return slot == _model.Slots.end() ? nullptr : &*slot;
}

void Appraisal::considerPet(const SlotModel& slot) {
    const double gain = std::max(Ratio(incomeOf(slot, false), _income), LEAST_GAIN_OF_PET);
    _purchases.push_back({Purchase::Kind::Pet, slot.Id, slot.ActivationCost, gain});
}

// A handful of units, or all up to the next milestone, whichever pays back sooner.
void Appraisal::considerUnits(const SlotModel& slot) {
    if (_model.CurrentTutorialStep <= TutorialSteps::CloseEditMode || !slot.UnitCostProgression) return;
    const double growth = slot.UnitCostProgression->Multiplier;
    const Big::BigDouble first = slot.UnitsCost(1).Total;
    const UnitNuberBonusData* milestone = slot.NextMilestone();
    // Without a milestone no batch gets as far as INT_MAX, so the null pointer is not followed
    // below.
    const int toMilestone = milestone ? milestone->UnitsNumber - slot.NumUnits : INT_MAX;
    const auto batchOf = [&](int units) {
        double factor = 1 + static_cast<double>(units) / slot.NumUnits;
        if (units >= toMilestone) factor *= milestone->ProfitBonusMultiplier / milestone->TimeBonusMultiplier;
        // The sum of a geometric series: 3 units that start at 10 and grow by 1.1 cost 10 + 11 +
        // 12.1 = 33.1.
        const Big::BigDouble price = first * ((std::pow(growth, units) - 1) / (growth - 1));
        return Purchase{Purchase::Kind::Units, slot.Id, price, _shares[slot.Id] * (factor - 1), units};
    };

    const double budget = Ratio(_model.SoftCurrency() * BUDGET_FOR_UNITS, first);
    // Solves the same sum for the number of units: a budget of 3.31 times the first price, at a
    // growth of 1.1, buys 3.
    const double affordable = std::log1p(budget * (growth - 1)) / std::log(growth);
    // One unit is considered even when the budget falls short of it, as the ranking takes the wait
    // into account.
    Purchase best = batchOf(static_cast<int>(std::clamp(affordable, 1.0, 100.0)));
    if (milestone && toMilestone > best.Units) {
        const Purchase stride = batchOf(toMilestone);
        if (secondsUntilPaidBack(stride) < secondsUntilPaidBack(best)) best = stride;
    }
    _purchases.push_back(best);
}
