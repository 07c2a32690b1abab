/*
 * Checks dates and spans that count ticks of 100 nanoseconds: conversion to and from text,
 * calendar arithmetic, and sums that stop at a limit instead of overflowing.
 */
#include "platform/time/date_time.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).Ticks, 0);
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).Ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime{DateTime::MAX_TICKS}.ToString(), "9999-12-31T23:59:59.9999999");

    // 2028 is a leap year, so 24 of the 25 hours lead to 23:30 on 29 February and the last one to
    // 1 March.
    const DateTime afterLeapDay = DateTime::FromCivil(2028, 2, 28, 23, 30) + TimeSpan::FromHours(25);
    EXPECT_EQ(afterLeapDay.ToString(), "2028-03-01T00:30:00");
    EXPECT_EQ(afterLeapDay.Date(), DateTime::FromCivil(2028, 3, 1));
}

TEST(DateTime, ReadsOnlyRealTimes) {
    const DateTime noon = DateTime::FromCivil(2030, 1, 31, 12);
    EXPECT_EQ(DateTime::Parse("2030-01-31T12:00:00"), noon);
    EXPECT_EQ(DateTime::Parse("2030-01-31T12:00:00.5Z"), noon + TimeSpan::FromSeconds(0.5));
    // 199 nanoseconds are cut down to one tick, and the offset does not shift the hour.
    EXPECT_EQ(DateTime::Parse("2030-01-31T12:00:00.000000199+03:00"), noon + TimeSpan{1});
    for (const char* text : {"", "2030-01-31", "2030-02-29T12:00:00", "0000-01-01T00:00:00",
                             "2030-01-31T24:00:00", "2030-01-31T12:00:00.", "2030-01-31T12:00:00 pm"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, SumsStopAtTheEndsOfTheCalendar) {
    const DateTime now = DateTime::FromCivil(2030, 1, 31);
    const TimeSpan forever = TimeSpan::FromSeconds(1e300), never = TimeSpan::FromSeconds(-1e300);
    EXPECT_EQ((now + forever).Ticks, DateTime::MAX_TICKS);
    // Taking away a hugely negative span moves forwards, so this ends at the latest date.
    EXPECT_EQ((now - never).Ticks, DateTime::MAX_TICKS);
    EXPECT_EQ((now - forever).Ticks, 0);
    EXPECT_EQ(forever + forever, forever);
    // Not a number counts as no time at all.
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")).Ticks, 0);
}
