#include "core/events/notices.h"
#include "core/model/game_model.h"
#include "engine/motion/animator.h"
#include "engine/scene/game_object.h"
#include "engine/widgets/button.h"
#include "features/prestige/car_view.h"
#include "shell/audio/audio_manager.h"
#include "shell/main_view/game_view.h"

void GameView::PlayCarAnimation() {
    if (Car->Object().IsActive()) return;
    Car->Arrive();
    PlaySoundEffect(Sounds::LIMO_ARRIVE);
}

void GameView::SwitchToResetMode() {
    ShopButton->Object().Get<Animator>()->Play("ExitShopBtn");
}

// The side buttons leave by themselves once the model says that the prestige has begun.
void GameView::ShowStartResetAnimations() {
    ShowUI();
    Model().IsUIActive = false;
    HidePlayerLevel();
    HideDashboard();
    CandyRainGO->SetActive(false);
    ResetModeHintGO->SetActive(true);
    PlayCarAnimation();
    StartRoutine(beginDeparture());
}

// The pause keeps the tap that began the prestige from sending an animal away.
Routine GameView::beginDeparture() {
    JukeboxGO->SetActive(false);
    Notify(Notices::START_RESET_SLOTS);
    co_await Seconds(1);
    Model().IsResetReady = true;
}

void GameView::HideResetAnimations() {
    StartRoutine(endDeparture());
}

Routine GameView::endDeparture() {
    Car->Depart();
    PlaySoundEffect(Sounds::LIMO_DEPARTURE);
    co_await Seconds(CarView::DEPARTURE_SECONDS);
    ResetModeHintGO->SetActive(false);
    Car->Object().SetActive(false);

    // Only this popup's opening starts the new run, and it can be called off in the frame it takes to build.
    while (Model().IsResetSlotsModeActive) {
        ShowResetBonusPopup();
        co_await NextFrame();
    }
}

void GameView::PlayTimeRewindAnimation() {
    TimeRewindIndicator->Object().SetActive(true);
    TimeRewindIndicator->Play("Idle 1");
    PlaySoundEffect(Sounds::ADD_TIME);
}
