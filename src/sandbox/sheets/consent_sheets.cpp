/*
 * Builds the purchase and sign-in sheets from the same parts: a panel with the subject, a line of
 * assurance and two choices. The builders only lay out the sheet and return it; the caller sets
 * what its answer does.
 */
#include "sandbox/sheets/consent_sheets.h"

#include "sandbox/sheets/sheet.h"

namespace {

// Both sheets use this size, so the fixed offsets of the shared parts fit either one.
constexpr Vec2 CONSENT_CARD{1180, 780};

// What is being asked about: a picture beside a name. Gives the panel, with room under the name.
GameObject& addSubject(Sheet& sheet, std::string_view picture, std::string_view name) {
    using namespace SheetParts;
    GameObject& panel = AddPicture(*sheet.Card, "panel", {0, 130}, {1040, 300}, SKY);
    AddPicture(panel, picture, {-360, 6}, {220, 220});
    AddLabel(panel, name, HEADLINE, {120, 62}, {700, 90}).Object().Named("Subject");
    return panel;
}

void addAssurance(Sheet& sheet, std::string_view text) {
    using namespace SheetParts;
    // The shield ends at -395 and the text, 880 wide around 70, starts at -370, which leaves 25
    // between them.
    AddPicture(*sheet.Card, "shield", {-450, -110}, {110, 110});
    AddLabel(*sheet.Card, text, BODY.Aligned(Align::Start), {70, -110}, {880, 130});
}

}  // namespace

Sheet& BuildPurchaseSheet(GameObject& root, const TextLookup& text, std::string_view title,
                          std::string_view price) {
    using namespace SheetParts;
    Sheet& sheet = AddFrame(root, CONSENT_CARD, text("Sandbox.Purchase.Title"));
    // The tag is placed within the subject's panel, not on the card. The name reaches down to 17
    // and the tag up to 2, so a longer name has to stay on its line.
    GameObject& tag = AddPicture(addSubject(sheet, "shop", title), "pill", {120, -48}, {340, 100}, GOLD);
    AddLabel(tag, price, HEADLINE.Sized(54), {}, {280, 80}).Object().Named("Price");
    addAssurance(sheet, text("Sandbox.Purchase.Text"));
    AddChoice(sheet, text("Sandbox.Cancel"), text("Sandbox.Purchase.Confirm"));
    return sheet;
}

Sheet& BuildSignInSheet(GameObject& root, const TextLookup& text, std::string_view accountName) {
    using namespace SheetParts;
    Sheet& sheet = AddFrame(root, CONSENT_CARD, text("Sandbox.SignIn.Title"));
    GameObject& tag =
        AddPicture(addSubject(sheet, "person", accountName), "pill", {120, -48}, {680, 100}, GOLD);
    // This is a fixed caption; the account's own name is the subject above it.
    AddLabel(tag, text("Sandbox.SignIn.Account"), BODY.OneLine(), {}, {610, 80});
    addAssurance(sheet, text("Sandbox.SignIn.Text"));
    AddChoice(sheet, text("Sandbox.Cancel"), text("Sandbox.SignIn.Confirm"));
    return sheet;
}
