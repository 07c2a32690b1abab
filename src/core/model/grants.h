#pragma once

#include <string_view>

#include "core/model/currencies.h"
#include "core/numbers/big_double.h"

// What every gift to the player has in common.
namespace Grants {

// Adds to the model and broadcasts `CURRENCY_UPDATED`. Crystals are also reported as earned.
void Give(Currencies currency, Big::BigDouble amount);

// Crystals that were paid for. They are reported as such, unless the purchase is only being restored.
void GivePurchasedCrystals(double amount);

// The currency's fly-in toast: `sign` and the amount.
void Toast(Currencies currency, Big::BigDouble amount, std::string_view sign = "+");

void GiveWithToast(Currencies currency, Big::BigDouble amount, std::string_view sign = "+");

// The package that a bonus may bring with it.
void DrawBoostPackage(bool isGuaranteed);

}  // namespace Grants
