#pragma once

#include "core/numbers/big_double.h"
#include "engine/events/event.h"

// Events of card packages and their cards.
namespace GachaEvents {

// A heart card was opened.
inline constexpr Event<Big::BigDouble> GACHA_GET_RESET_CURRENCY{"gacha.get.reset.currency"};
// A coin card was opened.
inline constexpr Event<Big::BigDouble> GACHA_GET_SOFT_CURRENCY{"gacha.get.soft.currency"};
// A crystal card was opened.
inline constexpr Event<Big::BigDouble> GACHA_GET_HARD_CURRENCY{"gacha.get.hard.currency"};
// An animal card was opened. Carries the animal id.
inline constexpr Event<int> GACHA_OPEN_CARD{"gacha.open.card"};
// An animal gained a level from cards.
inline constexpr Event<> OPEN_UNIT_LEVELUP_POPUP{"open.animal.levelup.popup"};
// Grant packages. Carries the number of packages.
inline constexpr Event<int> ADD_GACHA_PACKAGE{"add.gacha.package"};

}  // namespace GachaEvents
