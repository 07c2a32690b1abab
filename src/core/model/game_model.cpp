/*
 * Guards the writes to the model's private amounts and works out the figures that follow from its
 * fields and tables. Derived values are computed afresh on each call, so nothing has to be
 * refreshed when a field changes. A growing amount is announced before it is stored, while
 * spending is silent and relies on the caller to have asked first whether the price is covered.
 * Time away is measured from a stamp that stays put while that time is still owed.
 */
#include "core/model/game_model.h"

#include <algorithm>

#include "core/events/game_events.h"
#include "engine/engine.h"
#include "platform/time/uptime_clock.h"

namespace {

constexpr double PRESTIGE_PAYOUT_SCALE = 1337;
constexpr int LAUNCHES_BEFORE_INTERSTITIALS = 3;
constexpr int OCCASIONS_PER_INTERSTITIAL = 3;

// As a share of a price: far above the error of any sum, and far below what the player can see.
constexpr Big::BigDouble ROUNDING_NOISE{1, -9};
// One minus ROUNDING_NOISE, that is 0.999999999. Change the two together: what covers() lets
// through just under a price must leave nothing in changeFrom().
constexpr Big::BigDouble ALL_BUT_NOISE{9.99999999, -1};

bool covers(Big::BigDouble amount, Big::BigDouble price) {
    return amount >= price * ALL_BUT_NOISE;
}

// Never a debt, nor a crumb that would show as "0.0".
Big::BigDouble changeFrom(Big::BigDouble amount, Big::BigDouble price) {
    // Any shortfall also becomes zero, so ask covers() first. At a price of 1e12, a remainder of
    // 1000 or less is dropped.
    const Big::BigDouble change = amount - price;
    return change > price * ROUNDING_NOISE ? change : Big::BigDouble::ZERO;
}

double sumOfOneTo(double last) {
    return last * (last + 1) / 2;
}

}  // namespace

GameModel::GameModel() {
    for (int id = 0; id < NumSlots; ++id) Slots.emplace_back(*this, id);
}

void GameModel::SetSoftCurrency(Big::BigDouble value) {
    // Raised before the new amount is stored, so a handler that runs at once still reads the old
    // one.
    if (value > _softValue) CurrencyGrew.Invoke(Currencies::Soft);
    _softValue = value;
}

void GameModel::SetHardValue(double value) {
    if (value > _hardValue) CurrencyGrew.Invoke(Currencies::Hard);
    _hardValue = value;
}

void GameModel::SetResetValue(Big::BigDouble value) {
    if (value > _resetValue) CurrencyGrew.Invoke(Currencies::Reset);
    _resetValue = value;
}

bool GameModel::HasCoins(Big::BigDouble price) const {
    return covers(_softValue, price);
}

bool GameModel::HasHearts(Big::BigDouble price) const {
    return covers(_resetValue, price);
}

void GameModel::SpendCoins(Big::BigDouble price) {
    _softValue = changeFrom(_softValue, price);
}

void GameModel::SpendHearts(Big::BigDouble price) {
    _resetValue = changeFrom(_resetValue, price);
}

void GameModel::SetPlayerXP(double value) {
    if (value > _playerXP) Broadcast(GameEvents::XP_ADDED);
    _playerXP = value;
}

// Row 0 holds the points for level 1. With 10 rows, level 12 takes all ten and adds 78 - 55 = 23,
// which is 11 + 12.
double GameModel::GetLevelXP(std::uint64_t level) const {
    if (PlayerRanks.empty()) return 0;
    const std::uint64_t listed = std::min<std::uint64_t>(level, PlayerRanks.size());
    double points = 0;
    for (std::size_t row = 0; row < listed; ++row) points += PlayerRanks[row].XPPoints;

    // Each level beyond the table takes as many points as its number.
    return points + (sumOfOneTo(static_cast<double>(level)) - sumOfOneTo(static_cast<double>(listed)));
}

std::string GameModel::RankOfLevel(std::uint32_t level) const {
    if (PlayerRanks.empty()) return {};
    // Level 0 counts as level 1, which keeps the subtraction from wrapping. With 10 rows, level 11
    // is back at row 0.
    return PlayerRanks[(std::max(level, 1u) - 1) % PlayerRanks.size()].Rank;
}

Big::BigDouble GameModel::TotalResetBonusPercent() const {
    return _resetValue * (BaseResetBonusPercent + AdditionalResetBonusPercent);
}

// The coins, in units of ten to the DenominatorExp, are raised to Exp and scaled. Rounding comes
// before the factors, so 101 earned with an Intersect of 0 pays about 70.7 while the other
// multipliers are 1.
Big::BigDouble GameModel::CurrentResetCurrencyIncome() const {
    const ResetCurrencyProgressionData& curve = ResetCurrencyProgression;
    const auto denominator = Big::BigDouble::create(1, static_cast<std::int64_t>(curve.DenominatorExp));
    const Big::BigDouble earned =
        (PRESTIGE_PAYOUT_SCALE * (SoftValueOverall / denominator).Pow(curve.Exp)).RoundSmall();
    return (earned + static_cast<std::int64_t>(curve.Intersect)) * ResetCurrencyIncomeReductionFactor *
           ResetCurrencyAdsIncomeMultiplier * ResetMultiplier;
}

Big::BigDouble GameModel::IdleIncomeSpeed() const {
    const TimeSpan day = TimeSpan::FromDays(1);
    Big::BigDouble income;
    for (const SlotModel& slot : Slots) {
        if (slot.Active && slot.IsAutomated)
            income += slot.PredictCoinsProduction(day, IslongTermBonusActive, true);
    }
    return (income / day.TotalMinutes()).RoundSmall();
}

double GameModel::FriendsBoost() const {
    if (!IsFacebookLoggedIn) return 0;
    // Five friends give 5 * 0.01 * 2 = 0.1, a tenth more income, and 0.2 while the modifier is on.
    return FriendsInvitedNum * 0.01 * BoostPerFriend * (IsFriendsBoostModifier ? FriendsBoostModifier : 1);
}

bool GameModel::IsInterstitialsEnabled() const {
    const bool isRegular = NumApplicationLaunches >= LAUNCHES_BEFORE_INTERSTITIALS || CurrentResetNumber >= 1;
    // RequestInterstitial raises the counter before it broadcasts, so counting from 0 the third,
    // sixth and ninth requests pass.
    return isRegular && !IsPayingUser && InterstitialsPopupCounter % OCCASIONS_PER_INTERSTITIAL == 0;
}

bool GameModel::IsFirstResetItemBought() const {
    return std::ranges::any_of(UsedShopBonusItems, [this](int id) {
        const ShopBonusesData* item = FindShopItem(id);
        return item && !item->BigResetCost.IsZero();
    });
}

int GameModel::AnimalsDiscovered() const {
    return static_cast<int>(std::ranges::count_if(
        AnimalsSettings, [this](const auto& animal) { return animal.IsDiscovered(GachaBonusSettings); }));
}

int GameModel::CountActiveSlots() const {
    return static_cast<int>(std::ranges::count_if(Slots, &SlotModel::Active));
}

bool GameModel::IsShopItemUsed(int id) const {
    return std::ranges::find(UsedShopBonusItems, id) != UsedShopBonusItems.end();
}

bool GameModel::IsShopItemAvailable(const ShopBonusesData& item) const {
    // AffectsAll is tested first, so the SlotId of such an item is not used as an index. For other
    // items it must lie in 0 to 8.
    return (item.AffectsAll || Slots[item.SlotId].Active) && !IsShopItemUsed(item.Id);
}

const ShopBonusesData* GameModel::FindShopItem(int id) const {
    // Ids count from 1 in list order, except where the table's author has numbered rows otherwise.
    const auto place = static_cast<std::size_t>(id) - 1;
    // Id 0 wraps round to the largest size_t, fails the bounds check and falls through to the
    // search. The result points into ShopBonusesList and lasts only until that list is rebuilt.
    if (place < ShopBonusesList.size() && ShopBonusesList[place].Id == id) return &ShopBonusesList[place];
    const auto found = std::ranges::find(ShopBonusesList, id, &ShopBonusesData::Id);
    return found == ShopBonusesList.end() ? nullptr : &*found;
}

void GameModel::StampTime() {
    if (!IsTimeAwayUncredited) LastTimeStamp = Engine::Get().Host().Uptime.Now();
}

TimeSpan GameModel::TimeAway() const {
    if (LastTimeStamp == DateTime{}) return {};
    return std::max(Engine::Get().Host().Uptime.Now() - LastTimeStamp, TimeSpan{});
}
