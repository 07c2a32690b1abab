/*
 * Keeps the counter in step with the game model. While it is displayed, each update first copies
 * the model's state into the widgets and then lets shine() work on the buttons as refresh() has
 * just left them.
 */
#include "features/bonuses/long_term/long_term_bonus_counter_view.h"

#include <utility>

#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "services/ads/ad_plugins_manager.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"
#include "shell/widgets/value_text.h"

// Unlike the side buttons, it stays through the candy rain, which leaves the jukebox's corner free.
bool LongTermBonusCounterView::isWanted() const {
    const GameModel& model = Model();
    const bool isFree = !(model.IsPopupDisplayed || model.IsShopActive || model.IsEditModeActive ||
                          model.IsResetSlotsModeActive);
    // There must also be something to show: a running bonus, a tutorial that is not over, or an ad
    // ready to be watched.
    return model.CurrentTutorialStep >= TutorialSteps::ShopSoft_SoftItem && isFree &&
           (model.IslongTermBonusActive || !model.IsTutorialPassed ||
            AdPluginsManager::Instance().IsRewardedReady());
}

void LongTermBonusCounterView::OnUpdate(float deltaTime) {
    SlidingView::OnUpdate(deltaTime);
    if (!IsDisplayed()) return;
    refresh();
    shine(deltaTime);
}

void LongTermBonusCounterView::refresh() {
    const GameModel& model = Model();
    const bool hasJukebox = View().JukeboxGO->IsActive();
    PlaceholderGO->SetActive(!hasJukebox);
    StartLTB->Object().Position.Y = hasJukebox ? RaisedStartY : 0;
    StartLTB->Object().SetActive(!model.IslongTermBonusActive);
    RunningGO->SetActive(model.IslongTermBonusActive);

    const float boost = model.AdditionalLongTermBoostMultiplier;
    // The caption is refilled only when the boost changes, unlike the figures below, which are set
    // on each update.
    if (std::exchange(_shownBoost, boost) != boost) StartText->Refresh();
    TimeRemain->SetTime(model.LongTermBonusDuration);
    BonusMultiplier->SetDecimal(model.LongTermBonusMultiplier * boost);

    const bool isTaught =
        !model.IsTutorialPassed && model.CurrentTutorialStep == TutorialSteps::LongTimeBonus;
    // The tutorial step that teaches the bonus needs no ad.
    const bool canPress = isTaught || AdPluginsManager::Instance().IsRewardedReady();
    StartLTB->SetInteractable(canPress);
    ExtendLTB->SetInteractable(canPress);
}

void LongTermBonusCounterView::shine(float deltaTime) {
    constexpr float MAX_SHINE_DELAY = 20;
    _shineDelay += deltaTime;
    if (_shineDelay < MAX_SHINE_DELAY) return;
    // Reset even if neither button can shine, so the next chance comes 20 s later.
    _shineDelay = 0;
    for (const Button* button : {StartLTB, ExtendLTB}) {
        if (button->IsEnabled() && button->IsInteractable())
            button->Object().Get<Animator>()->Play("shine_single");
    }
}
