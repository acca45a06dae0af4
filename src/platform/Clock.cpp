/*
 * Supplies the local date and time, from the device or from a fixed value, and does calendar
 * arithmetic on it. Set parks a value in standing, and Now returns it unchanged until UseDevice
 * clears it. Differences and additions go through seconds counted from 1970-01-01 00:00:00, with
 * no time zone involved. The arithmetic does not check its input, so values should have passed
 * IsValid or Parse.
 */
#include "platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace platform {

namespace {

std::optional<LocalDateTime> standing;

constexpr std::int64_t SecondsPerDay = 86400;

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // The year is counted from March, so the leap day falls at its end. 1970-01-01 becomes year
    // 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    // Shifting negative values by 146096 makes the division round down, so doe stays within 0 to
    // 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March: day 0 gives doy 306 and mp 10, so January, day 1, and the year
    // goes up from 1969 to 1970.
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Each day counts as 86400 seconds, so daylight saving shifts do not show in the result.
std::int64_t ToSeconds(const LocalDateTime& at) {
    return DaysFromCivil(at.year, at.month, at.day) * SecondsPerDay + at.hour * 3600 + at.minute * 60 + at.second;
}

// Reads exactly `width` digits.
bool Digits(std::string_view text, std::size_t at, std::size_t width, int& out) {
    if (at + width > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

} // namespace

LocalDateTime Clock::Now() {
    if (standing) return *standing;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_sec may be 60 in a leap second, which IsValid would refuse.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            local.tm_sec > 59 ? 59 : local.tm_sec};
}

void Clock::Set(const LocalDateTime& at) { standing = at; }
void Clock::UseDevice() { standing.reset(); }
bool Clock::IsSet() { return standing.has_value(); }

bool Clock::IsValid(const LocalDateTime& at) {
    // The month is tested before DaysInMonth runs, because that uses it as an array index.
    return at.year >= 1 && at.year <= 9999 && at.month >= 1 && at.month <= 12 && at.day >= 1 &&
           at.day <= DaysInMonth(at.year, at.month) && at.hour >= 0 && at.hour <= 23 && at.minute >= 0 &&
           at.minute <= 59 && at.second >= 0 && at.second <= 59;
}

std::string Clock::Format(const LocalDateTime& at) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", at.year, at.month, at.day, at.hour, at.minute,
                  at.second);
    return buffer;
}

std::optional<LocalDateTime> Clock::Parse(std::string_view text) {
    // yyyy-MM-dd HH:mm:ss
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    LocalDateTime at;
    if (!Digits(text, 0, 4, at.year) || !Digits(text, 5, 2, at.month) || !Digits(text, 8, 2, at.day) ||
        !Digits(text, 11, 2, at.hour) || !Digits(text, 14, 2, at.minute) || !Digits(text, 17, 2, at.second))
        return std::nullopt;
    // The digit checks alone would let 2023-02-29 through.
    if (!IsValid(at)) return std::nullopt;
    return at;
}

std::int64_t Clock::SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    return ToSeconds(to) - ToSeconds(from);
}

LocalDateTime Clock::AddSeconds(const LocalDateTime& at, std::int64_t seconds) {
    const std::int64_t total = ToSeconds(at) + seconds;
    std::int64_t days = total / SecondsPerDay;
    std::int64_t rest = total % SecondsPerDay;
    // Division rounds towards zero, so a negative rest borrows a day. 1970-01-01 00:00:10 minus 20
    // seconds gives total -10, days 0 and rest -10, which become day -1 and 86390: 1969-12-31
    // 23:59:50.
    if (rest < 0) {
        rest += SecondsPerDay;
        --days;
    }
    LocalDateTime result;
    CivilFromDays(days, result.year, result.month, result.day);
    result.hour = static_cast<int>(rest / 3600);
    result.minute = static_cast<int>(rest % 3600 / 60);
    result.second = static_cast<int>(rest % 60);
    return result;
}

} // namespace platform
