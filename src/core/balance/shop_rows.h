#pragma once

#include <cstdint>
#include <string>

#include "core/numbers/big_double.h"
#include "platform/formats/record.h"

// One item of the shop: a row of the table, or one generated from a progression. Each price that is not
// zero puts it on that currency's tab.
struct ShopBonusesData {
    std::int32_t Id = 0;
    std::string Type;         // one of ShopItemTypes
    bool AffectsAll = false;  // offered even while its slot is empty
    std::uint32_t SlotId = 0;
    std::string Description;  // text key
    float ProfitMultiplier = 1;
    float IncomeTimeMultiplier = 1;
    float UnitCostMultiplier = 1;
    std::int32_t AdditionalUnits = 0;
    double SoftCost = 0;
    Big::BigDouble BigSoftCost;  // not in the table: set from SoftCost when the catalogue is built
    double HardCost = 0;
    double ResetCost = 0;
    Big::BigDouble BigResetCost;  // likewise, from ResetCost
    double TimeRewind = 0;        // hours
    bool GetResetCurrency = false;
    float ResetMultiplier = 1;
    bool used = false;
    std::int32_t Weight = 0;  // order on the crystal tab
    bool IsFree = false;      // the tutorial's gift, offered only at its step
    bool HideOnTutorial = false;

    RECORD_FIELDS("ShopBonusesData", Id, Type, AffectsAll, SlotId, Description, ProfitMultiplier,
                  IncomeTimeMultiplier, UnitCostMultiplier, AdditionalUnits, SoftCost, HardCost, ResetCost,
                  TimeRewind, GetResetCurrency, ResetMultiplier, used, Weight, IsFree, HideOnTutorial)
};

// An endless series of profit items for one slot. The k-th costs Base x 10^trunc(PowerStart + k x PowerStep).
struct ShopProgressionData {
    std::uint32_t SlotId = 0;
    double Multiplier = 0;
    double Base = 0;
    double PowerStart = 0;
    double PowerStep = 0;
    double BonusMultiplier = 0;

    RECORD_FIELDS("ShopProgressionData", SlotId, Multiplier, Base, PowerStart, PowerStep, BonusMultiplier)
};
using SoftCurrencyShopProgressionData = ShopProgressionData;
using ResetShopProgressionData = ShopProgressionData;

// A departure from a slot's series. The catalogue does not apply these.
struct SoftShopExceptionsData {
    std::uint32_t SlotId = 0;
    std::uint32_t BonusId = 0;
    double Multiplier = 0;
    double Base = 0;
    double Power = 0;
    std::string Type;
    double BonusMultiplier = 0;

    RECORD_FIELDS("SoftShopExceptionsData", SlotId, BonusId, Multiplier, Base, Power, Type, BonusMultiplier)
};

// A pack of crystals sold by the store.
struct ShopInAppBonusesData {
    std::uint32_t Id = 0;
    std::string Description;  // text key
    double HardCurrency = 0;
    float Price = 0;  // the list price; labels show the store's own
    std::string Bundle;
    std::string StoreId;

    RECORD_FIELDS("ShopInAppBonusesData", Id, Description, HardCurrency, Price, Bundle, StoreId)
};
