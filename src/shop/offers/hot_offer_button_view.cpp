/*
 * Each frame asks the model whether the gift box is wanted, and activates it or sends it off. The
 * same test guards a press, so a box that is already leaving opens nothing.
 */
#include "shop/offers/hot_offer_button_view.h"

#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"
#include "shell/main_view/game_view.h"

namespace {

bool isOfferButtonWanted(const GameModel& model) {
    return model.CurrentHotOffer != -1 && model.IsScreenFree() && !model.IsHotOfferProcessing &&
           !model.IsGachaActive;
}

}  // namespace

void HotOfferButtonView::OnPressed() const {
    if (isOfferButtonWanted(Model())) View().OnHotOfferPressed();
}

void HotOfferButtonView::OnUpdate(float /*deltaTime*/) {
    GameObject& button = Motion->Object();
    if (isOfferButtonWanted(Model())) return button.SetActive(true);
    // Played only once per departure: restarting it every frame would keep it from reaching its
    // end, where the button is deactivated.
    if (button.IsActive() && !Motion->IsIn(EXIT_ANIMATION)) Motion->Play(EXIT_ANIMATION);
}
