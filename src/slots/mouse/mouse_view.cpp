#include "slots/mouse/mouse_view.h"

#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "engine/chance.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/camera.h"
#include "services/ads/ad_plugins_manager.h"

MouseView::MouseView()
    : Mouse{.Caught = GameEvents::MOUSE_CLICKED,
            .MinTime = MouseModel::MinTime,
            .MaxTime = MouseModel::MaxTime,
            .SlotsNeeded = 2,
            .NeedsAd = false},
      QuickMouse{.Caught = GameEvents::QUICK_MOUSE_CLICKED,
                 .MinTime = MouseModel::QuickMinTime,
                 .MaxTime = MouseModel::QuickMaxTime,
                 .SlotsNeeded = 3,
                 .NeedsAd = true} {}

void MouseView::OnStart() {
    stop(Mouse);
    stop(QuickMouse);
}

void MouseView::OnUpdate(float deltaTime) {
    update(Mouse, deltaTime);
    update(QuickMouse, deltaTime);
}

void MouseView::update(Critter& critter, float deltaTime) const {
    critter.TimeLeft -= deltaTime;
    if (Model().IsResetSlotsModeActive || Model().IsShortTermBonusActive) return stop(critter);

    if (!critter.Body->Object().IsActive()) {
        if (mayStart(critter)) start(critter);
    } else if (critter.Motion->NormalizedTime() > 1) {
        stop(critter);
    } else if (Input::Get().PrimaryHeld() && !isRoomCovered() && critter.Body->IsUnderPointer()) {
        onCaught(critter);
    }
}

void MouseView::onCaught(Critter& critter) const {
    PuffParticles->Object().SetScreenPosition(critter.Body->Object().ScreenPosition());
    Broadcast(critter.Caught);
    stop(critter);
    PuffParticles->Play();
}

bool MouseView::mayStart(const Critter& critter) {
    const GameModel& model = Model();
    if (critter.TimeLeft > 0 || model.NumMaxActiveSlots < critter.SlotsNeeded) return false;
    if (model.IsEditModeActive || isRoomCovered()) return false;
    return !critter.NeedsAd || AdPluginsManager::Instance().IsRewardedReady();
}

bool MouseView::isRoomCovered() {
    const GameModel& model = Model();
    return model.IsPopupDisplayed || model.IsShopActive || model.IsGachaActive;
}

void MouseView::start(Critter& critter) {
    critter.Body->Object().SetActive(true);
    critter.Motion->Play(critter.Runs[RandomInt(0, static_cast<int>(critter.Runs.size()))]);
}

void MouseView::stop(Critter& critter) {
    critter.Body->Object().SetActive(false);
    critter.TimeLeft = RandomFloat(critter.MinTime, critter.MaxTime);
}
