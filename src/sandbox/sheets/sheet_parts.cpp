/*
 * Builds sheets out of child objects, where each helper adds its objects under a given parent and
 * returns the part a caller goes on to use. AddFrame has to come before AddChoice, which hangs its
 * row on the card that AddFrame stores in the sheet.
 */
#include "sandbox/sheets/sheet_parts.h"

#include <utility>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "sandbox/sheets/sheet.h"

namespace SheetParts {

Sheet& AddFrame(GameObject& root, Vec2 size, std::string_view title, Color backdrop) {
    root.Stretched().Add<Image>("", backdrop);
    root.Add<PointerTarget>();

    Sheet& sheet = root.Add<Sheet>();
    sheet.Card = &AddPicture(root, "panel", {0, -28}, size).Named("Card");
    GameObject& banner = AddPicture(*sheet.Card, "button_blue", {}, {820, 130}).Anchored(Anchors::TOP);
    AddLabel(banner, title, CAPTION.Sized(60), {0, 6}, {740, 90}).Object().Named("Title");
    return sheet;
}

GameObject& AddPicture(GameObject& parent, std::string_view picture, Vec2 at, Vec2 size, Color tint) {
    return parent.AddChild().At(at).Sized(size).Add<Image>(picture, tint).Object();
}

Text& AddLabel(GameObject& parent, std::string_view text, const TextStyle& style, Vec2 at, Vec2 size) {
    return parent.AddChild().At(at).Sized(size).Add<Text>(style, text);
}

Button& AddButton(GameObject& parent, std::string name, std::string_view picture, std::string_view caption,
                  Vec2 at) {
    constexpr Vec2 SIZE{440, 130};
    GameObject& button = parent.AddChild(std::move(name)).At(at).Sized(SIZE);
    GameObject& face = AddPicture(button, picture, {}, SIZE);
    // The caption gets a box smaller than the button, 370 by 90 inside 440 by 130, so it keeps
    // clear of the picture's edges.
    AddLabel(face, caption, CAPTION, {0, 6}, SIZE - Vec2{70, 40});
    return button.Add<Button>(&face);
}

Button& AddChoice(Sheet& sheet, std::string_view cancel, std::string_view confirm) {
    // The button centres lie 490 apart and each button is 440 wide, which leaves a gap of 50. Both
    // click handlers hold the sheet by reference, so it must still exist when one runs.
    GameObject& row = sheet.Card->AddChild().Anchored(Anchors::BOTTOM).At(0, 120);
    AddButton(row, "Cancel", "button_red", cancel, {-245, 0}).OnClick.Add(sheet, [&sheet] {
        sheet.Answer(false);
    });
    Button& yes = AddButton(row, "Confirm", "button_green", confirm, {245, 0});
    yes.OnClick.Add(sheet, [&sheet] { sheet.Answer(true); });
    return yes;
}

}  // namespace SheetParts
