/*
 * Builds the sample ad: a framed poster, a note and a countdown that answers yes when it ends. If
 * the ad may be skipped, a shorter countdown leaves room for a button that answers no.
 */
#include "sandbox/sheets/ad_sheet.h"

#include <cmath>

#include "engine/motion/tweener.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "sandbox/sheets/sheet.h"

namespace {

void addPoster(GameObject& card) {
    constexpr Vec2 SIZE{900, 600};
    constexpr Vec2 OUTLINE{12, 12};
    // The frame is 912 by 612 behind a picture of 900 by 600, so a border of 6 shows on each side.
    GameObject& frame = SheetParts::AddPicture(card, "", {0, 110}, SIZE + OUTLINE, SheetParts::INK);
    SheetParts::AddPicture(frame, "sample_ad", {}, SIZE);
}

void addCountdown(Sheet& sheet, Vec2 at, float width) {
    using namespace SheetParts;
    GameObject& track = AddPicture(*sheet.Card, "pill", at, {width, 88});
    Image& bar = track.AddChild().Stretched().Add<Image>("pill", Color::Hex(0x7fe4ff));
    GameObject& dial = AddPicture(track, "round_green", {20, 0}, {130, 130}).Anchored(Anchors::LEFT);
    Text& number = AddLabel(dial, "", CAPTION.Sized(64), {0, 2}, {110, 100});
    number.Object().Named("Countdown");

    // With 2.25 of 3 seconds left the bar is a quarter full and the number, rounded up, is 3. It
    // reaches 0 only when the time is up.
    const auto show = [&bar, &number](float secondsLeft) {
        bar.FillAmount = 1 - secondsLeft / SAMPLE_AD_SECONDS;
        number.SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    };
    // Sets the bar and the number at once, without waiting for the tween's first step.
    show(SAMPLE_AD_SECONDS);
    Tweener::Value(track, SAMPLE_AD_SECONDS, 0, SAMPLE_AD_SECONDS, show).OnComplete([&sheet] {
        sheet.Answer(true);
    });
}

}  // namespace

Sheet& BuildAdSheet(GameObject& root, const TextLookup& text, bool isSkippable) {
    using namespace SheetParts;
    constexpr Vec2 SIZE{1140, 1040};
    constexpr Color WALL = Color::Hex(0xbfe8dc);
    Sheet& sheet = AddFrame(root, SIZE, text("Sandbox.Ad.Title"), WALL);
    // An ad that cannot be skipped must ignore the back key as well, or that key would be a way
    // round the countdown.
    sheet.CancelsOnBack = isSkippable;
    addPoster(*sheet.Card);
    AddLabel(*sheet.Card, text("Sandbox.Ad.Text"), NOTE, {0, -260}, {1040, 90});
    if (!isSkippable) {
        addCountdown(sheet, {20, -395}, 870);
        return sheet;
    }
    addCountdown(sheet, {-225, -395}, 460);
    Button& skip = AddButton(*sheet.Card, "Skip", "button_red", text("Sandbox.Ad.Skip"), {280, -395});
    skip.OnClick.Add(sheet, [&sheet] { sheet.Answer(false); });
    return sheet;
}
