/*
 * Chooses one touch at a time from the state of the model and the view. The first run, a playing
 * ad, the tutorial's hand, the front popup, the shop, edit mode and the room are tried in that
 * order, and the first that applies decides the move. A move that touches nothing still lets time
 * pass, so a loop of moves keeps the game running.
 */
#include "playtest/autoplay/autoplayer.h"

#include "core/model/game_model.h"
#include "core/utility.h"
#include "engine/scene/game_object.h"
#include "playtest/autoplay/appraisal.h"
#include "playtest/driver.h"
#include "shell/main_view/game_view.h"
#include "shell/popups/pop_up_container_view.h"
#include "shell/popups/pop_up_view.h"
#include "shell/tutorial/tutorial_hand_view.h"
#include "shell/tutorial/tutorial_rules.h"

namespace {

// The hand takes a moment to find its next target.
constexpr double PATIENCE_WITH_HAND = 0.7;

// Keeps the last match, so of several active popups the one latest in child order is answered.
// Null when none is active.
const GameObject* FrontPopup(const GameView& view) {
    const GameObject* front = nullptr;
    for (const auto& popup : view.PopUpContainerView->Object().GetChildren()) {
        if (popup->IsActive() && popup->Get<PopUpView>()) front = popup.get();
    }
    return front;
}

}  // namespace

Autoplayer::Autoplayer(Driver& game)
    : _game(game), _model(game.Model()), _view(GameView::View()), _finger(game) {}

// A purchase or a sign-in that was under way when it took over is cancelled.
void Autoplayer::Move() {
    if (!act() && !_finger.Tap("Cancel")) _finger.Rest();
}

Appraisal Autoplayer::Appraise() const {
    return {_model, Utility::IsNetworkReachable()};
}

bool Autoplayer::act() {
    if (_model.IsFirstRun) return _finger.Tap("StartDialog/Submit");
    if (_model.IsVideoAdsPlaying) return false;
    if (isHandExpected()) {
        if (followHand()) return true;
        // A missing hand holds up play only until 0.7 seconds after the last lift. Resting does
        // not restart that clock, so repeated idle moves get past this line.
        if (_finger.SecondsAtRest() < PATIENCE_WITH_HAND) return false;
    }
    if (const GameObject* popup = FrontPopup(_view)) return answerPopup(popup->Name);
    if (_model.IsShopActive) return shop();
    if (_model.IsEditModeActive) return buyUnits();
    return playInRoom();
}

bool Autoplayer::isHandExpected() const {
    if (_model.IsTutorialPassed || _model.IsShortTermBonusActive || TutorialRules::IsStepOutOfReach(_model))
        return false;
    const TutorialSettingsData* row = TutorialRules::CurrentRow(_model);
    return row && !row->PointedObjectName.empty();
}

bool Autoplayer::followHand() {
    const auto hand = _game.Find("TutorialHand");
    const GameObject* target = hand ? hand->Object->Get<TutorialHandView>()->PointObject() : nullptr;
    // False sends act() on to the patience check, as it does when collect() finds no pet within
    // reach.
    if (!target) return false;

    // A hand on the first pet asks for coins, and the other pets have some too.
    if (target->Name == "Slot_0" && _model.Slots[0].Active) return collect();
    _finger.Tap(hand->Area.Centre());
    return true;
}

double Autoplayer::now() const {
    return _game.Engine().Time();
}
