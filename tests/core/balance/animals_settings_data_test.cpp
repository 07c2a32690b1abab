/*
 * Checks how an animal's level follows from its cards and a ladder of thresholds, and when it
 * counts as discovered. The two helpers fill in just the card numbers, and leave the other fields
 * at their defaults.
 */
#include "core/balance/animals_settings_data.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<GachaBonusesSettingsData> ladderOf(std::initializer_list<int> thresholds) {
    std::vector<GachaBonusesSettingsData> ladder;
    for (const int cards : thresholds) ladder.emplace_back().CardsNumber = cards;
    return ladder;
}

AnimalsSettingsData animalWith(int startCards, int collectedCards) {
    AnimalsSettingsData animal;
    animal.StartCardsNumber = startCards;
    animal.NumCards = collectedCards;
    return animal;
}

TEST(AnimalLevel, FollowsFromStartingAndCollectedCards) {
    const auto ladder = ladderOf({0, 1, 5, 15});
    // Starting and collected cards add up: 14 cards pass the 5 but not the 15, which is level 2,
    // and one starting card more makes 15, the last rung.
    const struct {
        int StartCards, Collected, Level;
        bool IsMax;
    } cases[] = {{0, 0, 0, false}, {0, 1, 1, false}, {0, 14, 2, false}, {1, 14, 3, true}, {0, 99, 3, true}};

    for (const auto& c : cases) {
        const auto animal = animalWith(c.StartCards, c.Collected);
        EXPECT_EQ(animal.GetLevel(ladder), c.Level) << animal.TotalCardsNumber();
        EXPECT_EQ(animal.IsAtMaxLevel(ladder), c.IsMax) << animal.TotalCardsNumber();
    }
}

TEST(AnimalLevel, IsTheLastRungReachedOnAnyLadder) {
    // The search can't stop at the first rung out of reach: 7 cards miss the 20 but reach the 5
    // after it, at index 2.
    EXPECT_EQ(AnimalsSettingsData::GetLevel(ladderOf({0, 20, 5}), 7), 2);
    // Too few cards for the first rung still give level 0. Only an empty ladder gives -1.
    EXPECT_EQ(AnimalsSettingsData::GetLevel(ladderOf({3, 8}), 1), 0);
    EXPECT_EQ(AnimalsSettingsData::GetLevel({}, 7), -1);
}

TEST(AnimalDiscovery, DefaultAnimalsMustBePlacedAndOthersMustReachALevel) {
    const auto ladder = ladderOf({0, 2, 5});
    // Starting cards make this a default animal, so even 12 cards don't count until it is
    // activated. The other has 1 card of the 2 for level 1, and activating it doesn't help.
    auto defaultAnimal = animalWith(2, 10);
    auto other = animalWith(0, 1);
    EXPECT_FALSE(defaultAnimal.IsDiscovered(ladder));

    defaultAnimal.IsActivated = other.IsActivated = true;
    EXPECT_TRUE(defaultAnimal.IsDiscovered(ladder));
    EXPECT_FALSE(other.IsDiscovered(ladder));
    EXPECT_TRUE(animalWith(0, 2).IsDiscovered(ladder));
}

}  // namespace
