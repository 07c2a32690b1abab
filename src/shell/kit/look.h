#pragma once

#include "engine/widgets/text.h"

// The game's colours, by their role.
namespace Palette {

inline constexpr Color INK = Color::Hex(0x54343c);
inline constexpr Color SOFT_INK = Color::Hex(0x8d6e73);
inline constexpr Color WHITE{};
inline constexpr Color PANEL = Color::Hex(0xfff6e6), PANEL_SHADE = Color::Hex(0xe3c9a4);
inline constexpr Color INSET = Color::Hex(0xf7e6cb);  // a hollow in a panel
inline constexpr Color GO = Color::Hex(0x7ed36f), GO_SHADE = Color::Hex(0x4ea650);
inline constexpr Color GO_INK = Color::Hex(0x37803f);  // green that is dark enough to read
inline constexpr Color COIN = Color::Hex(0xffd45c), COIN_SHADE = Color::Hex(0xe8a52c);
inline constexpr Color CRYSTAL = Color::Hex(0x7fdcf5), CRYSTAL_SHADE = Color::Hex(0x3fa9d6);
inline constexpr Color HEART = Color::Hex(0xffa3b8), HEART_SHADE = Color::Hex(0xe56b8a);
inline constexpr Color PACKAGE = Color::Hex(0xc2a8ea), PACKAGE_SHADE = Color::Hex(0xa98bd6);
inline constexpr Color ALERT = Color::Hex(0xff6f7d);
inline constexpr Color UNAVAILABLE = Color::Hex(0xe2d9d6);
inline constexpr Color WALL = Color::Hex(0xbfe8dc), FLOOR = Color::Hex(0xf3c993);
inline constexpr Color BACKDROP = Color::Hex(0x38205c).WithAlpha(0.7F);

// `color` mixed with white, for the face of a card.
constexpr Color Pale(Color color, float whiteness = 0.5F) {
    return Lerp(color, WHITE, whiteness);
}

}  // namespace Palette

// Vary one with `Sized`, `Colored`, `Aligned` and `OneLine`.
namespace TextStyles {

inline constexpr TextStyle BODY{.Size = 46, .Color = Palette::INK};
inline constexpr TextStyle CAPTION = BODY.Sized(34);
inline constexpr TextStyle FIGURE = BODY.Sized(48).OneLine();

// White with an ink outline, which reads on anything.
inline constexpr TextStyle OUTLINED{
    .Size = 46, .Weight = 0.012F, .Outline = 0.115F, .OutlineColor = Palette::INK};
inline constexpr TextStyle TITLE = OUTLINED.Sized(58).OneLine();

}  // namespace TextStyles
