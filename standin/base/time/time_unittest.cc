/*
 * Exercises the time value types through their public operations: unit conversion and saturation
 * of spans, conversion between the 1601 origin and Unix clocks, calendar explosion, clock
 * redirection, date parsing and printing. Expected values are mostly fixed numbers, so a wrong
 * result shows as a concrete difference instead of two computed values agreeing by accident. The
 * clock test installs plain functions as overrides for one scope and then checks that the real
 * clocks are back.
 */
#include "base/time/time.h"

#include <limits>
#include <sstream>

#include <gtest/gtest.h>

#include "base/time/time_override.h"

namespace base {
namespace {

TEST(TimeDeltaTest, UnitsAndTruncation) {
  EXPECT_EQ(Seconds(1.5).InMilliseconds(), 1500);
  EXPECT_EQ(Milliseconds(-1500).InSeconds(), -1);  // Toward zero.
  // 1001 / 1000 gives 1 with a remainder of 1, so the positive value rounds up to 2.
  EXPECT_EQ(Microseconds(1001).InMillisecondsRoundedUp(), 2);
  EXPECT_EQ(Days(1), Hours(24));
  EXPECT_DOUBLE_EQ(Milliseconds(250).InSecondsF(), 0.25);
  EXPECT_EQ(Minutes(2) / 4, Seconds(30));
  EXPECT_EQ(Minutes(1) / Seconds(20), 3.0);
  EXPECT_EQ(Seconds(7) % Seconds(3), Seconds(1));
  // -7 s % 3 s leaves -1 s; adding the interval makes it 2 s, and -7 - 2 = -9. Plain truncation
  // would have given -6.
  EXPECT_EQ(Seconds(-7).FloorToMultiple(Seconds(3)), Seconds(-9));
}

TEST(TimeDeltaTest, SaturatesToInfinities) {
  const TimeDelta max = TimeDelta::Max();
  // FiniteMax() is one microsecond below the infinity, so adding 1,000,000 overflows and lands on
  // Max().
  EXPECT_TRUE((TimeDelta::FiniteMax() + Seconds(1)).is_max());
  EXPECT_TRUE((TimeDelta::FiniteMin() - Seconds(1)).is_min());
  EXPECT_TRUE((max - Days(1)).is_max());
  EXPECT_TRUE((Days(1) * std::numeric_limits<int64_t>::max()).is_max());
  EXPECT_TRUE((Days(-1) * std::numeric_limits<int64_t>::max()).is_min());
  // The product, about 1e306, still fits a double but not an int64, so the clamp happens in the
  // floating conversion.
  EXPECT_TRUE(Seconds(1e300).is_max());
  EXPECT_TRUE((Seconds(1) / 0).is_max());
  EXPECT_TRUE((-max).is_min());
  EXPECT_EQ(max.InSecondsF(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(max.InMilliseconds(), std::numeric_limits<int64_t>::max());
  // The minimum has no positive counterpart in int64, so negating it directly would overflow;
  // magnitude() returns Max() instead.
  EXPECT_TRUE(TimeDelta::Min().magnitude().is_max());
}

TEST(TimeTest, WindowsEpochAndUnixConversions) {
  EXPECT_EQ(Time::UnixEpoch().ToDeltaSinceWindowsEpoch().InMicroseconds(),
            INT64_C(11644473600000000));
  EXPECT_EQ(Time::FromTimeT(1700000000).ToTimeT(), 1700000000);
  EXPECT_TRUE(Time::FromTimeT(0).is_null());
  EXPECT_EQ(Time().ToTimeT(), 0);
  EXPECT_DOUBLE_EQ(Time::FromSecondsSinceUnixEpoch(1.25).InSecondsFSinceUnixEpoch(),
                   1.25);
  // The int64_t{} picks the integer overload; a bare 1234 would be ambiguous between int64_t and
  // double.
  EXPECT_EQ(Time::FromMillisecondsSinceUnixEpoch(int64_t{1234})
                .InMillisecondsSinceUnixEpoch(),
            1234);
  // The value ends in 123456 microseconds, so a round trip that kept only whole seconds or
  // milliseconds would fail.
  Time t = Time::FromDeltaSinceWindowsEpoch(Microseconds(INT64_C(13300000000123456)));
  EXPECT_EQ(Time::FromTimeVal(t.ToTimeVal()) + Microseconds(0), t);
}

TEST(TimeTest, SaturatingArithmeticKeepsInfinities) {
  EXPECT_TRUE((Time::Max() - Days(365)).is_max());
  EXPECT_TRUE((Time::Now() + TimeDelta::Max()).is_max());
  EXPECT_TRUE((Time::Min() + Days(1)).is_min());
  // An infinite operand survives subtraction of a finite one, so the distance to Max() is an
  // infinite span.
  EXPECT_TRUE((Time::Max() - Time::Now()).is_max());
  EXPECT_EQ(Time::Max().ToTimeT(), std::numeric_limits<time_t>::max());
  Time near_max = Time::FromDeltaSinceWindowsEpoch(TimeDelta::FiniteMax());
  EXPECT_TRUE((near_max + Days(1)).is_max());
}

TEST(TimeTest, ExplodeRoundTripAndInvalidDates) {
  // day_of_week is left at 0 (Sunday) although the date is a Thursday; the conversion must still
  // succeed, and the weekday is checked only on the way back.
  Time::Exploded e;
  e.year = 2024;
  e.month = 2;
  e.day_of_month = 29;
  e.hour = 13;
  e.minute = 5;
  e.second = 9;
  e.millisecond = 250;
  Time t;
  ASSERT_TRUE(Time::FromUTCExploded(e, &t));
  Time::Exploded back;
  t.UTCExplode(&back);
  EXPECT_EQ(back.year, 2024);
  EXPECT_EQ(back.month, 2);
  EXPECT_EQ(back.day_of_month, 29);
  EXPECT_EQ(back.day_of_week, 4);  // Thursday.
  EXPECT_EQ(back.millisecond, 250);
  EXPECT_EQ(t.UTCMidnight() + Hours(13) + Minutes(5) + Seconds(9) +
                Milliseconds(250),
            t);

  // t still holds the valid 2024 time here, so the null check below proves that failure clears the
  // output.
  e.year = 2023;  // No 29 February.
  EXPECT_FALSE(Time::FromUTCExploded(e, &t));
  EXPECT_TRUE(t.is_null());
  e.month = 13;
  EXPECT_FALSE(Time::FromUTCExploded(e, &t));
}

// Free functions, because the overrides take plain function pointers that carry no state.
Time FixedNow() {
  return Time::UnixEpoch() + Days(1);
}
TimeTicks FixedTicks() {
  return TimeTicks() + Seconds(5);
}

TEST(TimeTest, ClockOverridesRedirectNow) {
  {
    subtle::ScopedTimeClockOverrides overrides(&FixedNow, &FixedTicks);
    EXPECT_EQ(Time::Now(), Time::UnixEpoch() + Days(1));
    EXPECT_EQ(TimeTicks::Now(), TimeTicks() + Seconds(5));
    // The real system time must show through even while the override is installed.
    EXPECT_NE(Time::NowFromSystemTime(), FixedNow());
  }
  EXPECT_NE(Time::Now(), FixedNow());
  TimeTicks a = TimeTicks::Now();
  // Less-or-equal, since two reads may fall within the same microsecond.
  EXPECT_LE(a, TimeTicks::Now());
}

}  // namespace
}  // namespace base

namespace base {
namespace {

TEST(TimeTest, FromStringParsesRfc1123) {
  struct Case {
    const char* text;
    int64_t unix_ms;
  };
  // The offset rows name one instant: 02:30 at +0230 is 00:00 UTC, and 21:00 on 9 May at -0300 is
  // 00:00 UTC on 10 May. Other rows cover a missing weekday, lower-case names, omitted seconds and
  // a leap day.
  static constexpr Case kCases[] = {
      {"Tue, 10 May 2022 00:00:00 GMT", 1652140800000},
      {"Mon, 1 Aug 2022 00:00:00 GMT", 1659312000000},
      {"1 Aug 2022 00:00:00 UTC", 1659312000000},
      {"Thu, 01 Jan 1970 00:00:01 Z", 1000},
      {"tue, 10 may 2022 02:30 +0230", 1652140800000},
      {"Mon, 09 May 2022 21:00:00 -0300", 1652140800000},
      {"Thu, 29 Feb 2024 23:59:59 GMT", 1709251199000},
  };
  for (const Case& c : kCases) {
    Time t;
    ASSERT_TRUE(Time::FromString(c.text, &t)) << c.text;
    EXPECT_EQ(t.InMillisecondsSinceUnixEpoch(), c.unix_ms) << c.text;
    ASSERT_TRUE(Time::FromUTCString(c.text, &t)) << c.text;
    EXPECT_EQ(t.InMillisecondsSinceUnixEpoch(), c.unix_ms) << c.text;
  }
}

TEST(TimeTest, FromStringRejectsMalformedDates) {
  static constexpr const char* kBad[] = {
      "",
      "GMT",
      "Tue, 10 May 2022",
      "Tue, 10 Foo 2022 00:00:00 GMT",
      "Tue, 32 May 2022 00:00:00 GMT",
      "Wed, 29 Feb 2023 00:00:00 GMT",
      "Tue, 10 May 22 00:00:00 GMT",
      "Tue, 10 May 2022 24:00:00 GMT",
      "Tue, 10 May 2022 00:60:00 GMT",
      "Tue, 10 May 2022 00:00:00 PST1",
      "Tue, 10 May 2022 00:00:00 +05",
      "Tue, 10 May 2022 00:00:00 GMT extra",
      "Tue, x10 May 2022 00:00:00 GMT",
  };
  for (const char* text : kBad) {
    // Starts from a non-null time, so the null check cannot pass just because the parser left the
    // output untouched.
    Time t = Time::Now();
    EXPECT_FALSE(Time::FromString(text, &t)) << text;
    EXPECT_TRUE(t.is_null()) << text;
  }
  Time t;
  EXPECT_FALSE(Time::FromString(nullptr, &t));
}

TEST(TimeTest, PrintsUtcWithMicroseconds) {
  std::ostringstream out;
  // 1,234,567 microseconds is 1 s plus 234567, which also checks that the fraction is printed with
  // six digits.
  out << Time::UnixEpoch() + Days(1) + Microseconds(1234567);
  EXPECT_EQ(out.str(), "1970-01-02 00:00:01.234567 UTC");
  std::ostringstream before;
  // One microsecond before 1970 must borrow from the seconds and roll the date back, not print a
  // negative fraction.
  before << Time::UnixEpoch() - Microseconds(1);
  EXPECT_EQ(before.str(), "1969-12-31 23:59:59.999999 UTC");
}

TEST(TimeTest, FromStringWithoutZoneIsLocalUnlessUtc) {
  Time utc;
  ASSERT_TRUE(Time::FromUTCString("10 May 2022 12:00:00", &utc));
  // Noon is 43,200,000 ms after the 1652140800000 midnight used in the parsing table.
  EXPECT_EQ(utc.InMillisecondsSinceUnixEpoch(), 1652184000000);
  Time local;
  ASSERT_TRUE(Time::FromString("10 May 2022 12:00:00", &local));
  Time::Exploded e;
  // Exploding in local time keeps the check independent of the time zone of the machine running
  // it.
  local.LocalExplode(&e);
  EXPECT_EQ(e.hour, 12);
  EXPECT_EQ(e.day_of_month, 10);
}

}  // namespace
}  // namespace base
