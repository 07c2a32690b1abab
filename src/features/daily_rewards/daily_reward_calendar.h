#pragma once

#include "core/events/daily_reward_bonus.h"
#include "core/model/daily_rewards_animals.h"

class GameModel;

namespace DailyRewardsConfig {
inline constexpr int REWARDS_TOTAL_NUMBER = DailyRewardsAnimals::CELLS;
inline constexpr int REWARDS_PER_WEEK = 6;
}  // namespace DailyRewardsConfig

// What a cell of the calendar pays as things stand. The first call chooses the cell's animal and notes it in
// the model; the animal of the paid offer is chosen anew at every call.
DailyRewardBonus ResolveDailyReward(GameModel& model, int cell);

// The animal that the paid offer brings: the recorded one, or else that of the offer's cell. -1 if that cell
// has none left to give.
int DailyOfferAnimalId(GameModel& model);
