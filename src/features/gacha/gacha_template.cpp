/*
 * Builds the package popup and the HUD button that leads to it. The helpers add their objects to
 * one root and their keys to one Animation named ShowUp, the name that
 * GachaPopupView::ShowMessage() plays, so the parts stay in step through the shared times BURST
 * and DEALT. The submit button has an animator of its own, because it appears only when the last
 * card has been turned.
 */
#include "features/gacha/gacha_template.h"

#include "engine/scene/templates.h"
#include "features/gacha/gacha_button_view.h"
#include "features/gacha/gacha_popup_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/kit/buttons.h"
#include "shell/kit/effects.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"

namespace {

// The present lands, rattles ever harder, crouches and bursts; the cards jump out of it one by one. Times
// are in seconds.
constexpr float BURST = 0.95F;
constexpr float DEAL_GAP = 0.12F;
constexpr float DEAL_TIME = 0.45F;
// With three cards this is 0.95 + 0.36 + 0.45 = 1.76. The last card starts at 1.19 and lands at
// 1.64, so DEALT falls one gap after it.
constexpr float DEALT = BURST + PackageDraw::MAX_ITEMS * DEAL_GAP + DEAL_TIME;

constexpr Vec2 PRESENT_SIZE{640, 640};
constexpr Vec2 PRESENT_FOOT{0, -400};
constexpr Vec2 PRESENT_MOUTH{0, -50};
constexpr float CARD_PITCH = 560;
constexpr float CARD_ZOOM = 1.3F;
constexpr float CARDS_Y = -10;

// Under the shop's cards, so that a second tap on the button buys nothing.
constexpr float BOTTOM_LINE = -552;

// Small pictures, stretched: they have no detail to lose.
void addSunburst(GameObject& root, Animation& show) {
    GameObject& light = AddObject(root);
    light.Scale = {3, 3};
    AddImage(light, {{}, {600, 600}}, "glow", Palette::PACKAGE);
    AddRays(light, {{}, {800, 800}});
    show.Keys(light, Channel::Scale, {{0, 0}, {BURST, 0.42F}, {BURST + 0.3F, 1, Ease::OutCubic}})
        .Keys(light, Channel::Alpha, {{BURST - 0.05F, 0.7F}, {BURST, 1}, {DEALT, 0.7F}});
    AddTwinkles(root, {{}, {1900, 860}});
}

// Swings the present to alternate sides, each time by one more: beat 1 is -4 at 0.325 s, beat 2 is
// 5 at 0.39 s, beat 8 is 11 at 0.78 s. The closing key brings it upright at 0.845 s, before the
// burst.
void rattle(Animation& show, GameObject& present) {
    constexpr float START = 0.26F, BEAT = 0.065F;
    constexpr int BEATS = 8;
    std::vector<Keyframe> keys{{START, 0}};
    for (int beat = 1; beat <= BEATS; ++beat) {
        const auto count = static_cast<float>(beat);
        keys.push_back({START + count * BEAT, (beat % 2 == 0 ? 1.F : -1.F) * (3 + count)});
    }
    keys.push_back({START + (BEATS + 1) * BEAT, 0});
    show.Keys(present, Channel::Rotation, std::move(keys));
}

void addPresent(GameObject& root, Animation& show) {
    constexpr float CROUCH = BURST - 0.16F, SPRUNG = BURST + 0.08F, LID_GONE = BURST + 0.55F;
    // The pivot at the bottom keeps the foot in place while the scale keys squash and stretch the
    // present.
    GameObject& present = AddObject(root, {PRESENT_FOOT, PRESENT_SIZE, "Present"}).Pivoted(Anchors::BOTTOM);
    GameObject& box = AddImage(present, {{}, PRESENT_SIZE}, "package_box").Object();
    GameObject& lid = AddImage(present, {{}, PRESENT_SIZE}, "package_lid").Object();

    rattle(show, present);
    // Width and height move against each other around the burst: 1.24 by 0.8 at BURST, then 0.9 by
    // 1.14 just after. The lid has its own keys and flies off at once, while the box sinks only
    // from 1.31 s, after the last card has left it at 1.19 s.
    show.Keys(present, Channel::ScaleX,
              {{0, 0},
               {0.28F, 1, Ease::OutBack},
               {CROUCH, 1.06F},
               {BURST, 1.24F},
               {SPRUNG, 0.9F},
               {DEALT, 0.8F}})
        .Keys(present, Channel::ScaleY,
              {{0, 0},
               {0.28F, 1, Ease::OutBack},
               {CROUCH, 1.06F},
               {BURST, 0.8F},
               {SPRUNG, 1.14F},
               {DEALT, 0.7F}})
        .Keys(box, Channel::Y, {{DEALT - 0.45F, 0}, {DEALT, -380, Ease::InQuad}})
        .Keys(box, Channel::Alpha, {{DEALT - 0.35F, 1}, {DEALT - 0.05F, 0}})
        .Keys(lid, Channel::Y, {{BURST, 0}, {LID_GONE, 760, Ease::OutQuad}})
        .Keys(lid, Channel::X, {{BURST, 0}, {LID_GONE, 520, Ease::Linear}})
        .Keys(lid, Channel::Rotation, {{BURST, 0}, {LID_GONE, -75, Ease::Linear}})
        .Keys(lid, Channel::Alpha, {{LID_GONE - 0.2F, 1}, {LID_GONE, 0}});
}

GameObject& addCardContainer(GameObject& root, Animation& show, int index) {
    // The sides are -1, 0 and 1 for three cards, which puts them at X -560, 0 and 560.
    const float side = static_cast<float>(index) - 1;
    const Vec2 place{side * CARD_PITCH, CARDS_Y};
    // The X and Y keys below are offsets from the card's place, so they end at 0. Card 0 at (-560,
    // -10) starts from (560, -40), which is the present's mouth.
    const Vec2 origin = PRESENT_MOUTH - place;
    const float start = BURST + static_cast<float>(index) * DEAL_GAP, end = start + DEAL_TIME;

    GameObject& container =
        AddObject(root, {place, {}, "Package_" + std::to_string(index)}).Zoomed(CARD_ZOOM);
    // Y rises to 90 above the place at half time and then settles, so the card flies in an arc.
    PopIn(show, container, DEAL_TIME, start)
        .Keys(container, Channel::X, {{start, origin.X}, {end, 0, Ease::OutCubic}})
        .Keys(container, Channel::Y,
              {{start, origin.Y}, {start + DEAL_TIME / 2, 90, Ease::OutQuad}, {end, 0, Ease::InOutSine}})
        .Keys(container, Channel::Rotation, {{start, 50 * side + 20}, {end, 0, Ease::OutBack}})
        .At(start, [] { PlaySoundEffect(Sounds::SHOP_ITEM_BOUGHT); });
    return container;
}

void addBurst(GameObject& root, Animation& show) {
    GameObject& ring = AddImage(root, {PRESENT_MOUTH, {420, 420}}, "ring").Object();
    ParticleSystem& sparkles = AddSparkleBurst(root, {PRESENT_MOUTH, {200, 100}});
    ParticleSystem& confetti = AddConfetti(root, {PRESENT_MOUTH, {260, 0}});
    sparkles.Object().Zoomed(2);
    confetti.Object().Zoomed(1.4F);
    show.Keys(ring, Channel::Scale, {{BURST, 0}, {BURST + 0.45F, 4.5F, Ease::OutCubic}})
        .Keys(ring, Channel::Alpha, {{BURST + 0.05F, 1}, {BURST + 0.4F, 0}})
        .At(BURST, [&sparkles, &confetti] {
            PlaySoundEffect(Sounds::PACKAGE_DROP);
            sparkles.Play();
            confetti.Play();
        });
}

void addBottomLine(GachaPopupView& view, Animation& show) {
    GameObject& root = view.Object();
    view.HintGO =
        &AddLabel(root, {{0, BOTTOM_LINE + 70}, {1700, 90}, "Hint"}, TextStyles::TITLE, "Package.Hint")
             .Object();
    // The hint fades in from 1.51 s to 1.76 s, when the cards lie ready to be turned.
    show.Keys(*view.HintGO, Channel::Alpha, {{DEALT - 0.25F, 0}, {DEALT, 1}});

    view.Submit = &AddButton(root, {{0, BOTTOM_LINE}, {520, 132}, "Submit"}, "Package.Button").Control;
    view.SubmitButtonContainerGO = &view.Submit->Object();
    PopIn(view.SubmitButtonContainerGO->Add<Animator>().Add("ShowUp"), *view.SubmitButtonContainerGO);
}

void buildGachaPopup(GameObject& root) {
    auto& view = root.Hidden().Add<GachaPopupView>();
    view.Panel = &root;
    view.Motion = &root.Add<Animator>();
    Animation& show = view.Motion->Add("ShowUp");
    addSunburst(root, show);
    addPresent(root, show);
    for (int i = 0; i < PackageDraw::MAX_ITEMS; ++i)
        view.CardContainers[i] = &addCardContainer(root, show, i);
    addBurst(root, show);
    addBottomLine(view, show);
}

}  // namespace

void BuildGacha(GameView& view) {
    view.GachaView =
        Build("GachaPopup", view.PopUpContainerView->Object(), buildGachaPopup).Get<GachaPopupView>();

    ValueText& counter = AddBadge(view.GachaButton->Face(), "0");
    view.PackageButton = &view.GachaButton->Object().Add<GachaButtonView>();
    view.PackageButton->GachaCounter = &counter;
    // The badge is the parent of its text. It starts hidden, and the button's OnUpdate() decides
    // when it shows.
    view.PackageButton->GachaCounterGO = &counter.Object().Parent()->Hidden();
}
