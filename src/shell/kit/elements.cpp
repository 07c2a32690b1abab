/*
 * Turns a `Spot` into a child object and puts pictures, texts and layouts on it; the larger pieces
 * are built from the smaller ones. Plates are drawn as SVG on first use and registered under a
 * name made from their look, so equal plates share one picture. Most builders return the component
 * that a caller will want to change later, and its object is reached through `Object()`.
 */
#include "shell/kit/elements.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/graphics/pictures.h"
#include "engine/motion/animator.h"
#include "engine/widgets/layout.h"
#include "shell/widgets/no_ad_note.h"

namespace {

constexpr float CARD_MARGIN = 20;

// Alpha is left out, so a caller that needs it must pass it on separately, as `plateSvg` does with
// `fill-opacity`.
std::string hexOf(Color color) {
    const Rgba bytes = color.Bytes();
    return fmt::format("#{:02x}{:02x}{:02x}", bytes.R, bytes.G, bytes.B);
}

// The smallest square that holds the four corners, sliced so that it stretches to any size.
std::string plateSvg(const Plate& plate) {
    // For radius 32 and outline 6, the slice is 33, the side 74 and the inset 4. The stroke
    // straddles the rectangle's edge, so its outer side lies 1 inside the picture, and the corner
    // radius of 29 plus half the stroke gives back 32.
    const float slice = plate.Radius + 1;
    const float side = 2 * slice + 8;
    const float inset = plate.Outline / 2 + 1;
    return fmt::format(
        R"(<svg width="{0}" height="{0}" viewBox="0 0 {0} {0}" data-slice="{1}">)"
        R"(<rect x="{2}" y="{2}" width="{3}" height="{3}" rx="{4}" fill="{5}" fill-opacity="{6}" )"
        R"(stroke="{7}" stroke-width="{8}"/></svg>)",
        side, slice, inset, side - 2 * inset, plate.Radius - plate.Outline / 2, hexOf(plate.Fill),
        plate.Fill.A, plate.Outline > 0 ? hexOf(Palette::INK) : "none", plate.Outline);
}

}  // namespace

GameObject& AddObject(GameObject& parent, const Spot& spot) {
    return parent.AddChild(std::string(spot.Name)).Anchored(spot.Anchor).At(spot.At).Sized(spot.Size);
}

GameObject& AddRow(GameObject& parent, const Spot& spot, float spacing, Align align) {
    return AddObject(parent, spot).Add<Layout>(Layout::Row(spacing, align)).Object();
}

GameObject& AddColumn(GameObject& parent, const Spot& spot, float spacing) {
    return AddObject(parent, spot).Add<Layout>(Layout::Column(spacing)).Object();
}

GameObject& AddGrid(GameObject& parent, const Spot& spot, int columns, Vec2 spacing) {
    return AddObject(parent, spot).Add<Layout>(Layout::Grid(columns, spacing)).Object();
}

Image& AddImage(GameObject& parent, const Spot& spot, std::string_view picture, Color tint) {
    return AddObject(parent, spot).Add<Image>(picture, tint);
}

std::string_view PlatePicture(const Plate& plate) {
    Pictures& pictures = Pictures::Get();
    // The name is the key for reuse, so it must hold every field that changes the drawing; a field
    // left out would make different plates share a picture.
    const std::string name =
        fmt::format("plate {} {} {} {}", hexOf(plate.Fill), plate.Fill.A, plate.Radius, plate.Outline);
    // The result views the registered picture's name, because the local `name` ends with this
    // function.
    return (pictures.IsDefined(name) ? pictures.Find(name) : pictures.Define(name, plateSvg(plate))).Name;
}

Image& AddPlate(GameObject& parent, const Spot& spot, const Plate& plate) {
    return AddImage(parent, spot, PlatePicture(plate));
}

Image& AddPill(GameObject& parent, const Spot& spot, Color fill, float outline) {
    // Keeps two slices, each the radius plus 1, within the height: at 64 the radius is 31, and the
    // slices take 2 * 32 = 64.
    return AddPlate(parent, spot, {fill, std::floor(spot.Size.Y / 2) - 1, outline});
}

Text& AddText(GameObject& parent, const Spot& spot, const TextStyle& style, std::string_view text) {
    Text& added = AddObject(parent, spot).Add<Text>(style, text);
    // The parent's layout decides, not the text's own object: outside a layout the text keeps the
    // spot's full width.
    if (parent.Get<Layout>()) added.FitWidthUpTo(spot.Size.X);
    return added;
}

TextLocalization& AddLabel(GameObject& parent, const Spot& spot, const TextStyle& style,
                           std::string_view key) {
    Text& text = AddText(parent, spot, style);
    return text.Object().Add<TextLocalization>(text, key);
}

ValueText& AddValue(GameObject& parent, const Spot& spot, const TextStyle& style) {
    Text& text = AddText(parent, spot, style.OneLine());
    return text.Object().Add<ValueText>(text);
}

Amount AddAmount(GameObject& parent, const Spot& spot, std::string_view icon, const TextStyle& style) {
    const float height = spot.Size.Y;
    const float gap = height / 5;
    GameObject& row = AddRow(parent, spot, gap, style.Horizontal);
    Image& image = AddImage(row, {{}, {height, height}}, icon);
    // Icon, gap and figure fill the spot exactly: at 300 by 60 they take 60 + 12 + 228.
    return {row, image, AddValue(row, {{}, {spot.Size.X - height - gap, height}, "Value"}, style)};
}

Image& AddProgressBar(GameObject& parent, const Spot& spot, Color fill) {
    constexpr float RIM = 5;
    GameObject& track = AddPill(parent, spot, Palette::PANEL, RIM).Object();
    // The rim is taken off on both sides, so a 400 by 50 track holds a bar of 390 by 40. The plate
    // is white and gets its colour from `Tint`, so recolouring needs no new picture.
    Image& bar = AddPill(track, {{}, spot.Size - Vec2{2 * RIM, 2 * RIM}}, Palette::WHITE, 0);
    bar.Tint = fill;
    bar.FillAmount = 0;
    return bar;
}

GameObject& AddNoVideoNote(GameObject& parent, const Spot& spot) {
    constexpr float SPACING = 12;
    const float iconSide = std::min(64.F, spot.Size.Y);
    // The row is given no size and takes that of its content; the spot's size only limits the icon
    // and the label. At 400 by 50 these get 50 and 338, with 12 between them.
    GameObject& row = AddRow(parent, {spot.At, {}, spot.Name}, SPACING);
    Image& icon = AddImage(row, {{}, {iconSide, iconSide}}, "video");
    TextLocalization& label = AddLabel(row, {{}, {spot.Size.X - iconSide - SPACING, spot.Size.Y}},
                                       TextStyles::BODY.Sized(30), "Shop.NoVideo");
    row.Add<NoAdNote>(icon, label);
    return row.Hidden();
}

ValueText& AddBadge(GameObject& parent, std::string_view text) {
    GameObject& badge =
        AddPill(parent, {{-10, -10}, {64, 64}, "Badge", Anchors::TOP_RIGHT}, Palette::ALERT).Object();
    // One beat lasts 0.5 seconds, and the last key holds the badge still until 1.6, when the loop
    // starts again.
    badge.Add<Animator>()
        .Add("Beat")
        .Keys(badge, Channel::Scale, {{0, 1}, {0.2F, 1.18F}, {0.5F, 1}, {1.6F, 1}})
        .Looping();
    TextStyle style = TextStyles::FIGURE.Sized(36).Colored(Palette::WHITE);
    // Lets a longer text shrink from 36 down to 20 to fit the small disc.
    style.MinSize = 20;
    ValueText& value = AddValue(badge, {{}, {54, 50}}, style);
    value.SetText(text);
    return value;
}

GameObject& AddDoneMark(GameObject& parent, const Spot& spot) {
    GameObject& disc = AddPill(parent, spot, Palette::GO).Object();
    AddImage(disc, {{}, spot.Size * 0.7F}, "check");
    return disc;
}

// Both plates are looked up by colour, so going back to an earlier colour finds its pictures
// already defined.
void CardFrame::SetColor(Color color) const {
    Card.Get<Image>()->SetPicture(PlatePicture({Palette::Pale(color, 0.45F), 38}));
    Window.Get<Image>()->SetPicture(PlatePicture({Palette::Pale(color, 0.8F), 28, 5}));
}

CardFrame AddCard(GameObject& parent, const Spot& spot, Color color, float windowHeight) {
    GameObject& card = AddImage(parent, spot, {}).Object();
    // A spot gives a centre, so half the height is added to the margin: a window 200 high sits at
    // -120, and its top edge is 20 below the card's.
    const Spot window{{0, -CARD_MARGIN - windowHeight / 2},
                      {spot.Size.X - 2 * CARD_MARGIN, windowHeight},
                      {},
                      Anchors::TOP};
    const CardFrame frame{card, AddImage(card, window, {}).Object()};
    // Both images were made without a picture, and this call gives them their first.
    frame.SetColor(color);
    return frame;
}
