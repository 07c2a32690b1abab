#include "core/controller/game_controller.h"

#include <algorithm>
#include <cstdint>

#include "core/economy/slot_controller.h"
#include "core/events/game_events.h"
#include "core/model/game_model.h"
#include "engine/scene/game_object.h"

void GameController::OnStart() {
    SlotController = Object().Get<::SlotController>();
    Model().IsShopActive = false;

    listenForStartup();
    listenForSaving();
}

void GameController::OnUpdate(float deltaTime) {
    GameModel& model = Model();
    model.TotalTimePlayed += deltaTime;
    model.NumMaxActiveSlots = std::max(model.NumMaxActiveSlots, model.NumActiveSlots);

    // One level in a frame, however large the gain.
    if (model.PlayerXP() > model.GetLevelXP(std::uint64_t{model.PlayerLevel} + 1))
        Broadcast(GameEvents::LEVEL_UP);

    updateTimers(deltaTime);
}
