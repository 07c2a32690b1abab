/*
 * Takes the bonuses from the model once, each time the popup is asked for, so the list stays as it
 * was while the popup is open.
 */
#include "slots/income/idle_income_hint_popup_view.h"

#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "shell/main_view/game_view.h"
#include "shell/widgets/value_text.h"

namespace {

void listBonus(ValueText& figure, bool isInForce, float multiplier) {
    figure.SetDecimal(multiplier);
    // The figure's parent is hidden, not just the figure, so that the whole line goes with it.
    figure.Object().Parent()->SetActive(isInForce);
}

}  // namespace

void IdleIncomeHintPopupView::ShowMessage() {
    listBonuses();
    if (!Model().IsGachaActive) View().RemoveAllPopups();
    show();
}

void IdleIncomeHintPopupView::listBonuses() const {
    const GameModel& model = Model();
    const HotOfferData& idle = model.HotOffers.at(static_cast<int>(HotOffers::hot_offer_idle));
    const HotOfferData& club = model.HotOffers.at(static_cast<int>(HotOffers::hot_offer_subscription));
    // Two factors shown as one: 2 and 1.5 read as 3.
    listBonus(*LongTermBoost, model.IslongTermBonusActive,
              model.LongTermBonusMultiplier * model.AdditionalLongTermBoostMultiplier);
    listBonus(*IdleIncomeBonusMultiplier, idle.IsUsed, idle.IdleMultiplier);
    listBonus(*SubscriptionMultiplier, model.IsSubscriptionActive, club.IdleMultiplier);
    BonusesGO->SetActive(model.IslongTermBonusActive || idle.IsUsed || model.IsSubscriptionActive);
}
