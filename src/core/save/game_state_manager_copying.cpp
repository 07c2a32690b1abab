#include <cmath>

#include "core/config/game_config.h"
#include "core/model/game_model.h"
#include "core/save/game_state.h"
#include "core/save/game_state_manager.h"
#include "core/save/game_state_repair.h"
#include "core/save/shared_fields.h"
#include "engine/engine.h"
#include "platform/system/device.h"

namespace {

// Free crystals begin once more slots than this have been active.
constexpr int SLOTS_BEFORE_FREE_CRYSTALS = 4;

constexpr auto TO_RECORD = []<class T>(T& stored, const T& live) { stored = live; };
constexpr auto TO_MODEL = []<class T>(const T& stored, T& live) { live = stored; };

// The record keeps single precision. Rounded up, this device's own copy could claim more play than the device
// has, and no longer pass for its own.
float recordedTime(double seconds) {
    const auto nearest = static_cast<float>(seconds);
    return nearest > seconds ? std::nextafter(nearest, 0.0F) : nearest;
}

// A short-term bonus does not outlast the game, so the record is what its end would leave.
void recordSlots(GameState& state, const GameModel& model) {
    for (const SlotModel& slot : model.Slots) {
        SlotState& stored = state.Slots.emplace_back();
        PairSlotFields(stored, slot, TO_RECORD);
        stored.SoftValue = slot.SoftValueWithoutSTB();
    }
}

void recordAnimals(GameState& state, const GameModel& model) {
    for (const AnimalsSettingsData& animal : model.AnimalsSettings) {
        AnimalState& stored = state.Animals.emplace_back();
        PairAnimalFields(stored, animal, TO_RECORD);
        stored.IsDiscovered = animal.IsDiscovered(model.GachaBonusSettings);
    }
}

// The package has already left the stock, so a game that ends now must not lose what it held.
void recordUnpaidCard(GameState& state, const PackageCard& card) {
    if (card.IsAnimal()) ++state.Animals.at(card.AnimalId).NumCards;
    if (card.RewardType == LotteryRewardTypes::ADD_TO_GEMS)
        state.HardValue += std::round(card.Amount.ToDouble());
    if (card.RewardType == LotteryRewardTypes::MULTIPLY_LOVE) state.ResetValue += card.Amount;
    if (card.RewardType == LotteryRewardTypes::MULTIPLY_COINS) {
        state.SoftValue += card.Amount;
        state.SoftValueOverall += card.Amount;
    }
}

void recordOrigin(GameState& state, const GameModel& model) {
    state.BuildNum = GameConfig::BUILD_NUMBER;
    state.SaveVersion = GameConfig::SAVE_VERSION;
    state.DeviceID = Engine::Get().Host().Device.Identifier();
    state.FacebookUserId = model.FacebookUserId;
    state.FacebookUserName = model.FacebookUserName;
    state.FacebookUserEmail = model.FacebookUserEmail;
}

void applySlots(const GameState& state, GameModel& model) {
    for (std::size_t i = 0; i < state.Slots.size(); ++i)
        PairSlotFields(state.Slots[i], model.Slots[i], TO_MODEL);
}

// Whether an animal has been placed is worked out first for the sake of those that the save does not list.
void applyAnimals(const GameState& state, std::vector<AnimalsSettingsData>& animals) {
    for (AnimalsSettingsData& animal : animals) {
        if (animal.IsDefault() && animal.SlotId < state.MostSlotsUnlocked) animal.IsActivated = true;
    }
    for (const SlotState& slot : state.Slots) {
        if (slot.IsActive) animals[slot.AnimalId].IsActivated = true;
    }
    for (std::size_t i = 0; i < state.Animals.size(); ++i)
        PairAnimalFields(state.Animals[i], animals[i], TO_MODEL);
}

void applyAmounts(const GameState& state, GameModel& model) {
    model.SetSoftCurrency(state.SoftValue);
    model.SetHardValue(state.HardValue);
    model.SetResetValue(state.ResetValue);
    model.SetPlayerXP(state.PlayerXP);
}

}  // namespace

GameState GameStateManager::GetGameState(GameModel& model) {
    model.StampTime();

    GameState state;
    recordOrigin(state, model);
    PairGameFields(state, model, TO_RECORD);
    state.TotalTimePlayed = recordedTime(model.TotalTimePlayed);
    state.CurrentTutorilStep = static_cast<std::int32_t>(model.CurrentTutorialStep);
    state.SoftValue = model.SoftCurrency();
    state.HardValue = model.HardValue();
    state.ResetValue = model.ResetValue();
    state.PlayerXP = model.PlayerXP();
    state.DailyTasks = model.DailyTasks;
    recordSlots(state, model);
    recordAnimals(state, model);
    for (const PackageCard& card : model.PackageCards) {
        if (!card.IsPaid) recordUnpaidCard(state, card);
    }
    return state;
}

void GameStateManager::setValues(GameModel& model, GameState state) {
    UpgradeGameState(state);
    RepairGameState(state, model);

    model.SaveVersion = state.SaveVersion;
    PairGameFields(state, model, TO_MODEL);
    model.TotalTimePlayed = state.TotalTimePlayed;
    model.CurrentTutorialStep = static_cast<TutorialSteps>(state.CurrentTutorilStep);
    if (state.SaveVersion >= FIRST_VERSION_WITH_TASKS) model.DailyTasks = state.DailyTasks;
    if (model.NumMaxActiveSlots > SLOTS_BEFORE_FREE_CRYSTALS && !model.IsFreeCrystalsFirstActivated) {
        model.IsFreeCrystalsFirstActivated = true;
        model.IsFreeCrystalsActive = true;
    }
    applySlots(state, model);
    applyAnimals(state, model.AnimalsSettings);
    applyAmounts(state, model);
}
