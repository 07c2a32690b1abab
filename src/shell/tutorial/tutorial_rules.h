#pragma once

#include <cstddef>
#include <optional>

#include "core/balance/tutorial_steps.h"
#include "shop/screen/shop_tabs.h"

class GameModel;

// What each step of the tutorial asks of the player. `openTab` only counts while the shop is open.
namespace TutorialRules {

inline constexpr double AUTOMATION_PRICE = 700;

// The first row for the model's step; none in a table that lacks it.
const TutorialSettingsData* CurrentRow(const GameModel& model);

bool IsStepDone(const GameModel& model, ShopTabs openTab);

// The step to go to instead, unannounced: an earlier one when the player has left the screen that this one
// needs, a later one when the steps between have been done already.
std::optional<TutorialSteps> Detour(const GameModel& model);

// Packs are only taught once the player has enough slots to get them, and can open one.
bool IsStepOutOfReach(const GameModel& model);

// Whether the player has a pack, or the coins or the crystals for one.
bool CanOpenPackage(const GameModel& model);

// Whether the player has a pack, or the coins for one.
bool HasPackageOrItsCoins(const GameModel& model);

// The row of the cheapest offer of packs for crystals, if the player has the crystals for it.
std::optional<std::size_t> AffordableCrystalOffer(const GameModel& model);

}  // namespace TutorialRules
