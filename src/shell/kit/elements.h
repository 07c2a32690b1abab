#pragma once

#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "shell/kit/look.h"
#include "shell/localization/text_localization.h"
#include "shell/widgets/value_text.h"

// The small things that every template is made of. Each function adds one child at a `Spot`:
// `AddImage(panel, {{0, 40}, {200, 200}, "Icon"}, "coin")`.

// A centre and a size, measured from the parent's middle unless anchored elsewhere, y up. Left without a
// size, a picture takes its own and a row that of its content. Name what a test or the tutorial must find.
struct Spot {
    Vec2 At;
    Vec2 Size;
    std::string_view Name;
    Vec2 Anchor = Anchors::CENTRE;
};

GameObject& AddObject(GameObject& parent, const Spot& spot = {});
GameObject& AddRow(GameObject& parent, const Spot& spot, float spacing, Align align = Align::Centre);
GameObject& AddColumn(GameObject& parent, const Spot& spot, float spacing);
GameObject& AddGrid(GameObject& parent, const Spot& spot, int columns, Vec2 spacing);

Image& AddImage(GameObject& parent, const Spot& spot, std::string_view picture, Color tint = {});

// A rounded rectangle; a radius beyond half its height makes a pill.
struct Plate {
    Color Fill = Palette::PANEL;
    float Radius = 32;
    float Outline = 6;
};

inline constexpr Plate INSET_PLATE{Palette::INSET, 32, 0};

Image& AddPlate(GameObject& parent, const Spot& spot, const Plate& plate = {});
Image& AddPill(GameObject& parent, const Spot& spot, Color fill = Palette::PANEL, float outline = 6);

// For `Image::SetPicture`, to give a plate another colour.
std::string_view PlatePicture(const Plate& plate);

// In a row, a text is as wide as its words, up to the spot's width.
Text& AddText(GameObject& parent, const Spot& spot, const TextStyle& style, std::string_view text = {});
TextLocalization& AddLabel(GameObject& parent, const Spot& spot, const TextStyle& style,
                           std::string_view key = {});
ValueText& AddValue(GameObject& parent, const Spot& spot, const TextStyle& style);

// A figure beside its currency's icon, the two centred together within the spot's width. The icon is as
// high as the spot.
struct Amount {
    GameObject& Row;
    Image& Icon;
    ValueText& Value;
};

Amount AddAmount(GameObject& parent, const Spot& spot, std::string_view icon,
                 const TextStyle& style = TextStyles::FIGURE);

// What a button for an ad says while no ad is ready: a grey film and "No video yet", or, while the network
// is out of reach, that there is no connection; the two within the spot's size. It starts hidden.
GameObject& AddNoVideoNote(GameObject& parent, const Spot& spot);

// Gives the bar's fill, whose parent is the track. It starts empty.
Image& AddProgressBar(GameObject& parent, const Spot& spot, Color fill = Palette::CRYSTAL);

// A red, beating dot on the parent's top right corner. Gives its text, whose parent is the badge.
ValueText& AddBadge(GameObject& parent, std::string_view text = "!");

// A check mark on a green disc.
GameObject& AddDoneMark(GameObject& parent, const Spot& spot);

// A coloured card with a pale window for a picture at its top.
struct CardFrame {
    GameObject& Card;
    GameObject& Window;

    void SetColor(Color color) const;
};

CardFrame AddCard(GameObject& parent, const Spot& spot, Color color, float windowHeight);
