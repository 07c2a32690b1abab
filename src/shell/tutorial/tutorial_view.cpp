/*
 * Drives the tutorial frame by frame. OnUpdate catches up with a changed step, shows or hides the
 * banner, looks for the hand's target and then tests whether the step is done or needs a detour. A
 * finished step is broadcast and then followed by Refresh, either at once or after a celebration.
 * During the celebration IsExitAnimPlaying holds back the hand and the test, so a step cannot be
 * completed twice.
 */
#include "shell/tutorial/tutorial_view.h"

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"
#include "shell/audio/audio_manager.h"
#include "shell/localization/text_localization.h"
#include "shell/main_view/game_view.h"
#include "shell/tutorial/hand_target.h"
#include "shell/tutorial/tutorial_hand_view.h"
#include "shell/tutorial/tutorial_rules.h"
#include "shop/screen/shop_view.h"

namespace {

constexpr float HAND_ENTRY_DELAY = 0.35F;
constexpr float HAND_SEARCH_INTERVAL = 0.1F;
constexpr double COMPLETE_ANIMATION_TIME = 2;

// On a first run the banner stays away altogether, apart from the case below.
bool hasRoomForBanner(const GameModel& model) {
    // The one step that has its say over the shop.
    if (model.CurrentTutorialStep == TutorialSteps::ShopReset_ResetTab && model.IsShopActive)
        return GameView::View().ShopView->IsEnabled();
    return !(model.IsPopupDisplayed || model.IsShopActive || model.IsShortTermBonusActive ||
             model.IsResetSlotsModeActive || model.IsGachaActive || model.IsFirstRun);
}

}  // namespace

void TutorialView::OnEnable() {
    // Were the flag still set from a celebration that was cut short, OnUpdate would stop ahead of
    // the hand and the test, and the tutorial would stand still.
    IsExitAnimPlaying = false;
    Refresh();
}

void TutorialView::OnUpdate(float deltaTime) {
    GameModel& model = Model();
    if (model.IsTutorialPassed) return finish();
    // Reset_ResetBtn is never done by itself; the appearance of the prestige popup is what moves
    // it on.
    if (model.CurrentTutorialStep == TutorialSteps::Reset_ResetBtn && model.IsResetAdsPopupDisplayed)
        model.CurrentTutorialStep = TutorialSteps::Reset_ResetPopup;

    // A save from the cloud changes the step too.
    if (model.CurrentTutorialStep != _shownStep && !IsExitAnimPlaying) Refresh();
    updateBanner(deltaTime);
    if (IsExitAnimPlaying) return;

    setHandPointerPosition(deltaTime);
    // With the banner hidden and the shop closed, as under a popup, the step waits, even if its
    // condition already holds.
    if (ChallengeGO->IsActive() || model.IsShopActive) testStep();
}

void TutorialView::finish() {
    Model().TutorialTimeRewindCompleted = true;
    RemoveHandPointer();
    ChallengeGO->SetActive(false);
    Object().SetActive(false);
}

void TutorialView::Refresh() {
    _shownStep = Model().CurrentTutorialStep;
    // A step without a row leaves the old words in place.
    if (const TutorialSettingsData* row = TutorialRules::CurrentRow(Model()))
        ChallengeText->SetKey(row->Description);
    if (ChallengeGO->IsActive()) ChallengeMotion->Play("ChalengeStart");
    RemoveHandPointer();
}

void TutorialView::RemoveHandPointer() {
    Hand->Hide();
    _handDelay = HAND_ENTRY_DELAY;
}

// A banner that was taken away while it said "done" does not come back with the old words.
void TutorialView::updateBanner(float deltaTime) {
    const bool isWanted = hasRoomForBanner(Model()) && !TutorialRules::IsStepOutOfReach(Model());
    // The delay of one second runs only while the banner is wanted, and only once in the life of
    // this view.
    if (isWanted && _firstShowDelay > 0) _firstShowDelay -= deltaTime;
    // During the celebration the banner is left alone unless its room is taken, and then it is
    // hidden.
    if (!IsExitAnimPlaying || !hasRoomForBanner(Model()))
        ChallengeGO->SetActive(isWanted && _firstShowDelay <= 0);
}

void TutorialView::setHandPointerPosition(float deltaTime) {
    _handDelay -= deltaTime;
    if (_handDelay > 0) return;
    // The search walks through objects and tests hits, so it runs about ten times a second instead
    // of on each frame.
    _handDelay = HAND_SEARCH_INTERVAL;

    const TutorialSettingsData* row = TutorialRules::CurrentRow(Model());
    GameObject* target =
        row ? FindHandTarget(HandTargetName(Model(), *row, View().ShopView->CurrentTab)) : nullptr;
    // Pointing again at the same target changes nothing, so repeated searches do not disturb the
    // hand's motion.
    target ? Hand->PointAt(*target, *row) : Hand->Hide();
}

void TutorialView::testStep() {
    // Done goes before detour, since leaving the shop after a purchase satisfies both.
    if (TutorialRules::IsStepDone(Model(), View().ShopView->CurrentTab)) return completeTutorialStep();
    if (const auto step = TutorialRules::Detour(Model())) takeDetour(*step);
}

void TutorialView::takeDetour(TutorialSteps step) {
    GameModel& model = Model();
    // Left set, this flag would complete ShopReset_ResetTab the moment the player is back in the
    // shop, before the tab is opened. The gacha's flag below would likewise complete its own step
    // at once.
    if (step == TutorialSteps::ShopReset_ShopBtn) model.IsResetCurrencyShopFirstOpened = false;
    if (step == TutorialSteps::Gacha_GachaBtn) model.IsGachaShopFirstOpened = false;

    // Whoever took the gift and quit with the shop still open would never get the free crystals otherwise.
    if (step == TutorialSteps::GetUnit5 && !model.IsFreeCrystalsFirstActivated)
        Broadcast(GameEvents::SHOW_FREE_CRYSTALS_BUTTON);
    model.CurrentTutorialStep = step;
    Refresh();
}

void TutorialView::completeTutorialStep() {
    // The step and its row are read before the broadcast, because its handler moves the model on
    // and both would then belong to the next step.
    const TutorialSteps step = Model().CurrentTutorialStep;
    const TutorialSettingsData* row = TutorialRules::CurrentRow(Model());
    const bool celebrates = row && row->ShowCompleteAnimation;
    RemoveHandPointer();
    if (step == TutorialSteps::ShopTimeSkip_TimeSkip) Broadcast(GameEvents::SHOW_FREE_CRYSTALS_BUTTON);
    Broadcast(GameEvents::COMPLETE_TUTORIAL_STEP, static_cast<int>(step));
    if (celebrates) {
        StartRoutine(playCompleteAnimation());
    } else {
        Refresh();
    }
}

Routine TutorialView::playCompleteAnimation() {
    IsExitAnimPlaying = true;
    if (ChallengeGO->IsActive()) ChallengeMotion->Play("ChalengeExit");
    PlaySoundEffect(Sounds::TUTORIAL_STEP);
    co_await Seconds(COMPLETE_ANIMATION_TIME);
    // Cleared before Refresh, so that the next frame can look for the hand's target and test the
    // new step.
    IsExitAnimPlaying = false;
    Refresh();
}
