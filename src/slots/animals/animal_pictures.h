#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/color.h"

// One drawing serves all of an animal's icons. This lets it go by their names: "unit_icon_",
// "lottery_unit_icon_" and "edit_mode_unit_icon_", each followed by the animal's id.
void RegisterAnimalPictures();

int DrawnAnimalCount();

std::string AnimalIcon(int animalId);
std::string AnimalLotteryIcon(int animalId);

// The picture of an `AnimalBaseId`; empty for an id that names no base.
std::string_view BasePicture(std::string_view baseId);

// The tint of an animal's picture: one that the player has yet to meet is only a silhouette.
constexpr Color AnimalTint(bool silhouette) {
    return silhouette ? Color::Hex(0x000000) : Color{};
}
