#pragma once

class GameModel;
struct ShopBonusesData;

// Does what the item's `Type` names; an unknown type does nothing.
void ApplyItemEffect(const ShopBonusesData& item, GameModel& model);
