#pragma once

#include <array>

#include "core/model/currencies.h"
#include "core/numbers/big_double.h"

// How often the two mice run and what they bring, and the quick mouse's reward that waits for its ad.
struct MouseModel {
    struct QuickReward {
        Currencies RewardType;
        float Chance;  // a weight
    };

    // Seconds between runs.
    static constexpr float MinTime = 5, MaxTime = 30;
    static constexpr float QuickMinTime = 50, QuickMaxTime = 80;

    // That the ordinary mouse brings hearts, once there has been a prestige.
    static constexpr float ResetCurrencyChance = 0.2F;

    static constexpr std::array<QuickReward, 4> QuickRewardsList{{{Currencies::Soft, 0.4F},
                                                                  {Currencies::Reset, 0.4F},
                                                                  {Currencies::Hard, 0.1F},
                                                                  {Currencies::Packages, 0.1F}}};

    Currencies QuickCurrentRewardType = Currencies::Soft;
    Big::BigDouble QuickCurrentRewardValue;
};
