/*
 * Rewrites the tag each frame from the model's permanent multiplier: at 1.5 with a `Boost` of 0.5
 * it reads 1.5 and 2, and at 1 it is hidden.
 */
#include "shop/items/money_boost_all_icon_view.h"

#include "core/model/game_model.h"
#include "engine/scene/game_object.h"
#include "shell/widgets/value_text.h"

void MoneyBoostAllIconView::OnUpdate(float /*deltaTime*/) {
    const float multiplier = Model().PermanentBonusMultiplier;
    TagGO->SetActive(multiplier > 1);
    PrevValue->SetDecimal(multiplier);
    NextValue->SetDecimal(multiplier + Boost);
}
