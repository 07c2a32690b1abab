/*
 * Does calendar arithmetic on a plain count of ticks. Whole days go through std::chrono to become
 * year, month and day, and the remainder is the time of day. Sums of dates first saturate in
 * TimeSpan and are then cut to the calendar's range by `withinCalendar`, so neither step can wrap
 * around. `Parse` checks the text's shape before it reads a number, and `ToString` writes the same
 * shape back.
 */
#include "platform/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t TICKS_PER_DAY = TimeSpan::TICKS_PER_SECOND * 86400;
// The days from 0001-01-01, where ticks begin, to 1970-01-01, where std::chrono begins. Ticks of 0
// thus become day -719,162 there.
constexpr std::int64_t DAYS_BEFORE_1970 = 719'162;
constexpr std::int64_t LONGEST = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MOST_NEGATIVE = std::numeric_limits<std::int64_t>::min();

DateTime withinCalendar(std::int64_t ticks) {
    return {std::clamp<std::int64_t>(ticks, 0, DateTime::MAX_TICKS)};
}

std::chrono::year_month_day civilDate(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day civilDate(DateTime time) {
    return std::chrono::sys_days(std::chrono::days(time.Ticks / TICKS_PER_DAY - DAYS_BEFORE_1970));
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// In the pattern a '0' stands for any digit.
bool hasShape(std::string_view text, std::string_view pattern) {
    // Ranges of different lengths are never equal, so a match also proves that every position the
    // pattern covers is there to be read.
    return std::ranges::equal(text, pattern, [](char actual, char wanted) {
        return wanted == '0' ? isDigit(actual) : actual == wanted;
    });
}

int numberAt(std::string_view text, std::size_t start, std::size_t length) {
    int number = 0;
    for (char digit : text.substr(start, length)) number = number * 10 + (digit - '0');
    return number;
}

// Takes a leading ".1234567" off the text.
TimeSpan takeFraction(std::string_view& text) {
    if (text.size() < 2 || text[0] != '.' || !isDigit(text[1])) return {};
    text.remove_prefix(1);
    TimeSpan fraction;
    // The first digit is worth 1,000,000 ticks and each later one a tenth of that: ".25" gives
    // 2,000,000 + 500,000. From the eighth digit on the worth is 0, so such digits are taken off
    // the text but add nothing.
    for (auto worth = TimeSpan::TICKS_PER_SECOND / 10; !text.empty() && isDigit(text[0]); worth /= 10) {
        fraction.Ticks += worth * (text[0] - '0');
        text.remove_prefix(1);
    }
    return fraction;
}

// Only a zero offset is accepted; a text ending in "+02:00" makes `Parse` return nothing.
bool isZoneSuffix(std::string_view text) {
    return text.empty() || text == "Z" || hasShape(text, "+00:00") || hasShape(text, "-00:00");
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const double ticks = std::round(seconds * TICKS_PER_SECOND);
    if (std::isnan(ticks)) return {};
    // As a double, LONGEST rounds up to 2^63, which no longer fits, so the comparison must include
    // equality. Casting a value out of range would be undefined.
    if (ticks >= static_cast<double>(LONGEST)) return {LONGEST};
    if (ticks <= static_cast<double>(MOST_NEGATIVE)) return {MOST_NEGATIVE};
    return {static_cast<std::int64_t>(ticks)};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    // A sum overflows only when both terms have the same sign, so the sign of one tells which end
    // was passed.
    if (__builtin_add_overflow(Ticks, other.Ticks, &sum)) return {other.Ticks > 0 ? LONGEST : MOST_NEGATIVE};
    return {sum};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t rest = 0;
    // Here the direction is reversed: taking away a negative span can only overflow upwards.
    if (__builtin_sub_overflow(Ticks, other.Ticks, &rest)) return {other.Ticks < 0 ? LONGEST : MOST_NEGATIVE};
    return {rest};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    const auto days = std::chrono::sys_days(civilDate(year, month, day)).time_since_epoch().count();
    const double seconds = hour * 3600.0 + minute * 60.0 + second;
    // Clamping the day count, to 3,652,058 at most, before it is multiplied keeps the product
    // within 64 bits. The time of day is added afterwards and may carry: hour 25 gives 01:00 on
    // the next day.
    const auto daysInCalendar =
        std::clamp<std::int64_t>(days + DAYS_BEFORE_1970, 0, MAX_TICKS / TICKS_PER_DAY);
    return DateTime{daysInCalendar * TICKS_PER_DAY} + TimeSpan::FromSeconds(seconds);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view SHAPE = "0000-00-00T00:00:00";
    if (!hasShape(text.substr(0, SHAPE.size()), SHAPE)) return std::nullopt;

    const int year = numberAt(text, 0, 4), month = numberAt(text, 5, 2), day = numberAt(text, 8, 2);
    const int hour = numberAt(text, 11, 2), minute = numberAt(text, 14, 2), second = numberAt(text, 17, 2);
    // std::chrono accepts a year 0, which lies before the first tick. `ok` turns down days such as
    // February 30.
    if (year < 1 || !civilDate(year, month, day).ok()) return std::nullopt;
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;

    text.remove_prefix(SHAPE.size());
    const TimeSpan fraction = takeFraction(text);
    if (!isZoneSuffix(text)) return std::nullopt;
    return FromCivil(year, month, day, hour, minute, second) + fraction;
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(),
                                   time.Hours(), time.Minutes(), time.Seconds());
    // Padding to seven digits keeps each digit's worth: 5 ticks are written ".0000005". Whole
    // seconds get no fraction.
    if (const auto fraction = Ticks % TimeSpan::TICKS_PER_SECOND) text += fmt::format(".{:07}", fraction);
    return text;
}

DateTime DateTime::Date() const {
    return {Ticks - Ticks % TICKS_PER_DAY};
}

int DateTime::Year() const {
    return static_cast<int>(civilDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(civilDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(civilDate(*this).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    return withinCalendar((TimeSpan{Ticks} + span).Ticks);
}

DateTime DateTime::operator-(TimeSpan span) const {
    return withinCalendar((TimeSpan{Ticks} - span).Ticks);
}
