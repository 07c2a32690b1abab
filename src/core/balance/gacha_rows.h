#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/formats/record.h"

// Packages sold for crystals. The price of row 1 is also the basis of the encyclopedia's level-up prices.
struct LotteryHardCurrencyShopData {
    std::uint32_t Id = 0;
    std::int32_t Packages = 0;
    double HardCurrency = 0;
    std::string Description;
    std::string UniqueItem;

    RECORD_FIELDS("LotteryHardCurrencyShopData", Id, Packages, HardCurrency, Description, UniqueItem)
};

// A package costs Multiplier x e^(PowerMultiplier x packages bought so far) coins.
struct LotterySoftCurrencyShopProgressionData {
    double Multiplier = 0;
    double PowerMultiplier = 0;

    RECORD_FIELDS("LotterySoftCurrencyShopProgressionData", Multiplier, PowerMultiplier)
};

// The words of a currency card's `RewardType`.
namespace LotteryRewardTypes {
inline constexpr std::string_view MULTIPLY_COINS = "multiplyCoins";
inline constexpr std::string_view MULTIPLY_LOVE = "multiplyLove";
inline constexpr std::string_view ADD_TO_GEMS = "addToGems";
}  // namespace LotteryRewardTypes

// A currency card that a package may hold.
struct LotteryRewardData {
    std::string RewardType;
    float Weight = 0;
    float Amount = 0;  // a factor on the coins or hearts held, or a number of crystals

    RECORD_FIELDS("LotteryRewardData", RewardType, Weight, Amount)
};

// A rung of the animals' level ladder; its index is the level.
struct GachaBonusesSettingsData {
    std::int32_t CardsNumber = 0;
    float SoftCurrencyProfitMultiplier = 0;
    std::string IconBGColor;  // RRGGBB
    std::string CardBGColor;  // RRGGBB
    std::string AnimalBaseId;
    std::int32_t CardsNumberDeprecated = 0;
    std::int32_t CardsNumberCorrection = 0;

    RECORD_FIELDS("GachaBonusesSettingsData", CardsNumber, SoftCurrencyProfitMultiplier, IconBGColor,
                  CardBGColor, AnimalBaseId, CardsNumberDeprecated, CardsNumberCorrection)
};
