#pragma once

#include <cstdint>
#include <string>

#include "platform/formats/record.h"

// The curve of the prestige payout: it grows with (coins of the run / 10^DenominatorExp)^Exp, plus Intersect.
struct ResetCurrencyProgressionData {
    double Multiplier = 0;
    double Exp = 0;
    double DenominatorExp = 0;
    float Intersect = 0;

    RECORD_FIELDS("ResetCurrencyProgressionData", Multiplier, Exp, DenominatorExp, Intersect)
};

// The jukebox (long-term bonus) and the candy rain (short-term bonus).
struct IngameBonusSettingsData {
    float ShortTermBonusDuration = 0;           // seconds
    float StartLongTermBonusDuration = 0;       // hours
    float AdditionalLongTermBonusDuration = 0;  // hours
    float MaxLongTermBonusDuration = 0;         // hours
    float LongTermBonusMultiplier = 0;
    float ShortTermBonusMultiplier = 0;
    float ShortTimeBonusProfitTimeMultiplier = 0;  // factor on cycle times while the candy rain lasts

    RECORD_FIELDS("IngameBonusSettingsData", ShortTermBonusDuration, StartLongTermBonusDuration,
                  AdditionalLongTermBonusDuration, MaxLongTermBonusDuration, LongTermBonusMultiplier,
                  ShortTermBonusMultiplier, ShortTimeBonusProfitTimeMultiplier)
};

// A player level: its rank, and the experience that it takes beyond the level before.
struct PlayerRankData {
    std::uint32_t Level = 0;
    std::string Rank;  // text key
    std::uint32_t XPPoints = 0;

    RECORD_FIELDS("PlayerRankData", Level, Rank, XPPoints)
};

// The span of collects between two gains of experience. The game draws by chance instead.
struct XPSettingsData {
    std::uint32_t MinTapsFoeXP = 0;
    std::uint32_t MaxTapsForXP = 0;

    RECORD_FIELDS("XPSettingsData", MinTapsFoeXP, MaxTapsForXP)
};

// Starting amounts for trying things out. The game does not apply them.
struct CheatData {
    bool UseCheat = false;
    double SoftValue = 0;
    double HardValue = 0;
    double ResetValue = 0;
    std::uint32_t Packages = 0;

    RECORD_FIELDS("CheatData", UseCheat, SoftValue, HardValue, ResetValue, Packages)
};
