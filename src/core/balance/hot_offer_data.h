#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/formats/record.h"

// The paid offers. A value is both the index of the offer's row and its `Id`.
enum class HotOffers : std::int32_t {
    hot_offer_lollipop = 0,
    hot_offer_jukebox = 1,
    hot_offer_ads = 2,
    hot_offer_idle = 3,
    hot_offer_pet = 4,
    hot_offer_subscription = 5,
};
inline constexpr int HOT_OFFER_COUNT = 6;

// The words of an offer's `ProductType`.
namespace ProductTypes {
inline constexpr std::string_view CONSUMABLE = "consumable";
inline constexpr std::string_view DURABLE = "durable";
inline constexpr std::string_view SUBSCRIPTION = "subscription";
}  // namespace ProductTypes

// A paid offer: the gifts that come with it once, and the bonuses that last while it is owned.
struct HotOfferData {
    std::int32_t Id = 0;
    std::string Title;        // text key
    std::string Description;  // text key
    std::string PictureName;
    float Duration = 0;  // hours on sale
    std::int32_t BadgeValue = 0;
    float Cost = 0;       // the list price; labels show the store's own
    float TimeBonus = 0;  // hours of production
    std::uint32_t Packages = 0;
    std::uint32_t SoftCurrencyGiftFactor = 0;   // times the coins held
    std::uint32_t ResetCurrencyGiftFactor = 0;  // times the hearts held
    std::uint32_t HardCurrency = 0;
    // A multiplier of 1 or less has no effect.
    float ShortBoosterMultiplier = 0;
    float LongBoosterMultiplier = 0;
    float IdleMultiplier = 0;
    float ChargeMultiplier = 0;
    float ResetMultiplier = 0;
    std::int32_t AdditionalFreeCrystals = 0;
    bool IsGuaranteedGacha = false;
    bool IsNewUnit = false;
    std::string StoreId;
    std::string ProductType;
    bool IsUsed = false;  // owned; set while the game runs
    bool IsShown = false;

    RECORD_FIELDS("HotOfferData", Id, Title, Description, PictureName, Duration, BadgeValue, Cost, TimeBonus,
                  Packages, SoftCurrencyGiftFactor, ResetCurrencyGiftFactor, HardCurrency,
                  ShortBoosterMultiplier, LongBoosterMultiplier, IdleMultiplier, ChargeMultiplier,
                  ResetMultiplier, AdditionalFreeCrystals, IsGuaranteedGacha, IsNewUnit, StoreId, ProductType,
                  IsUsed, IsShown)
};
