/*
 * Builds two clocks from the same dial: the one on the wall, whose clips ClockView switches
 * between, and the hidden big one that plays when time is skipped. The wall clock stands in the
 * room, and a marker on the canvas is given a pointer to it so that it can follow its screen
 * position.
 */
#include "slots/clock/clock_template.h"

#include "engine/scene/camera.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/main_view/main_screen.h"
#include "slots/clock/clock_ui.h"
#include "slots/clock/clock_view.h"
#include "slots/object_hint/object_hint_view.h"

namespace {

constexpr Vec2 CLOCK_SIZE{180, 180};

struct Dial {
    GameObject& Face;
    GameObject& HourHand;
    GameObject& MinuteHand;
};

Dial addDial(GameObject& parent) {
    GameObject& face = AddImage(parent, {}, "clock_face").Object();
    // Both hands are children of the face, so whatever wiggles or zooms the face carries them
    // along.
    const Dial dial{face, AddImage(face, {}, "clock_hand_hour").Object(),
                    AddImage(face, {}, "clock_hand_minute").Object()};
    // Sets the hour hand a third of a turn away from the minute hand, so that the two don't cover
    // each other before a clip moves them.
    dial.HourHand.Rotation = -120;
    return dial;
}

void addClockMotion(Animator& animator, const Dial& dial, GameObject& glow) {
    constexpr float ROUND = 4;
    // At rest it neither glows nor moves.
    animator.Add(ClockView::INACTIVE_ANIMATION_STATE).Keys(glow, Channel::Alpha, {{0, 0}});
    // In one round of four seconds the minute hand turns twice and the hour hand once. Both end on
    // whole turns and the glow returns to 0.5, so the loop has no visible jump. Keep whole turns
    // if ROUND or the keys change.
    Wiggle(animator.Add(ClockView::IDLE_ANIM_STATE), dial.Face)
        .Keys(glow, Channel::Alpha, {{0, 0.5F}, {0.4F, 1}, {ROUND, 0.5F}})
        .Keys(dial.MinuteHand, Channel::Rotation, {{0, 0}, {ROUND / 2, -360}, {ROUND, -720}})
        .Keys(dial.HourHand, Channel::Rotation, {{0, 0}, {ROUND, -360, Ease::Linear}})
        .Looping();
}

GameObject& buildWallClock(GameObject& room) {
    GameObject& clock = AddObject(room, {Board::CLOCK, CLOCK_SIZE, "Clock"});
    clock.TurnsGrey = true;  // at rest, under every popup
    GameObject& glow = AddImage(clock, {{}, CLOCK_SIZE * 1.9F}, "glow", Palette::COIN).Object();
    auto& view = clock.Add<ClockView>();
    view.TapArea = &clock.Add<Collider>(Collider::Shape::Round);
    view.Motion = &clock.Add<Animator>();
    addClockMotion(*view.Motion, addDial(clock), glow);
    AddObjectHint(clock, {0, -112}, ObjectHintView::CLOCK_KEY);
    return clock;
}

// The clip grows the root to full size by 0.3 seconds, spins the hands until WHIRL, five turns
// against one, and shrinks it to nothing by END. The root starts hidden and hides itself again at
// the end, so it has to be activated before each play.
Animator& buildTimeRewindIndicator(GameObject& overlay) {
    constexpr float WHIRL = 1.5F;
    constexpr float END = 1.8F;
    GameObject& root = AddObject(overlay, {{}, {}, "TimeRewindIndicator"}).Hidden();
    AddRays(root, {{}, {900, 900}}, Palette::CRYSTAL);
    ParticleSystem& sparkles = AddSparkleBurst(root, {{}, {300, 300}});
    const Dial dial = addDial(root);
    dial.Face.Zoomed(2.4F);
    GameObject& arrows = AddImage(root, {{0, -220}, {200, 200}}, "rewind").Object();

    auto& animator = root.Add<Animator>();
    // The callbacks outlive this function, but sparkles and root are references, so the captures
    // refer to the scene objects and not to locals.
    animator.Add("Idle 1")
        .Keys(root, Channel::Scale, {{0, 0}, {0.3F, 1, Ease::OutBack}, {WHIRL, 1}, {END, 0, Ease::InBack}})
        .Keys(dial.MinuteHand, Channel::Rotation, {{0.1F, 0}, {WHIRL, -5 * 360}})
        .Keys(dial.HourHand, Channel::Rotation, {{0.1F, 0}, {WHIRL, -360}})
        .Keys(arrows, Channel::X, {{0, -30}, {0.4F, 30}, {0.6F, -10}, {1, 40}, {1.2F, 0}, {WHIRL, 50}})
        .At(0.2F, [&sparkles] { sparkles.Play(); })
        .At(0.9F, [&sparkles] { sparkles.Play(); })
        .OnEnd([&root] { root.SetActive(false); });
    return animator;
}

}  // namespace

void BuildClock(GameView& view) {
    GameObject& clock = buildWallClock(*view.BGGO);
    // ClockUI reads Clock in every update without a check, so it is set right here.
    AddObject(*view.BoardUIGO, {Board::CLOCK, CLOCK_SIZE, "ClockUI"}).Add<ClockUI>().Clock = &clock;
    view.TimeRewindIndicator = &buildTimeRewindIndicator(*view.OverlayGO);
}
