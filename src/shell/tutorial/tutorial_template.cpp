/*
 * Builds the tutorial's objects: the hand as a registered template, and the banner with its owl
 * directly under the overlay. The motions are put together here under names that TutorialView and
 * TutorialHandView play later, so a name has to be changed on both sides. BuildTutorial creates
 * the hand from its template, which therefore has to be registered first, and hands the finished
 * parts to the view through its pointers.
 */
#include "shell/tutorial/tutorial_template.h"

#include "core/model/game_model.h"
#include "engine/scene/templates.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/tutorial/tutorial_hand_view.h"
#include "shell/tutorial/tutorial_view.h"
#include "shell/widgets/effect_relays.h"
#include "shell/widgets/graphic_ignore_raycast.h"
#include "shell/widgets/placement.h"
#include "shell/widgets/reminder_view.h"

namespace {

// The glove turns and scales about this point, so the fingertip stays on the target while the rest
// of the hand moves.
constexpr Vec2 FINGERTIP{0.21F, 0.88F};  // in the hand's picture
constexpr Vec2 BANNER_SIZE{760, 164};    // it fits between the shelf and the clock
constexpr Spot UNDER_THE_COUNTERS{{0, -136}, BANNER_SIZE, "Challenge", Anchors::TOP};
// Only the anchor and the position of a spot are used by BannerPlacer, so no size is needed here.
constexpr Spot OVER_THE_SHOP{{0, 200}};

// The shop's tabs are where the banner usually is, so there it moves down over the cards' pictures.
class BannerPlacer : public ViewBase<Game> {
protected:
    void OnUpdate(float /*deltaTime*/) override {
        const Spot& place = Model().IsShopActive ? OVER_THE_SHOP : UNDER_THE_COUNTERS;
        Object().Anchored(place.Anchor).At(place.At);
    }
};

void addPointingMotions(Animator& motion, GameObject& glove, GameObject& ring) {
    // The glove draws back until 0.4 and is on the spot again at 0.6. The ring starts to grow at
    // 0.58, so it seems to spring from the touch.
    motion.Add("Tap")
        .Keys(glove, Channel::X, {{0, 0}, {0.4F, 20}, {0.6F, 0, Ease::InCirc}})
        .Keys(glove, Channel::Y, {{0, 0}, {0.4F, -28}, {0.6F, 0, Ease::InCirc}})
        .Keys(glove, Channel::Scale, {{0, 1}, {0.4F, 1.05F}, {0.62F, 0.88F}, {0.9F, 1}})
        .Keys(ring, Channel::Scale, {{0.58F, 0}, {1.1F, 1, Ease::OutCirc}})
        .Keys(ring, Channel::Alpha, {{0.8F, 1}, {1.1F, 0}})
        .Looping();
    // A swipe has no ring, so its alpha is held at 0.
    motion.Add("Swipe")
        .Keys(glove, Channel::X, {{0, 0}, {0.25F, -110}, {0.75F, 110}, {1, 0}})
        .Keys(glove, Channel::Rotation, {{0, 0}, {0.25F, 10}, {0.75F, -10}, {1, 0}})
        .Keys(ring, Channel::Alpha, {{0, 0}})
        .Looping();
}

void buildTutorialHand(GameObject& root) {
    auto& view = root.Hidden().Add<TutorialHandView>();
    // The mirror sits between the root and the glove because each has its own use of scale: the
    // mirror is turned over near the edges while the motions scale the glove.
    view.Mirror = &root.AddChild();
    view.Motion = &root.Add<Animator>();
    GameObject& ring = AddImage(*view.Mirror, {{}, {190, 190}}, "ring", Palette::COIN).Object();
    GameObject& glove = view.Mirror->AddChild("Glove").Pivoted(FINGERTIP);
    // The hand lies on the very point where FindHandTarget tests for a control, so it must not
    // catch that test itself.
    glove.Add<GraphicIgnoreRaycast>("hand");

    // The end of the entry is reported to the view, which then plays the motion of the current
    // row.
    PopIn(view.Motion->Add(std::string(TutorialHandView::SHOWUP_ANIMATION)), glove, 0.25F)
        .Keys(ring, Channel::Alpha, {{0, 0}})
        .OnEnd([&view] { view.onShowUpAnimationComplete(); });
    PopOut(view.Motion->Add(std::string(TutorialHandView::EXIT_ANIMATION)), glove, 0.15F)
        .Keys(ring, Channel::Alpha, {{0, 0}});
    addPointingMotions(*view.Motion, glove, ring);
}

// The owl that gives the advice. Now and then it flaps, in case the banner has been forgotten.
GameObject& addAdviser(GameObject& plate) {
    // The seat is what the exit motion shrinks, while the reminder wiggles the owl inside it, so
    // the two motions never drive the same object.
    GameObject& seat = AddObject(plate, {{76, 8}, {}, {}, Anchors::LEFT});
    GameObject& owl = AddImage(seat, {{}, {176, 176}}, "owl").Object();
    Wiggle(owl.Add<Animator>().Add("Remind"), owl);
    owl.Add<ReminderView>("Remind", 5.F, 8.F);
    return seat;
}

void addBannerMotions(Animator& motion, GameObject& plate, GameObject& adviser) {
    GameObject& check = AddDoneMark(plate, {{88, 0}, {124, 124}, "Done", Anchors::LEFT});
    auto& effects = plate.Add<EffectsController>();
    effects.Effects = {&AddSparkleBurst(plate, {{}, {600, 60}})};

    // The check mark from the step before is made invisible, or the new advice would appear
    // already ticked.
    PopIn(motion.Add("ChalengeStart"), plate).Keys(check, Channel::Alpha, {{0, 0}});
    // The plate swells a little, rests from 0.4 to 1.4 and has shrunk to nothing at 1.7. That has
    // to stay below the 2 seconds of COMPLETE_ANIMATION_TIME, after which the view moves on to the
    // next words.
    PopOut(PopIn(motion.Add("ChalengeExit"), check, 0.35F, 0.1F), adviser, 0.15F)
        .Keys(plate, Channel::Scale, {{0, 1}, {0.15F, 1.07F}, {0.4F, 1}, {1.4F, 1}, {1.7F, 0, Ease::InBack}})
        .At(0.1F, [&effects] { effects.PlayFirstEffect(); });
}

GameObject& addBanner(TutorialView& view) {
    GameObject& banner = AddObject(view.Object(), UNDER_THE_COUNTERS);
    banner.Add<BannerPlacer>();
    banner.Pivoted(Anchors::TOP).Hidden().Add<UIRatioScale>();
    GameObject& plate = AddPlate(banner, {{}, BANNER_SIZE}, {Palette::PANEL, 52}).Object();
    view.ChallengeText = &AddLabel(plate, {{68, 0}, {570, 136}, "Message"}, TextStyles::BODY.Sized(42));
    // Any description that contains this tag shows 4 in its place.
    view.ChallengeText->Fill("<RewindBonusTime>", [] { return "4"; });
    view.ChallengeMotion = &banner.Add<Animator>();
    // The adviser is built before the call is entered, so it joins the plate ahead of the check
    // mark and the sparkles.
    addBannerMotions(*view.ChallengeMotion, plate, addAdviser(plate));
    return banner;
}

}  // namespace

void RegisterTutorialTemplates(Templates& templates) {
    templates.Register(TutorialView::HAND_POINTER_PREFAB_NAME, buildTutorialHand);
}

void BuildTutorial(GameView& view) {
    // The root is hidden while it is being filled. Enabling the view runs Refresh, which uses the
    // label, the banner and the hand without a null check, so all of them have to be set before it
    // is shown.
    GameObject& root = view.OverlayGO->AddChild("Tutorial").Stretched().Hidden();
    auto& tutorial = root.Add<TutorialView>();
    tutorial.ChallengeGO = &addBanner(tutorial);
    tutorial.Hand = Instantiate(TutorialView::HAND_POINTER_PREFAB_NAME, root)->Get<TutorialHandView>();
    view.TutorialGO = &root;
}
