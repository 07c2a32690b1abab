/*
 * Starts the game's controller and drives it frame by frame. The start registers the listeners of
 * each topic, and from then on most work comes in through events, while the update handles what
 * depends on time: the prestige, the level check, the timers and the back key.
 */
#include "core/controller/game_controller.h"

#include <algorithm>
#include <cstdint>

#include "core/economy/slot_controller.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "shell/main_view/game_view.h"

void GameController::OnStart() {
    // Must come before the listeners, since `listenForNavigation` subscribes through this pointer.
    SlotController = Object().Get<::SlotController>();
    Model().IsShopActive = false;

    listenForStartup();
    listenForCloud();
    listenForSaving();
    listenForLevels();
    listenForShop();
    listenForFreeCrystals();
    listenForPrestige();
    listenForMice();
    listenForAds();
    listenForBonuses();
    listenForGrants();
    listenForPurchases();
    listenForNavigation();
}

void GameController::OnUpdate(float deltaTime) {
    GameModel& model = Model();
    model.TotalTimePlayed += deltaTime;
    if (model.IsResetSlotsModeActive) updateResetState();
    // Keeps the highest count seen, so slots that close again do not lower it.
    model.NumMaxActiveSlots = std::max(model.NumMaxActiveSlots, model.NumActiveSlots);

    // One level in a frame, however large the gain.
    if (model.PlayerXP() > model.GetLevelXP(std::uint64_t{model.PlayerLevel} + 1))
        Broadcast(GameEvents::LEVEL_UP);

    updateTimers(deltaTime);
    offerExitOnBack();
}

// A popup or the shop that has just closed on this key has claimed it.
void GameController::offerExitOnBack() {
    const GameModel& model = Model();
    if (!Input::Get().IsBackUnclaimed()) return;
    // A prestige, the shop, a popup or the gacha each keeps the exit prompt away.
    if (model.IsResetSlotsModeActive || model.IsShopActive || model.IsPopupDisplayed || model.IsGachaActive)
        return;
    View().ShowExitPopup();
}
