/*
 * Builds the cards of a package and registers the currency card. `BuildTurningCard` makes what the
 * cards share: a body holding the back and a hidden front, the opening effects, and the button and
 * animator, all handed to the view. It returns the front, in which the caller then builds its own
 * content. The view plays "CardRevert" on a tap, and the swap of back and front happens inside
 * that animation.
 */
#include "shell/cards/card_templates.h"

#include "engine/scene/templates.h"
#include "engine/widgets/button.h"
#include "shell/cards/currency_card_view.h"
#include "shell/kit/effects.h"

namespace {

constexpr float EDGE_ON = 0.14F;  // seconds into the turn

// The card jumps up, shows its edge, and settles with a bounce while a ring of light spreads behind it.
void addTurn(CardView& view, GameObject& body, GameObject& back, GameObject& ring) {
    // A slow sway that ends at the angle it began with, -1.2, so the loop shows no jump.
    view.Motion->Add("FaceDown")
        .Keys(body, Channel::Rotation, {{0, -1.2F}, {1.1F, 1.2F}, {2.2F, -1.2F}})
        .Looping();
    // The width shrinks to zero at 0.14 seconds, overshoots to 1.14 at 0.32 and rests at 1 from
    // 0.55 on. The ring starts from nothing at the moment of zero width and fades out by 0.6.
    view.Motion->Add("CardRevert")
        .Keys(body, Channel::ScaleX,
              {{0, 1}, {EDGE_ON, 0, Ease::InQuad}, {0.32F, 1.14F, Ease::OutQuad}, {0.55F, 1}})
        .Keys(body, Channel::ScaleY, {{0, 1}, {EDGE_ON, 1.16F}, {0.32F, 1.12F}, {0.55F, 1}})
        .Keys(body, Channel::Y, {{0, 0}, {0.22F, 46, Ease::OutQuad}, {0.55F, 0, Ease::OutBack}})
        .Keys(body, Channel::Rotation, {{0, 0}, {EDGE_ON, 5}, {0.36F, -3}, {0.55F, 0}})
        .Keys(ring, Channel::Scale, {{EDGE_ON, 0}, {0.6F, 2.2F, Ease::OutCubic}})
        .Keys(ring, Channel::Alpha, {{0.25F, 1}, {0.6F, 0}})
        .At(EDGE_ON,
            [&view, &back] {
                // Swapped while the body has no width, so the change of faces cannot be seen.
                // Moving one time without the other would expose it, which is why both use
                // `EDGE_ON`.
                back.SetActive(false);
                view.ContentGO->SetActive(true);
            })
        .OnEnd([&ring] { ring.SetActive(false); });
}

void buildCurrencyCard(GameObject& root) {
    auto& view = root.Add<CurrencyCardView>();
    const CardFrame frame =
        AddCard(BuildTurningCard(view), {{}, PACKAGE_CARD_SIZE}, Palette::UNAVAILABLE, 310);
    // Kept so that `Init` can tint the frame once the reward type is known; until then it has the
    // unavailable colour.
    view.Frame.emplace(frame);
    AddRays(frame.Window, {{}, {300, 300}}, Palette::WHITE);
    view.CurrencyIcon = &AddImage(frame.Window, {{}, {230, 230}, "CurrencyIcon"}, "coins");
    MakeFloat(view.CurrencyIcon->Object());
    AddTwinkles(frame.Window, {{}, {250, 240}});

    view.CurrencyAmount =
        &AddValue(frame.Card, {{0, -132}, {320, 84}, "CurrencyAmount"}, TextStyles::OUTLINED.Sized(66))
             .Between("+");
    view.CurrencyName = &AddLabel(frame.Card, {{0, -205}, {320, 52}}, TextStyles::FIGURE.Sized(38));
}

}  // namespace

GameObject& BuildTurningCard(CardView& view) {
    GameObject& root = view.Object().Sized(PACKAGE_CARD_SIZE);
    // Stays hidden until the tap, when the view switches it on together with the turn.
    view.OpenCardEffets = &AddObject(root).Hidden();
    AddImage(*view.OpenCardEffets, {{}, {680, 820}}, "glow", Palette::COIN.WithAlpha(0.55F))
        .KeepsProportions = false;
    GameObject& ring = AddImage(*view.OpenCardEffets, {{}, {420, 420}}, "ring").Object();
    AddSparkleBurst(*view.OpenCardEffets, {{}, PACKAGE_CARD_SIZE}, true);

    GameObject& body = AddObject(root, {{}, PACKAGE_CARD_SIZE});
    Image& back = AddImage(body, {{}, PACKAGE_CARD_SIZE, "CardBack"}, "card_back");
    back.KeepsProportions = false;
    view.ContentGO = &AddObject(body, {{}, PACKAGE_CARD_SIZE, "CardFront"}).Hidden();
    view.Control = &root.Add<Button>();
    view.Motion = &root.Add<Animator>();
    // Comes after `Motion` is set, because the animations are added through that pointer.
    addTurn(view, body, back.Object(), ring);
    return *view.ContentGO;
}

void RegisterCardTemplates(Templates& templates) {
    templates.Register("CurrencyCard", buildCurrencyCard);
}
