/*
 * Builds a sheet with a tile for each friend and remembers the ids of those ticked. A tap leads to
 * `toggle`, which changes the set, the tile's look and the confirm button together, so the three
 * agree. The picked ids are read from this component when the sheet is answered.
 */
#include "sandbox/sheets/friend_picker.h"

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "sandbox/sheets/sheet.h"

Sheet& FriendPicker::Build(GameObject& root, const TextLookup& text, std::string_view message,
                           const std::vector<Dialogs::Friend>& friends) {
    using namespace SheetParts;
    Sheet& sheet = AddFrame(root, {1640, 900}, text("Sandbox.Friends.Title"));
    // Sits on the sheet's own root, because the dialogs look for it there when the answer comes.
    auto& picker = root.Add<FriendPicker>();

    GameObject& letter = AddPicture(*sheet.Card, "pill", {0, 290}, {1480, 110}, GOLD);
    AddPicture(letter, "mail", {90, 0}, {84, 84}).Anchored(Anchors::LEFT);
    AddLabel(letter, message, BODY, {50, 0}, {1260, 90});

    GameObject& row = sheet.Card->AddChild().At(0, 40);
    row.Add<Layout>(Layout::Row(20));
    int number = 0;
    for (const auto& person : friends)
        picker.addTile(row.AddChild("Friend" + std::to_string(++number)), person);

    AddLabel(*sheet.Card, text("Sandbox.Friends.Text"), NOTE, {0, -190}, {1480, 80});
    // `toggle` uses this button, so it has to be set before a tile can be tapped. It starts
    // disabled, as nobody is ticked yet.
    picker._confirm = &AddChoice(sheet, text("Sandbox.Cancel"), text("Sandbox.Friends.Confirm"));
    picker._confirm->SetInteractable(false);
    return sheet;
}

void FriendPicker::addTile(GameObject& tile, const Dialogs::Friend& person) {
    using namespace SheetParts;
    constexpr Vec2 SIZE{230, 320};
    // The row arranges the tile, while all that is seen hangs on this child of the same size,
    // which the button is given.
    Image& face = tile.Sized(SIZE).AddChild().Sized(SIZE).Add<Image>("panel", SKY);
    AddPicture(face.Object(), person.Picture, {0, 42}, {190, 190});
    AddLabel(face.Object(), person.Name, BODY.OneLine(), {0, -98}, {190, 60});
    GameObject& tick = AddPicture(face.Object(), "round_green", {-26, -26}, {88, 88});
    AddPicture(tick, "check", {}, {56, 56});
    tick.Anchored(Anchors::TOP_RIGHT).Hidden();
    // The id is copied because `person` belongs to the caller's list, which need not last as long
    // as the sheet.
    tile.Add<Button>(&face.Object()).OnClick.Add(*this, [this, id = person.Id, &face, &tick] {
        toggle(id, face, tick);
    });
}

void FriendPicker::toggle(const std::string& id, Image& face, GameObject& tick) {
    // A first tap inserts the id and gives true; a second finds it there, gives false and takes it
    // out again.
    const bool isPicked = _picked.insert(id).second;
    if (!isPicked) _picked.erase(id);
    face.Tint = isPicked ? SheetParts::LEAF : SheetParts::SKY;
    tick.SetActive(isPicked);
    _confirm->SetInteractable(!_picked.empty());
}
