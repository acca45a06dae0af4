/*
 * Checks a calendar clock's text form, its arithmetic on date-times and its switch between a fixed
 * time and the device's. The text and arithmetic cases pass in their own values and do not depend
 * on the current time. The last test changes a process-wide setting, so it has to hand the clock
 * back to the device, or later tests in the same process would read the frozen time.
 */
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

using platform::Clock;
using platform::LocalDateTime;

} // namespace

TEST(Clock, FormatsAndParsesOneFixedForm) {
    const LocalDateTime at{2024, 3, 5, 7, 8, 9};
    EXPECT_EQ(Clock::Format(at), "2024-03-05 07:08:09");
    EXPECT_EQ(Clock::Parse("2024-03-05 07:08:09"), at);
    EXPECT_EQ(Clock::Parse("2024-02-29 23:59:59"), (LocalDateTime{2024, 2, 29, 23, 59, 59}));
    // The text with a leading space is still 19 characters long, like a valid one, so a length
    // check alone would not refuse it.
    for (const char* text : {"2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-04-31 00:00:00", "2024-01-01 24:00:00",
                             "2024-01-01 00:60:00", "2024-1-01 00:00:00", "2024-01-01T00:00:00", "2024-01-01 00:00:00 ",
                             " 2024-01-01 00:00:0", "0000-01-01 00:00:00", "abcd-01-01 00:00:00", ""})
        EXPECT_FALSE(Clock::Parse(text)) << text;
}

TEST(Clock, SpansAndSumsFollowTheCalendar) {
    const struct {
        LocalDateTime from;
        std::int64_t seconds;
        LocalDateTime to;
    } cases[] = {
        {{2024, 1, 15, 12, 0, 0}, 24 * 3600, {2024, 1, 16, 12, 0, 0}},
        {{2024, 1, 31, 20, 0, 0}, 24 * 3600, {2024, 2, 1, 20, 0, 0}},
        {{2024, 2, 28, 23, 30, 0}, 24 * 3600, {2024, 2, 29, 23, 30, 0}},   // a leap year
        {{2023, 2, 28, 23, 30, 0}, 24 * 3600, {2023, 3, 1, 23, 30, 0}},
        {{2024, 12, 31, 23, 59, 59}, 1, {2025, 1, 1, 0, 0, 0}},
        {{2024, 3, 1, 0, 0, 0}, -1, {2024, 2, 29, 23, 59, 59}},
        {{1969, 12, 31, 0, 0, 0}, 90061, {1970, 1, 1, 1, 1, 1}},
    };
    // Each row is checked as a sum, a span and a reversed span. The last crosses 1970: 90061 =
    // 86400 + 3600 + 60 + 1 seconds, one day and 01:01:01.
    for (const auto& c : cases) {
        EXPECT_EQ(Clock::AddSeconds(c.from, c.seconds), c.to) << Clock::Format(c.from);
        EXPECT_EQ(Clock::SecondsBetween(c.from, c.to), c.seconds) << Clock::Format(c.from);
        EXPECT_EQ(Clock::SecondsBetween(c.to, c.from), -c.seconds) << Clock::Format(c.from);
    }
}

TEST(Clock, ASetClockStandsStillUntilTheDeviceIsUsedAgain) {
    Clock::Set({2024, 6, 5, 10, 0, 0});
    EXPECT_TRUE(Clock::IsSet());
    EXPECT_EQ(Clock::Now(), (LocalDateTime{2024, 6, 5, 10, 0, 0}));
    EXPECT_EQ(Clock::DayOfMonth(), 5);
    Clock::UseDevice();
    EXPECT_FALSE(Clock::IsSet());
    EXPECT_TRUE(Clock::IsValid(Clock::Now()));
}
