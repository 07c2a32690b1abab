/*
 * Turns totals of cards into levels on a small ladder and checks the results at its foot, between
 * its rungs and at and past its top.
 */
#include "slots/animals/animal_level.h"

#include <gtest/gtest.h>

#include <vector>

TEST(AnimalLevel, CountsCardsWithinTheLevelAndHasNoProgressAtTheTop) {
    const std::vector<GachaBonusesSettingsData> ladder{{0, 1}, {1, 1}, {5, 1.15F}, {15, 3}};
    struct Case {
        int Cards, Level, Gathered, Needed, Bonus;
        float ProgressWithOneMore;
    };
    // With 14 cards the rung at 5 is the last one reached: 14 - 5 = 9 gathered, 15 - 5 = 10
    // needed, and one more card gives 10 / 10 = 1.
    for (const Case& expected : {Case{0, 0, 0, 1, 0, 1}, Case{2, 1, 1, 4, 0, 0.5F}, Case{14, 2, 9, 10, 14, 1},
                                 Case{15, 3, 0, 0, 200, 0}, Case{40, 3, 0, 0, 200, 0}}) {
        SCOPED_TRACE(expected.Cards);
        const AnimalLevel level = AnimalLevel::Of({.NumCards = expected.Cards}, ladder);
        EXPECT_EQ(level.Level, expected.Level);
        EXPECT_EQ(level.NumCards, expected.Gathered);
        EXPECT_EQ(level.NumCardsTillNextLevel, expected.Needed);
        EXPECT_EQ(level.NumPercentsBonus, expected.Bonus);
        EXPECT_EQ(level.Progress(1), expected.ProgressWithOneMore);
    }
    EXPECT_EQ(AnimalLevel::At(-1, ladder).Level, 0);
    EXPECT_EQ(AnimalLevel::Of({}, {}).Level, 0);
}
