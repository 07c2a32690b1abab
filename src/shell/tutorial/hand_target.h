#pragma once

#include <string_view>

#include "shop/screen/shop_tabs.h"

class GameModel;
class GameObject;
struct TutorialSettingsData;

// The name of what the player should touch next, if anything. That is the row's own object unless something
// has to come first: coins to collect, a tab to open, a popup to answer or the shop to close.
std::string_view HandTargetName(const GameModel& model, const TutorialSettingsData& row, ShopTabs openTab);

// The object of that name, or the part of it that takes a tap. None while it is hidden, covered or disabled.
GameObject* FindHandTarget(std::string_view name);
