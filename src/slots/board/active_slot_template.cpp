/*
 * Builds what lies over an active slot: the production bar with its spinner, the income, the
 * message of a charge and the dropped package. The view is added first, because each helper hangs
 * its parts from the view's object and stores them in its fields. ActiveSlotView uses those fields
 * without checking them, so all the helpers must have run before its first update.
 */
#include "shell/kit/effects.h"
#include "slots/board/active_slot_view.h"
#include "slots/board/slot_templates.h"

namespace {

constexpr Vec2 BAR_AT{0, -56};
constexpr Vec2 BAR_SIZE{184, 34};
constexpr Vec2 INCOME_AT{0, -102};
constexpr Vec2 INCOME_SIZE{290, 48};
constexpr float SPINNER_SIDE = 52;

void addProduction(ActiveSlotView& view) {
    GameObject& group = AddObject(view.Object(), {BAR_AT, {}, "Progress"});
    view.ProgressBg = &AddPill(group, {{}, BAR_SIZE, "Bar"}, Palette::WHITE, 5);
    // The fill is 12 units smaller than the bar each way, which leaves a rim of 6 all round. Both
    // are white here; the view tints them on every update.
    view.ProgressBar = &AddPill(view.ProgressBg->Object(), {{}, {172, 22}}, Palette::WHITE, 0);

    // A badge beyond the bar's right end and above the figure of the income, clear of both at any angle of
    // its turn.
    constexpr float TURNING_REACH = SPINNER_SIDE * 0.71F;
    // Measured from the group's origin at BAR_AT, like the badge itself: -102 + 24 + 56 = -22.
    constexpr float INCOME_TOP = INCOME_AT.Y + INCOME_SIZE.Y / 2 - BAR_AT.Y;
    // A turning square reaches half its diagonal, about 0.71 of its side, here 36.92. The centre
    // is thus at 128.92, 15.92, and the corners stay 1 unit above the income.
    constexpr Vec2 BADGE_AT{BAR_SIZE.X / 2 + TURNING_REACH, INCOME_TOP + TURNING_REACH + 1};
    view.ProgressBarInfinite =
        &AddImage(group, {BADGE_AT, {SPINNER_SIDE, SPINNER_SIDE}, "Spinner"}, "spinner");

    view.Progress = &group.Add<Animator>();
    // This state has no keys, so the group keeps still in it.
    view.Progress->Add("Rest");
    Wiggle(view.Progress->Add("OnCharge"), group);
}

void addIncome(ActiveSlotView& view) {
    const Amount income = AddAmount(view.Object(), {INCOME_AT, INCOME_SIZE, "SoftValue"}, "coin",
                                    TextStyles::OUTLINED.Sized(42));
    PopIn(income.Row.Add<Animator>().Add("ShowUp"), income.Row, 0.2F);
    view.SoftValueGO = &income.Row;
    view.SoftValue = &income.Value;
}

void addChargedMessage(ActiveSlotView& view) {
    GameObject& message = AddObject(view.Object(), {{0, 170}, {}, "ChargedMessage"}).Hidden();
    const TextStyle style = TextStyles::TITLE.Sized(52).Colored(Palette::COIN);
    view.ChargedText = &AddLabel(message, {{}, {340, 80}}, style, "Slot.Charged");
    view.ChargedMessage = &message.Add<Animator>();
    // The message rises by 110 in 1.5 s, fades over the last 0.3 s and then switches itself off,
    // so it has to be activated anew for each charge.
    PopIn(view.ChargedMessage->Add("OnCharge"), message)
        .Keys(message, Channel::Y, {{0, 0}, {1.5F, 110, Ease::OutCubic}})
        .Keys(message, Channel::Alpha, {{1.2F, 1}, {1.5F, 0}})
        .OnEnd([&message] { message.SetActive(false); });
}

void addDroppedPackage(ActiveSlotView& view) {
    view.PackageAnimationGO = &AddObject(view.Object(), {{125, 30}, {}, "DroppedPackage"}).Hidden();
    // The outer object is what the view switches on and hands to the flight; the hop is played on
    // this inner one, so the two do not share a position.
    GameObject& parcel = view.PackageAnimationGO->AddChild("package image");
    AddRays(parcel, {{}, {280, 280}});
    GameObject& box = AddImage(parcel, {{}, {130, 130}}, "package").Object();
    AddSparkleBurst(parcel, {}, true);

    auto& animator = parcel.Add<Animator>();
    // The parcel hops out of the slot's middle: its start at -125, 80 cancels the holder's 125 to
    // the side. It peaks at 0.3 s and lands on the holder's place at 0.6 s.
    PopIn(animator.Add("ShowUp"), parcel)
        .Keys(parcel, Channel::X, {{0, -125}, {0.6F, 0, Ease::OutSine}})
        .Keys(parcel, Channel::Y, {{0, 80}, {0.3F, 230, Ease::OutQuad}, {0.6F, 0, Ease::InQuad}})
        .Then("Idle");
    // The wiggle turns the box alone, so the rays behind it are not shaken.
    Wiggle(animator.Add("Idle"), box).Lasting(0.8F).Looping();
}

}  // namespace

ActiveSlotView& BuildActiveSlotOverlay(GameObject& root, int slotId) {
    auto& view = root.Add<ActiveSlotView>(slotId);
    addProduction(view);
    addIncome(view);
    addChargedMessage(view);
    addDroppedPackage(view);
    return view;
}
