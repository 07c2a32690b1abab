#pragma once

#include <string>
#include <string_view>

class GameModel;
struct ShopBonusesData;

// The picture of an item's `Type`.
std::string_view ItemIcon(std::string_view type);

// `text` with the item's pet and numbers in place of its placeholders.
std::string ItemCaption(std::string text, const ShopBonusesData& item, const GameModel& model);

// The item's effect at a glance, such as "x3" or "-50%"; empty when it has no such number.
std::string ItemFigure(const ShopBonusesData& item);
