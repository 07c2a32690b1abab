#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets/text.h"

class Button;
class Image;
class Sheet;

// The text of a key in the player's language.
using TextLookup = std::function<std::string(std::string_view key)>;

// The pieces that the sheets are made of. They look like the game's, but the sandbox cannot use those.
namespace SheetParts {

inline constexpr Color INK = Color::Hex(0x54343c);
inline constexpr Color SOFT_INK = Color::Hex(0x8a6a6e);
inline constexpr Color SKY = Color::Hex(0xd6f5ff);
inline constexpr Color GOLD = Color::Hex(0xffe89a);
inline constexpr Color LEAF = Color::Hex(0xc4f5b8);
inline constexpr Color DIMMED = INK.WithAlpha(0.7F);

inline constexpr TextStyle HEADLINE{.Size = 60, .Color = INK, .Wraps = false};
inline constexpr TextStyle BODY{.Size = 40, .Color = INK};
inline constexpr TextStyle NOTE{.Size = 36, .Color = SOFT_INK};
inline constexpr TextStyle CAPTION{.Size = 52, .Outline = 0.12F, .OutlineColor = INK, .Wraps = false};

// A backdrop over the whole screen, and on it the sheet's card with a title across its top edge.
Sheet& AddFrame(GameObject& root, Vec2 size, std::string_view title, Color backdrop = DIMMED);

GameObject& AddPicture(GameObject& parent, std::string_view picture, Vec2 at, Vec2 size, Color tint = {});
Text& AddLabel(GameObject& parent, std::string_view text, const TextStyle& style, Vec2 at, Vec2 size);
Button& AddButton(GameObject& parent, std::string name, std::string_view picture, std::string_view caption,
                  Vec2 at);

// "Cancel" and "Confirm" along the bottom of the card, each answering the sheet. Gives the latter.
Button& AddChoice(Sheet& sheet, std::string_view cancel, std::string_view confirm);

}  // namespace SheetParts
