/*
 * Checks the prestige curve, the two timed bonuses and the experience tables. The three checks are
 * independent and share only the inspector: EachRow hands over the rows, and the Require calls
 * state what must hold for them. The row-count calls name no table, so they must stay behind the
 * EachRow that they refer to.
 */
#include <cmath>

#include "core/balance/checks/balance_inspector.h"

namespace {

// 10^300 still fits a double, which ends near 1.8 x 10^308, and 10^-300 is still above zero, so
// the curve's divisor stays finite and non-zero.
constexpr double MAX_DENOMINATOR_EXP = 300;

void checkPrestige(BalanceInspector& in) {
    in.EachRow(in.Tables.ResetCurrencyProgression, [&](const ResetCurrencyProgressionData& curve,
                                                       std::size_t) {
        // An Exp below 1 makes the payout grow more slowly than the coins: at 0.5, 100 times the
        // coins raise the power term only 10 times.
        in.Require(curve.Exp > 0 && curve.Exp < 1, "Exp must lie between 0 and 1");
        in.Require(std::abs(curve.DenominatorExp) <= MAX_DENOMINATOR_EXP, "DenominatorExp is out of range");
        in.RequireNotNegative(curve.Intersect, "Intersect");
    });
    in.RequireAtLeastRows(1);
}

void checkBonuses(BalanceInspector& in) {
    in.EachRow(in.Tables.IngameBonusSettings, [&](const IngameBonusSettingsData& bonus, std::size_t) {
        in.RequirePositive(bonus.ShortTermBonusDuration, "ShortTermBonusDuration");
        in.RequirePositive(bonus.StartLongTermBonusDuration, "StartLongTermBonusDuration");
        in.RequirePositive(bonus.AdditionalLongTermBonusDuration, "AdditionalLongTermBonusDuration");
        in.Require(bonus.MaxLongTermBonusDuration >= bonus.StartLongTermBonusDuration,
                   "MaxLongTermBonusDuration must be at least StartLongTermBonusDuration");
        in.RequirePositive(bonus.ShortTermBonusMultiplier, "ShortTermBonusMultiplier");
        in.RequirePositive(bonus.ShortTimeBonusProfitTimeMultiplier, "ShortTimeBonusProfitTimeMultiplier");
    });
    in.RequireAtLeastRows(1);
}

void checkExperience(BalanceInspector& in) {
    in.EachRow(in.Tables.PlayerRanks, [&](const PlayerRankData& rank, std::size_t) {
        in.RequirePositive(rank.XPPoints, "XPPoints");
        in.RequireText(rank.Rank);
    });
    in.RequireAtLeastRows(1);

    in.EachRow(in.Tables.XPSettings, [&](const XPSettingsData& taps, std::size_t) {
        // Equal bounds pass.
        in.Require(taps.MinTapsFoeXP <= taps.MaxTapsForXP, "MinTapsFoeXP must not exceed MaxTapsForXP");
    });
    in.RequireAtLeastRows(1);
}

}  // namespace

void CheckProgressTables(BalanceInspector& in) {
    checkPrestige(in);
    checkBonuses(in);
    checkExperience(in);
}
