#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A length of time in ticks of 100 nanoseconds. Sums and conversions saturate instead of overflowing.
struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    double TotalSeconds() const { return static_cast<double>(Ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86400; }

    // The parts of the span as a clock shows them.
    int Hours() const { return static_cast<int>(Ticks / TICKS_PER_SECOND / 3600 % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TICKS_PER_SECOND / 60 % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TICKS_PER_SECOND % 60); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;

    std::int64_t Ticks = 0;
};

// A reading of a calendar clock, in ticks since 0001-01-01 00:00. Sums stay within the years 1 to 9999.
struct DateTime {
    static constexpr std::int64_t MAX_TICKS = 3'155'378'975'999'999'999;

    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Reads "2030-01-31T12:00:00", with an optional fraction of a second and zone suffix.
    static std::optional<DateTime> Parse(std::string_view text);

    // The form that `Parse` reads, exact to the tick.
    std::string ToString() const;

    // Midnight at the start of this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    int Year() const;
    int Month() const;
    int Day() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime earlier) const { return {Ticks - earlier.Ticks}; }
    auto operator<=>(const DateTime&) const = default;

    std::int64_t Ticks = 0;
};
