/*
 * Checks how a number of seconds is written out as a countdown.
 */
#include "core/utility.h"

#include "core/economy_test.h"

using UtilityTest = EconomyTest;

TEST_F(UtilityTest, CountdownsLeaveOutEmptyHoursAndMinutes) {
    // Fractions are dropped, seconds stay even at 0, and hours run past 24.
    const std::pair<double, const char*> cases[] = {{-3, "0s"},      {59.9, "59s"},      {65, "1m:5s"},
                                                    {3605, "1h:5s"}, {3725, "1h:2m:5s"}, {90000, "25h:0s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Utility::SecondsToString(seconds), text);
}
