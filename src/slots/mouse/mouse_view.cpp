/*
 * Runs each mouse through a cycle of waiting, running and being caught or getting away. update
 * drives the cycle: a hidden critter counts down until mayStart lets it go, and a running one
 * records its place and is tested against the press. Whatever ends a run goes through stop, which
 * hides the body and draws the next wait.
 */
#include "slots/mouse/mouse_view.h"

#include <algorithm>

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

void MouseView::Trail::Add(Sighting sighting) {
    // A ring of 64: Next wraps from 63 to 0, and Count stays at 64 once the ring is full.
    Sightings[Next] = sighting;
    Next = (Next + 1) % Sightings.size();
    Count = std::min(Count + 1, Sightings.size());
}

void MouseView::OnStart() {
    // Hides the mouse and draws its first wait, so that none sets off at once.
    stop(Mouse);
    stop(QuickMouse);
}

void MouseView::OnUpdate(float deltaTime) {
    _clock += deltaTime;
    update(Mouse, deltaTime);
    update(QuickMouse, deltaTime);
}

// The places on the trail were measured on the old screen.
void MouseView::OnScreenResized() {
    Mouse.Trail.Clear();
    QuickMouse.Trail.Clear();
}

void MouseView::update(Critter& critter, float deltaTime) const {
    critter.TimeLeft -= deltaTime;
    // stop is called on each update of these modes and draws a new wait each time, so a full wait
    // follows when the mode ends.
    if (Model().IsResetSlotsModeActive || Model().IsShortTermBonusActive) return stop(critter);

    if (!critter.Body->Object().IsActive()) {
        if (mayStart(critter)) start(critter);
    } else if (critter.Motion->NormalizedTime() > 1) {
        stop(critter);
    } else {
        // Its motion has not moved it yet in this frame, so this is where the player sees it.
        critter.Trail.Add({_clock, critter.Body->Object().ScreenPosition()});
        // A popup or an open shop blocks the catch but does not end the run.
        if (Input::Get().PrimaryHeld() && !isRoomCovered() && isUnderPress(critter)) onCaught(critter);
    }
}

// Whether the press is on the mouse, now or where it was drawn within the grace, and on nothing in front of
// it there. The body is put back in each of those places for the camera to look.
bool MouseView::isUnderPress(const Critter& critter) const {
    if (critter.Body->IsUnderPointer()) return true;
    GameObject& body = critter.Body->Object();
    const Vec2 position = body.Position;
    const Trail& trail = critter.Trail;
    bool isUnder = false;
    for (std::size_t i = 0; i < trail.Count && !isUnder; ++i) {
        const Sighting& seen = trail.Sightings[i];
        // Skipped rather than ending the loop, since a full ring is not in order of time from
        // index 0. At clock 10, a sighting from 9.8 counts and one from 9.6 does not.
        if (_clock - seen.Time > GRACE_SECONDS) continue;
        // The pose's offset is taken off because Position does not include it.
        body.Position = body.PositionFor(seen.Place) - body.Pose.Offset;
        isUnder = critter.Body->IsUnderPointer();
        // Restored after each look, so the test leaves the run undisturbed.
        body.Position = position;
    }
    return isUnder;
}

void MouseView::onCaught(Critter& critter) const {
    // Placed before stop hides the body.
    PuffParticles->Object().SetScreenPosition(critter.Body->Object().ScreenPosition());
    Broadcast(critter.Caught);
    stop(critter);
    PuffParticles->Play();
}

bool MouseView::mayStart(const Critter& critter) {
    const GameModel& model = Model();
    // TimeLeft goes on falling below zero while something else holds the mouse back, so it starts
    // as soon as that clears.
    if (critter.TimeLeft > 0 || model.NumMaxActiveSlots < critter.SlotsNeeded) return false;
    if (model.IsEditModeActive || isRoomCovered()) return false;
    return !critter.NeedsAd || AdPluginsManager::Instance().IsRewardedReady();
}

bool MouseView::isRoomCovered() {
    const GameModel& model = Model();
    return model.IsPopupDisplayed || model.IsShopActive || model.IsGachaActive;
}

void MouseView::start(Critter& critter) {
    critter.Trail.Clear();
    critter.Body->Object().SetActive(true);
    critter.Motion->Play(critter.Runs[RandomInt(0, static_cast<int>(critter.Runs.size()))]);
}

void MouseView::stop(Critter& critter) {
    // Without this, a press could hit places from a run that is over.
    critter.Trail.Clear();
    critter.Body->Object().SetActive(false);
    critter.TimeLeft = RandomFloat(critter.MinTime, critter.MaxTime);
}
