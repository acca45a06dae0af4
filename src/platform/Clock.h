#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local date and time to the second, as the device's calendar shows it (no time zone).
struct LocalDateTime {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    bool operator==(const LocalDateTime&) const = default;
};

// The device's local clock, or a clock standing at a set date-time (tests, headless runs, so that
// a seeded run repeats on any day). Spans count calendar seconds: a daylight-saving change in
// between is not seen.
class Clock {
public:
    static LocalDateTime Now();
    static int DayOfMonth() { return Now().day; }

    // Stands the clock at `at` until another Set or UseDevice.
    static void Set(const LocalDateTime& at);
    static void UseDevice();
    static bool IsSet();

    // "yyyy-MM-dd HH:mm:ss", digits padded with zeros.
    static std::string Format(const LocalDateTime& at);
    // The form above exactly, with a real calendar date; none for anything else.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    static bool IsValid(const LocalDateTime& at);

    // `to` - `from`, in seconds.
    static std::int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
    static LocalDateTime AddSeconds(const LocalDateTime& at, std::int64_t seconds);
};

} // namespace platform
