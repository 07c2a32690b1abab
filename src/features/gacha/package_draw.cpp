/*
 * Rolls the contents of one package without granting anything, since the model is only read. Draw
 * first decides whether an animal comes at all, then picks one by weight, and fills the other
 * positions with independent currency draws. The only state between calls is the index of the
 * current chance, which moves on after a package without an animal and returns to zero after one
 * with.
 */
#include "features/gacha/package_draw.h"

#include <array>
#include <functional>
#include <numeric>

#include "core/model/game_model.h"
#include "engine/chance.h"
#include "platform/system/log.h"

namespace {

constexpr std::array UNIT_CHANCES{0.1F, 0.2F, 0.5F, 1.F};
constexpr std::array UNIT_CHANCES_START{0.4F, 0.6F, 0.8F, 1.F};

// A player is lucky until so many animals are discovered.
constexpr int LUCKY_BELOW_ANIMALS = 10;
constexpr int LUCKY_WEIGHT_FACTOR = 3;

// An undiscovered animal weighs the more, the closer it is to its discovery.
int weightOf(const AnimalsSettingsData& animal, LevelLadder ladder, int candidates, bool isLucky) {
    if (animal.GetLevel(ladder) != 0) return animal.Weight;
    // Integer arithmetic: the product is divided last, and the 1 keeps an animal without cards in
    // the draw. With Weight 2, 2 cards, 10 candidates and luck, it is 2 * 3 * (20 / 3 + 1) = 42.
    return animal.Weight * (isLucky ? LUCKY_WEIGHT_FACTOR : 1) * (animal.NumCards * candidates / 3 + 1);
}

int getRandomCardId(const GameModel& model, bool isLucky) {
    std::vector<const AnimalsSettingsData*> candidates;
    for (const AnimalsSettingsData& animal : model.AnimalsSettings) {
        if (!animal.IsAtMaxLevel(model.GachaBonusSettings)) candidates.push_back(&animal);
    }
    // The weights depend on the number of candidates, so the list must be complete before the
    // first call.
    const auto weigh = [&](const AnimalsSettingsData* animal) {
        return weightOf(*animal, model.GachaBonusSettings, static_cast<int>(candidates.size()), isLucky);
    };
    const int sum = std::transform_reduce(candidates.begin(), candidates.end(), 0, std::plus(), weigh);

    // The draw is used up weight by weight: with weights 5 and 1, a draw of 4 takes the first
    // animal and 5 the second. An empty list or a sum of zero ends in NO_ANIMAL.
    int draw = sum > 0 ? RandomInt(0, sum) : 0;
    for (const AnimalsSettingsData* animal : candidates) {
        draw -= weigh(animal);
        if (draw < 0) return animal->Id;
    }
    return PackageCard::NO_ANIMAL;
}

const LotteryRewardData* getLotteryRewardData(const std::vector<LotteryRewardData>& rows) {
    float sum = 0;
    for (const LotteryRewardData& row : rows) sum += row.Weight;

    const auto draw = static_cast<float>(RandomInt(1, static_cast<int>(sum)));
    float total = 0;
    for (const LotteryRewardData& row : rows) {
        total += row.Weight;
        if (draw < total) return &row;
    }
    return nullptr;
}

Big::BigDouble getCurrencyValue(const GameModel& model, const LotteryRewardData& row) {
    Log::Info("Reward Type: {}", row.RewardType);
    // Amount is a multiplier of what the player holds, and the card carries only the gain: 1.5 on
    // 1000 held gives 500. The minimum applies when the holdings are small.
    const auto shareOf = [&row](Big::BigDouble held, float least) {
        return Big::BigDouble::Max(least, held * (row.Amount - 1));
    };
    if (row.RewardType == LotteryRewardTypes::MULTIPLY_COINS)
        return shareOf(model.SoftCurrency(), GameRules::MinSoftCurrencyLotteryReward);
    if (row.RewardType == LotteryRewardTypes::MULTIPLY_LOVE)
        return shareOf(model.ResetValue(), GameRules::MinResetCurrencyLotteryReward);
    return row.Amount;
}

PackageCard drawCurrencyCard(const GameModel& model) {
    const LotteryRewardData* row = getLotteryRewardData(model.LotteryRewards);
    if (!row) return {};
    return {.RewardType = row->RewardType, .Amount = getCurrencyValue(model, *row).RoundSmall(15)};
}

}  // namespace

std::vector<PackageCard> PackageDraw::Draw(const GameModel& model) {
    const bool isLucky = model.AnimalsDiscovered() < LUCKY_BELOW_ANIMALS;
    const int animalPosition = RandomInt(0, MAX_ITEMS);
    Log::Info("_num: {}", animalPosition);
    const PackageCard animal{drawsAnimal(model, isLucky) ? getRandomCardId(model, isLucky)
                                                         : PackageCard::NO_ANIMAL};
    // This must follow drawsAnimal, which reads the old index. If the animal was due but no
    // candidate was left, the index still advances, and the modulo takes it from 3 back to 0.
    _currentUnitChance = animal.IsAnimal() ? 0 : (_currentUnitChance + 1) % UNIT_CHANCES.size();

    std::vector<PackageCard> cards;
    cards.reserve(MAX_ITEMS);
    for (int i = 0; i < MAX_ITEMS; ++i)
        cards.push_back(i == animalPosition && animal.IsAnimal() ? animal : drawCurrencyCard(model));
    return cards;
}

bool PackageDraw::drawsAnimal(const GameModel& model, bool isLucky) const {
    const float chance = (isLucky ? UNIT_CHANCES_START : UNIT_CHANCES)[_currentUnitChance];
    return RandomFloat() <= chance || model.IsPetCardGuarantied;
}
