#pragma once

// How many units one purchase buys. `max` buys up to the next milestone, as far as the coins reach.
enum class EditMultiplierMode { one = 1, ten = 10, max = 100 };
