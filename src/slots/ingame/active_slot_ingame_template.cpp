/*
 * Puts together a slot's look: glow, wooden base, animal, charge dial, popping coins and
 * particles, each stored in ActiveSlotIngameView or its ChargerView. Parts are added from back to
 * front, so the order of the calls decides what covers what. Positions are measured from the root,
 * with BODY_CENTRE as the middle of the animal's body. The glow, the dial, the charging sparkles
 * and the coins start hidden, until they are needed.
 */
#include "shell/kit/effects.h"
#include "slots/ingame/active_slot_ingame_view.h"
#include "slots/ingame/animal_view.h"
#include "slots/ingame/charger_view.h"
#include "slots/ingame/coin_animation_conrtainer_view.h"
#include "slots/ingame/ingame_templates.h"

namespace {

constexpr Vec2 BODY_CENTRE{0, 105};
constexpr float LEAP_HEIGHT = 150;
constexpr int POPPING_COINS = 6;

// The second of a pair is the mirror image of the first.
constexpr Vec2 MIRRORS[] = {{1, 1}, {-1, 1}};

ChargerView& addChargeGlow(GameObject& root) {
    GameObject& glow = AddObject(root, {BODY_CENTRE, {}, "Charger"}).Hidden();
    auto& charger = glow.Add<ChargerView>();
    for (const Vec2 mirror : MIRRORS) {
        GameObject& half = glow.AddChild();
        half.Scale = mirror;
        charger.Rays.push_back(&AddImage(half, {{}, {440, 440}}, "rays"));
    }
    return charger;
}

// Needs the ChargerView that addChargeGlow returned. The dial and the sparkles hang on the root,
// not in the glow, so each can be shown while the glow is hidden.
void addChargeDial(GameObject& root, ChargerView& charger) {
    charger.Particles = &AddObject(root, {BODY_CENTRE})
                             .Hidden()
                             .Add<ParticleSystem>(ParticleSettings{.Pictures = {"sparkle"},
                                                                   .Colors = {Palette::WHITE, Palette::COIN},
                                                                   .Burst = 10,
                                                                   .Rate = 6,
                                                                   .Speed = {80, 180},
                                                                   .Direction = {70, 110},
                                                                   .Size = {26, 50},
                                                                   .Area = {250, 170},
                                                                   .EndScale = 0.3F,
                                                                   .PlaysOnEnable = true});

    GameObject& dial =
        AddPill(root, {{-128, 196}, {80, 80}, "ChargeDial"}, Palette::PANEL, 5).Object().Hidden();
    for (const Vec2 mirror : MIRRORS) {
        Image& bar = AddImage(dial, {{}, {69, 69}}, "charge_ring");
        bar.Fill = Image::FillDirection::Clockwise;
        // {1, 1} becomes {-1, -1}, a half turn, which still fills clockwise; {-1, 1} becomes {1,
        // -1}, a flip that fills the other way, so the arcs climb opposite sides.
        bar.Object().Scale = -mirror;  // upside down, so that it fills from below
        charger.ProgressBars.push_back(&bar);
    }
    AddImage(dial, {{}, {46, 46}}, "bolt");
    charger.Dial = &dial.Add<Animator>();
    PopIn(charger.Dial->Add("ShowUp"), dial, 0.2F);
    charger.Dial->Add("OnCharge")
        .Keys(dial, Channel::Scale, {{0, 1}, {0.15F, 1.6F}, {0.5F, 1, Ease::OutBack}});
}

void addAnimalContainer(ActiveSlotIngameView& view) {
    GameObject& container = view.Object().AddChild("Animal");
    view.Animal = &container.Add<AnimalView>();
    view.AnimalContainer = &container.Add<Animator>();
    // Without keys, this clip moves nothing.
    view.AnimalContainer->Add("Rest");
    // The animal squashes for 0.06 s, then rises to 150 + 105 = 255 and shrinks to nothing by 0.38
    // s. The puff is built at that same height, so change both through LEAP_HEIGHT.
    view.AnimalContainer->Add("FlyAway")
        .Keys(container, Channel::Y, {{0.06F, 0}, {0.36F, LEAP_HEIGHT + BODY_CENTRE.Y, Ease::OutQuad}})
        .Keys(container, Channel::ScaleX, {{0, 1}, {0.06F, 1.2F}, {0.2F, 0.8F}, {0.38F, 0}})
        .Keys(container, Channel::ScaleY, {{0, 1}, {0.06F, 0.75F}, {0.2F, 1.1F}, {0.38F, 0}});
}

CoinAnimationConrtainerView& addPoppingCoins(GameObject& root) {
    // The container's time is also the end of the fade, so ANIMATION_TIME must stay above 0.94,
    // where the fade begins.
    constexpr float END = CoinAnimationConrtainerView::ANIMATION_TIME;
    auto& coins = root.AddChild().Add<CoinAnimationConrtainerView>();
    for (int i = 0; i < POPPING_COINS; ++i) {
        GameObject& coin = AddImage(coins.Object(), {{}, {58, 58}, "PoppedCoin"}, "coin").Object().Hidden();
        // Narrowing ScaleX to 0.2 and back twice makes the flat picture seem to spin while it
        // hops.
        coin.Add<Animator>()
            .Add("Hop")
            .Keys(coin, Channel::Y,
                  {{0, 130},
                   {0.25F, 280, Ease::OutQuad},
                   {0.62F, -10, Ease::InQuad},
                   {0.78F, 45, Ease::OutQuad},
                   {0.94F, -10, Ease::InQuad}})
            .Keys(coin, Channel::ScaleX, {{0, 1}, {0.15F, 0.2F}, {0.3F, 1}, {0.45F, 0.2F}, {0.6F, 1}})
            .Keys(coin, Channel::Alpha, {{0.94F, 1}, {END, 0}});
        coins.CoinAnimationsPool.push_back(&coin);
    }
    return coins;
}

}  // namespace

Image& AddSlotBase(GameObject& parent) {
    return AddImage(parent, {{0, -20}, {}, "Base"}, "base_wood");
}

// The root needs a parent before this call, since the puff is hung there.
ActiveSlotIngameView& BuildActiveSlotIngame(GameObject& root, int slotId) {
    auto& view = root.Add<ActiveSlotIngameView>(slotId);
    view.Charger = &addChargeGlow(root);
    view.Base = &AddSlotBase(root);
    addAnimalContainer(view);
    addChargeDial(root, *view.Charger);
    view.CoinAnimations = &addPoppingCoins(root);
    view.WelcomeParticles = &AddSparkleBurst(root, {BODY_CENTRE});

    // The puff outlasts this look, which goes with the animal.
    view.PoofParticles = &AddPuff(*root.Parent(), {BODY_CENTRE + Vec2{0, LEAP_HEIGHT}});
    return view;
}
