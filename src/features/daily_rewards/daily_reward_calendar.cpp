/*
 * Works out what a calendar cell pays from its table row and the animals the player has. The row
 * gives a basic bonus, and if that brings cards, or the cell has an animal on record, an animal is
 * settled for it. Resolving a cell writes to the model: an ordinary animal is recorded for the
 * cell, an offered one only as the current offer. The search for the offer's animal goes through
 * the same function, so it can write as well.
 */
#include "features/daily_rewards/daily_reward_calendar.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/model/game_model.h"

namespace {

constexpr int NO_ANIMAL = DailyRewardsAnimals::NONE;

bool isOwned(const GameModel& model, int animalId) {
    return model.AnimalsSettings[animalId].GetLevel(model.GachaBonusSettings) > 0;
}

bool isGiftOfAnyCell(const GameModel& model, int animalId) {
    return std::any_of(model.DailyRewardTable.begin(), model.DailyRewardTable.end(),
                       [animalId](const DailyRewardsTableData& row) { return row.GiftAnimalId == animalId; });
}

DailyRewardBonus bonusOfRow(const GameModel& model, const DailyRewardsTableData& row) {
    // A new animal replaces everything but the time skip.
    if (row.GiftAnimalId != NO_ANIMAL && !isOwned(model, row.GiftAnimalId)) {
        return {.ResetMultyplier = 0,
                .SoftMultyplier = 0,
                .TimeRewind = row.TimeRewind,
                .AnimalCards = model.GachaBonusSettings[1].CardsNumber,
                .AnimalOffer = row.AnimalOffer,
                .GiftAnimalId = row.GiftAnimalId};
    }
    // An owned gift animal is not passed on, so its row pays like any other.
    return {.HardCurrency = row.HardCurrency,
            .ResetMultyplier = row.ResetMultiplier,
            .SoftMultyplier = row.SoftMultiplier,
            .Packages = row.Packages,
            .TimeRewind = row.TimeRewind,
            .AnimalCards = row.AnimalCards,
            .AnimalOffer = row.AnimalOffer,
            .PermanentProfitMultiplier = row.PermanentProfitsMultiplier};
}

std::vector<int> animalsByCards(const GameModel& model) {
    std::vector<int> ids(model.AnimalsSettings.size());
    std::iota(ids.begin(), ids.end(), 0);
    // The sort is stable, so animals with equal card counts stay in order of id and the choice
    // does not waver between calls.
    std::stable_sort(ids.begin(), ids.end(), [&animals = model.AnimalsSettings](int a, int b) {
        return animals[a].TotalCardsNumber() < animals[b].TotalCardsNumber();
    });
    return ids;
}

// The later the week, the fewer cards the player has of its animal: the last week brings the animal with the
// fewest.
int chooseCellAnimal(const GameModel& model, const DailyRewardBonus& bonus, int cell) {
    using DailyRewardsConfig::REWARDS_PER_WEEK;
    if (bonus.GiftAnimalId != NO_ANIMAL) return bonus.GiftAnimalId;

    const std::vector<int> ids = animalsByCards(model);
    const int last = static_cast<int>(ids.size()) - 1;
    // Weeks count from zero. With 24 rows the last week is 3, so cell 0 takes index 3 and cell 23
    // takes index 0, the fewest cards. The clamp covers a list with fewer animals than weeks.
    const int lastWeek = (static_cast<int>(model.DailyRewardTable.size()) - 1) / REWARDS_PER_WEEK;
    const int index = std::clamp(lastWeek - cell / REWARDS_PER_WEEK, 0, last);
    // An animal that some cell gives away should not be sold, so the offer moves on to the one
    // with the next fewest cards, unless the list ends there.
    const bool wouldSellAGift = bonus.AnimalOffer && isGiftOfAnyCell(model, ids[index]);
    return ids[wouldSellAGift ? std::min(index + 1, last) : index];
}

void turnCardsIntoPackages(DailyRewardBonus& bonus) {
    // One package for each card, in place of any packages from the row: 20 cards become 20
    // packages.
    bonus.Packages = bonus.AnimalCards;
    bonus.AnimalCards = 0;
    bonus.AnimalOffer = false;
}

}  // namespace

DailyRewardBonus ResolveDailyReward(GameModel& model, int cell) {
    DailyRewardBonus bonus = bonusOfRow(model, model.DailyRewardTable[cell]);
    const bool isChosen = model.DailyRewardsAnimals.IsAnimalSet(cell);
    // A recorded animal is kept even if the row brings no cards by now, as can happen once its
    // gift is owned.
    if (!isChosen && bonus.AnimalCards <= 0) return bonus;

    const int id =
        isChosen ? model.DailyRewardsAnimals.GetAnimalId(cell) : chooseCellAnimal(model, bonus, cell);
    // At the top level cards have no use. This returns before AnimalData is set and before
    // anything is recorded.
    if (model.AnimalsSettings[id].IsAtMaxLevel(model.GachaBonusSettings)) {
        turnCardsIntoPackages(bonus);
        return bonus;
    }

    // Points into the model's own list, so it holds only while that list is not rebuilt.
    bonus.AnimalData = &model.AnimalsSettings[id];
    // An animal the player has is not offered for sale, so its cards become an ordinary reward and
    // the choice is recorded below.
    if (isOwned(model, id)) bonus.AnimalOffer = false;
    if (bonus.AnimalOffer) {
        model.DailyRewardOfferAnimalId = id;
    } else {
        model.DailyRewardsAnimals.SetAnimalId(id, cell);
    }
    return bonus;
}

int DailyOfferAnimalId(GameModel& model) {
    if (model.DailyRewardOfferAnimalId != NO_ANIMAL) return model.DailyRewardOfferAnimalId;
    for (int cell = 0; cell < DailyRewardsConfig::REWARDS_TOTAL_NUMBER; ++cell) {
        if (!model.DailyRewardTable[cell].AnimalOffer) continue;
        // AnimalData is null when the cell's animal is at its top level, and the search then goes
        // on to the next offer cell.
        if (const AnimalsSettingsData* animal = ResolveDailyReward(model, cell).AnimalData) return animal->Id;
    }
    return NO_ANIMAL;
}
