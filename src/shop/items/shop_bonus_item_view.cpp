/*
 * Polls the model every frame to enable the card and rewrite its texts from the public fields, so
 * a change to those fields shows at the next update. A press only destroys the card and charges
 * nothing.
 */
#include "shop/items/shop_bonus_item_view.h"

#include "core/model/game_model.h"
#include "core/numbers/decimal.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "shell/widgets/value_text.h"

void ShopBonusItemView::OnStart() {
    Body->OnClick.Add(*this, [this] { Object().Destroy(); });
}

void ShopBonusItemView::OnUpdate(float /*deltaTime*/) {
    const GameModel& model = Model();
    // A balance equal to the price is enough.
    Body->SetInteractable(model.SoftCurrency() >= BigSoftCost && model.HardValue() >= HardCost &&
                          model.ResetValue() >= ResetCost);
    DescriptionText->SetText(Description);
    SoftCostText->SetAmount(BigSoftCost);
    HardCostText->SetText(Decimal::General(HardCost));
    ResetCostText->SetText(Decimal::General(ResetCost));
}
