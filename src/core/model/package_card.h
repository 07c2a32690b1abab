#pragma once

#include <string>

#include "core/numbers/big_double.h"

// A card drawn for a package: an animal's, or else an amount of a currency.
struct PackageCard {
    static constexpr int NO_ANIMAL = -1;

    bool IsAnimal() const { return AnimalId != NO_ANIMAL; }

    int AnimalId = NO_ANIMAL;
    std::string RewardType;  // one of `LotteryRewardTypes`
    Big::BigDouble Amount;
    bool IsPaid = false;  // it has been turned over
};
