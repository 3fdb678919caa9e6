/*
 * Pins number, template and time formatting to exact strings, edge values included. The cases are
 * plain calls without a client or fixture, so they share no state and can run in any order.
 */
#include "frame/format.h"

#include <limits>

#include <gtest/gtest.h>

#include "frame/common_function.h"

namespace zv {
namespace {

TEST(FormatTest, FixedRoundsAsOnPaper) {
  // 1.005f is stored slightly below 1.005 and 3.125f lies exactly halfway, yet both round up. A
  // negative value that rounds to zero loses its sign.
  const std::pair<float, const char*> cases[] = {
      {3.125f, "3.13"},        {-3.125f, "-3.13"},
      {1.005f, "1.01"},        {99.995f, "100.00"},
      {0.005f, "0.01"},        {0.004f, "0.00"},
      {-0.0001f, "0.00"},      {0, "0.00"},
      {2.5f, "2.50"},          {1e8f, "100000000.00"},
      {12345.67f, "12345.67"}, {std::numeric_limits<float>::infinity(), "0.00"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(FormatFixed(number), text);
  EXPECT_EQ(FormatFixed(2.5f, 0), "3");
  EXPECT_EQ(FormatPercent(Ratio(1, 32)), "3.13%");
  EXPECT_EQ(FormatPercent(Ratio(5, 0)), "0.00%");
}

TEST(FormatTest, N0GroupsThousands) {
  EXPECT_EQ(FormatN0(999), "999");
  EXPECT_EQ(FormatN0(1000), "1,000");
  EXPECT_EQ(FormatN0(-123456), "-123,456");
  EXPECT_EQ(FormatN0(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(FormatTest, AMarkInsideAValueStays) {
  // The %b that arrives inside the value of %a is not filled in turn, and %c, which has no value,
  // stays.
  EXPECT_EQ(Fill("%a has %b, %a! %c", {{"%a", "100%b"}, {"%b", 7}}), "100%b has 7, 100%b! %c");
  EXPECT_EQ(Replace("aa", "a", "aa"), "aaaa");
  EXPECT_EQ(Replace("aa", "", "b"), "aa");
}

TEST(FormatTest, DatesAreUtcAndTimesEightHoursAhead) {
  constexpr std::int64_t kLeapDayEvening = 1'709'226'300'000;  // 2024-02-29 17:05 UTC.
  EXPECT_EQ(FormatDate(kLeapDayEvening), "2024/2/29");
  EXPECT_EQ(FormatTimeOfDay(kLeapDayEvening), "01:05");
  EXPECT_EQ(FormatDate(-1), "1969/12/31");
  EXPECT_EQ(FormatDate(std::numeric_limits<std::int64_t>::max()), "9999/12/31");
  // The two conversions are not inverses: a round trip moves the time back by eight hours.
  EXPECT_EQ(CommonFunction::Format_TicksToUnixMs(CommonFunction::Format_UnixMsToTicks(0)),
            -8 * 3'600'000);
}

TEST(FormatTest, ASpanFillsItsPattern) {
  // Zero and negative spans give the day as 00, but a positive span under a day gives a single 0.
  // 234 ms is cut to 23 hundredths.
  const std::pair<std::int64_t, const char*> cases[] = {
      {3'723'000, "0 01:02:03.00"},
      {90'061'234, "1 01:01:01.23"},
      {123 * 86'400'000LL, "123 00:00:00.00"},
      {0, "00 00:00:00.00"},
      {-5000, "00 00:00:00.00"},
  };
  for (const auto& [ms, text] : cases) {
    EXPECT_EQ(CommonFunction::FormatTimeFromSec(ms, "dd hh:mm:ss.ms"), text);
  }
}

}  // namespace
}  // namespace zv
