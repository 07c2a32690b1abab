/*
 * Every button here starts as a touch area with a face inside it, and the builders then put
 * captions, icons or prices on the face. Sizes of contents follow from the button's spot, so a new
 * size needs no new numbers.
 */
#include "shell/kit/buttons.h"

namespace {

// A face is thicker at the bottom, so its middle lies a little above the button's.
constexpr Vec2 FACE_MIDDLE{0, 5};
constexpr float SIDE_ROOM = 56;
constexpr float ICON_GAP = 14;

// The caption grows with the button up to a limit: a height of 100 gives 40, and from 120 on it
// stays 48.
TextStyle captionFor(const Spot& spot) {
    return TextStyles::OUTLINED.Sized(std::min(48.F, spot.Size.Y * 0.4F));
}

}  // namespace

ButtonBody AddButtonBody(GameObject& parent, const Spot& spot, std::string_view face) {
    Spot touch = spot;
    // Only the touch area grows: a spot of 80 by 80 gets a root of 110 by 110, while its face
    // stays 80 by 80.
    touch.Size = {std::max(spot.Size.X, MIN_TOUCH_SIZE), std::max(spot.Size.Y, MIN_TOUCH_SIZE)};
    GameObject& root = AddObject(parent, touch);
    GameObject& faceObject = AddObject(root, {{}, spot.Size});
    if (!face.empty()) faceObject.Add<Image>(face);
    return {root, faceObject};
}

TextButton AddButton(GameObject& parent, const Spot& spot, std::string_view key, std::string_view face,
                     std::string_view icon) {
    const PlainButton<> button = AddPlainButton(parent, spot, face);
    GameObject& row = AddRow(button.Face, {FACE_MIDDLE}, ICON_GAP);
    const float iconSide = spot.Size.Y * 0.62F;
    Image& image = AddImage(row, {{}, {iconSide, iconSide}}, icon);
    // The image is made even without an icon, because `TextButton` holds a reference to it.
    image.Object().SetActive(!icon.empty());

    // What the icon and its gap leave for the caption: a 400 by 150 button with an icon keeps 400
    // - 56 - 93 - 14 = 237.
    const Vec2 room{spot.Size.X - SIDE_ROOM - (icon.empty() ? 0 : iconSide + ICON_GAP), spot.Size.Y - 40};
    return {button.Control, image, AddLabel(row, {{}, room, "Caption"}, captionFor(spot), key)};
}

PriceButton AddPriceButton(GameObject& parent, const Spot& spot, std::string_view icon,
                           std::string_view face) {
    const PlainButton<> button = AddPlainButton(parent, spot, face);
    const Spot price{FACE_MIDDLE, {spot.Size.X - SIDE_ROOM / 2, spot.Size.Y * 0.55F}, "Price"};
    return {button.Control, AddAmount(button.Face, price, icon, captionFor(spot))};
}

Button& AddIconButton(GameObject& parent, const Spot& spot, std::string_view icon, std::string_view face) {
    const PlainButton<> button = AddPlainButton(parent, spot, face);
    AddImage(button.Face, {FACE_MIDDLE * (spot.Size.Y / 140), spot.Size * 0.68F}, icon);
    return button.Control;
}

Button& AddCloseButton(GameObject& panel) {
    return AddIconButton(panel, {{-26, -26}, {120, 120}, "Close", Anchors::TOP_RIGHT}, "cross", "round_red");
}
