#pragma once

#include "core/model/edit_multiplier_mode.h"
#include "engine/events/event.h"

// Events of the nine slots.
namespace SlotEvents {

// A locked slot was pressed: choose its animal. Carries the slot id.
inline constexpr Event<int> SELECT_ANIMAL{"select.animal"};
// Put the chosen animal into the slot. Carries the slot id and the animal id.
inline constexpr Event<int, int> ACTIVATE_SLOT{"activate.slot"};
// The sixth slot was opened.
inline constexpr Event<> PLAY_CAR_ANIMATION{"play.car.animation"};
// Collect every slot at once.
inline constexpr Event<> AUTOCOLLECT_INCOME{"autocollect.income"};
// The mode x1, x10 or MAX was chosen in edit mode.
inline constexpr Event<EditMultiplierMode> EDIT_MULTIPLIER_CHANGED{"edit.multiplier.changed"};
// Units were bought in edit mode. Carries the units and the slot id.
inline constexpr Event<int, int> UNITS_ADDED{"units.added"};

}  // namespace SlotEvents
