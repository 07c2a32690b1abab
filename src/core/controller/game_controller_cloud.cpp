#include "core/config/game_config.h"
#include "core/controller/game_controller.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "shell/main_view/game_view.h"

namespace {

// A save knows nothing of these, so loading one would leave them as they are.
void endWhatIsUnderWay(TransientState& state) {
    state.IsInitialized = false;
    state.NumActiveSlots = 0;  // or the next frame would make it the new game's record
    state.IsShopActive = state.IsEditModeActive = false;
    state.IsResetCurrencyShopFirstOpened = state.IsLTBPopUpFirstOpened = state.IsSTBPopUpFirstOpened = false;

    state.IsResetSlotsModeActive = state.AreAllSlotsReset = state.IsResetReady = false;
    state.ResetCurrencyAdsIncomeMultiplier = 1;

    state.IsShortTermBonusActive = state.IsLongTermBoostExtended = state.IsDailyDoubleVideoWatched = false;
    state.HotOfferAnimalId = state.DailyRewardOfferAnimalId = -1;
    state.IsPetCardGuarantied = false;
}

}  // namespace

void GameController::listenForCloud() {
    Listen(GameEvents::LOGOUT_FACEBOOK, [] { Model().CloudGameState.reset(); });
    Listen(GameEvents::LOAD_FROM_CLOUD, &GameController::onLoadFromCloud);
}

void GameController::onLoadFromCloud() {
    const GameState* copy = Model().CloudGameState.get();
    if (!copy) return View().ShowSWWMessage();
    if (copy->SaveVersion > GameConfig::SAVE_VERSION)
        return View().ShowSWWMessage("16.2.1_Something_Went_Wrong.Text.GameVersionCloud");

    abandonGame();
    Model().LoadBalance();

    // There is no preloader this time to hide the old animals until the start routine gets to them.
    View().InitSlots();
    View().ShowUI();
    Broadcast(GameEvents::SAVE_GAME);
}

// The popups go first: what they pay or end as they close still belongs to the old game.
void GameController::abandonGame() {
    View().CloseEveryPopup();
    Broadcast(GameEvents::GAME_ABANDONED);
    StopAllRoutines();
    _isShortTermBonusEnding = false;
    endWhatIsUnderWay(Model());
    View().ClearScreen();
}
