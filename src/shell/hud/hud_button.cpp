/*
 * Builds the keyframes that carry a HUD button in and out, and collects them with a wiggle and a
 * sparkle burst in one animator on the button's root.
 */
#include "shell/hud/hud_button.h"

#include "shell/kit/effects.h"

namespace {

constexpr float SLIDE_SECONDS = 0.2F;
constexpr float SLIDE_DISTANCE = 300;

}  // namespace

Animation& SlideIn(Animation& state, GameObject& target, Vec2 away) {
    return state.Keys(target, Channel::X, {{0, away.X}, {SLIDE_SECONDS, 0, Ease::OutBack}})
        .Keys(target, Channel::Y, {{0, away.Y}, {SLIDE_SECONDS, 0, Ease::OutBack}});
}

// The fade takes just the end of the slide, from 0.16 to 0.2 seconds, so the button is seen
// leaving.
Animation& SlideOut(Animation& state, GameObject& target, Vec2 away) {
    return state.Keys(target, Channel::X, {{0, 0}, {SLIDE_SECONDS, away.X, Ease::InBack}})
        .Keys(target, Channel::Y, {{0, 0}, {SLIDE_SECONDS, away.Y, Ease::InBack}})
        .Keys(target, Channel::Alpha, {{SLIDE_SECONDS * 0.8F, 1}, {SLIDE_SECONDS, 0}});
}

void AddHudButtonMotion(const ButtonBody& body, const HudButtonDesign& design) {
    // An anchor at X 0 gives -300, to the left; 0.5 and above give +300, to the right.
    const Vec2 away{design.Place.Anchor.X < 0.5F ? -SLIDE_DISTANCE : SLIDE_DISTANCE, 0};
    ParticleSystem& sparkles = AddSparkleBurst(body.Root, {});
    sparkles.Object().Zoomed(0.6F);

    auto& animator = body.Root.Add<Animator>();
    SlideIn(animator.Add(std::string(design.ShowState)), body.Root, away);
    SlideOut(animator.Add(std::string(design.ExitState)), body.Root, away);
    Wiggle(animator.Add("shine_single"), body.Root).At(0.1F, [&sparkles] { sparkles.Play(); });
}
