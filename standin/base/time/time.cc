/*
 * Converts between a microsecond count and time_t, timeval, timespec, floating-point seconds,
 * calendar fields and date text. The count's zero lies kTimeTToMicrosecondsOffset before the Unix
 * epoch, so conversions shift by that amount. Calendar fields go through the C library in both
 * directions, and date text is first parsed into fields and then takes the same path. The current
 * time comes from function pointers held in two atomics, which ScopedTimeClockOverrides swaps for
 * its lifetime.
 */
#include "base/time/time.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string_view>
#include <vector>

#include "base/time/time_override.h"

namespace base {

namespace {

// Atomic because a test may swap the function while other threads ask for the time.
std::atomic<TimeNowFunction> g_time_now{&subtle::TimeNowIgnoringOverride};
std::atomic<TimeTicksNowFunction> g_time_ticks_now{
    &subtle::TimeTicksNowIgnoringOverride};

constexpr int64_t kMicrosecondsPerSecond = TimeDelta::kMicrosecondsPerSecond;

// Seconds since the Unix epoch, rounded toward negative infinity, so that the
// sub-second part of a pre-1970 time is non-negative.
void SplitUnix(int64_t us_since_windows_epoch, int64_t* seconds,
               int64_t* micros) {
  int64_t us = us_since_windows_epoch - Time::kTimeTToMicrosecondsOffset;
  int64_t s = us / kMicrosecondsPerSecond;
  int64_t r = us % kMicrosecondsPerSecond;
  // Division truncates toward zero, so a negative remainder borrows a second: -1 us splits into 0
  // s and -1 us, which becomes -1 s and 999999 us.
  if (r < 0) {
    r += kMicrosecondsPerSecond;
    --s;
  }
  *seconds = s;
  *micros = r;
}

bool ExplodedToTm(const Time::Exploded& e, struct tm* tm) {
  if (!e.HasValidValues()) {
    return false;
  }
  *tm = {};
  // struct tm counts years from 1900 and months from 0, so February 2024 is stored as 124 and 1.
  tm->tm_year = e.year - 1900;
  tm->tm_mon = e.month - 1;
  tm->tm_mday = e.day_of_month;
  tm->tm_hour = e.hour;
  tm->tm_min = e.minute;
  tm->tm_sec = e.second;
  // Lets mktime work out whether daylight saving applies on that date.
  tm->tm_isdst = -1;
  return true;
}

// The normalising conversions accept Feb 30 as Mar 2; a round trip that
// changes the date means the input was not a real date.
bool RoundTripMatches(const Time::Exploded& in, const Time::Exploded& out) {
  // The weekday is left out, so a wrong one in the input does no harm. A second of 60 is in range
  // but normalises to the next minute, and so fails here.
  return in.year == out.year && in.month == out.month &&
         in.day_of_month == out.day_of_month && in.hour == out.hour &&
         in.minute == out.minute && in.second == out.second;
}

void TmToExploded(const struct tm& tm, int64_t micros, Time::Exploded* e) {
  e->year = tm.tm_year + 1900;
  e->month = tm.tm_mon + 1;
  e->day_of_week = tm.tm_wday;
  e->day_of_month = tm.tm_mday;
  e->hour = tm.tm_hour;
  e->minute = tm.tm_min;
  e->second = tm.tm_sec;
  // The split keeps micros within 0 to 999999, so this gives 0 to 999; the finer part is lost.
  e->millisecond = static_cast<int>(micros / 1000);
}

void Explode(int64_t us, bool local, Time::Exploded* exploded) {
  int64_t seconds = 0;
  int64_t micros = 0;
  SplitUnix(us, &seconds, &micros);
  time_t tt = static_cast<time_t>(seconds);
  struct tm tm = {};
  // The _r variants fill the local struct instead of a static one that threads would share.
  bool ok = local ? localtime_r(&tt, &tm) != nullptr
                  : gmtime_r(&tt, &tm) != nullptr;
  if (!ok) {
    *exploded = Time::Exploded();
    return;
  }
  TmToExploded(tm, micros, exploded);
}

bool FromExploded(const Time::Exploded& exploded, bool local, Time* time) {
  struct tm tm;
  if (!ExplodedToTm(exploded, &tm)) {
    *time = Time();
    return false;
  }
  // Both return -1 on failure, which is also the valid second before the epoch. The round trip
  // below tells them apart, since -1 explodes to that second and not to the fields asked for.
  time_t seconds = local ? mktime(&tm) : timegm(&tm);
  int64_t us = 0;
  int64_t offset_us = 0;
  // Seconds to microseconds, then the epoch shift, then the milliseconds, each checked: a far-off
  // year would otherwise overflow the 64-bit count.
  if (__builtin_mul_overflow(static_cast<int64_t>(seconds),
                             kMicrosecondsPerSecond, &us) ||
      __builtin_add_overflow(us, Time::kTimeTToMicrosecondsOffset, &offset_us) ||
      __builtin_add_overflow(offset_us,
                             int64_t{exploded.millisecond} * 1000, &us)) {
    *time = Time();
    return false;
  }
  Time result = Time::FromInternalValue(us);
  Time::Exploded check;
  Explode(us, local, &check);
  // For local time this also refuses an hour skipped by daylight saving, because mktime moves it
  // to one that exists.
  if (!RoundTripMatches(exploded, check)) {
    *time = Time();
    return false;
  }
  *time = result;
  return true;
}

// The pieces of an RFC 1123 date, split at blanks and commas.
std::vector<std::string_view> DateTokens(std::string_view text) {
  // "Tue, 05 Mar 2024 10:20:30 GMT" yields six tokens. They are views into the text, so it must
  // outlive them.
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() &&
           (text[i] == ' ' || text[i] == '\t' || text[i] == ',')) {
      ++i;
    }
    size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t' &&
           text[i] != ',') {
      ++i;
    }
    // Separators at the end of the text leave an empty run, which is no token.
    if (i > start) {
      tokens.push_back(text.substr(start, i - start));
    }
  }
  return tokens;
}

bool EqualsAsciiNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (size_t i = 0; i < a.size(); ++i) {
    // Folds ASCII letters only, so the result doesn't depend on the locale.
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
    if (x != y) {
      return false;
    }
  }
  return true;
}

// A run of exactly `min_digits` to `max_digits` ASCII digits.
bool ParseDigits(std::string_view text, size_t min_digits, size_t max_digits,
                 int* out) {
  // The length limit also keeps the sum below from overflowing; the callers here allow four digits
  // at most. On failure the output is left as it was.
  if (text.size() < min_digits || text.size() > max_digits) {
    return false;
  }
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
    value = value * 10 + (c - '0');
  }
  *out = value;
  return true;
}

// "hh:mm" or "hh:mm:ss".
bool ParseClock(std::string_view text, Time::Exploded* e) {
  size_t first = text.find(':');
  if (first == std::string_view::npos) {
    return false;
  }
  std::string_view rest = text.substr(first + 1);
  size_t second = rest.find(':');
  // Without a second colon the length is npos, and substr then takes all that remains.
  std::string_view minutes = rest.substr(0, second);
  if (!ParseDigits(text.substr(0, first), 1, 2, &e->hour) ||
      !ParseDigits(minutes, 2, 2, &e->minute)) {
    return false;
  }
  e->second = 0;
  return second == std::string_view::npos ||
         ParseDigits(rest.substr(second + 1), 2, 2, &e->second);
}

// The zone's offset east of UTC, in minutes.
bool ParseZone(std::string_view text, int* offset_minutes) {
  for (std::string_view utc : {"GMT", "UTC", "UT", "Z"}) {
    if (EqualsAsciiNoCase(text, utc)) {
      *offset_minutes = 0;
      return true;
    }
  }
  int hhmm = 0;
  // Takes a sign and exactly four digits, with the last two at most 59.
  if (text.size() != 5 || (text[0] != '+' && text[0] != '-') ||
      !ParseDigits(text.substr(1), 4, 4, &hhmm) || hhmm % 100 > 59) {
    return false;
  }
  // "-0530" parses as 530, giving 5 * 60 + 30 = 330, which the sign turns into -330.
  int minutes = (hhmm / 100) * 60 + hhmm % 100;
  *offset_minutes = text[0] == '-' ? -minutes : minutes;
  return true;
}

bool ParseRfc1123(const char* time_string, bool local_without_zone,
                  Time* parsed_time) {
  *parsed_time = Time();
  if (!time_string) {
    return false;
  }
  static constexpr std::string_view kWeekdays[] = {"Sun", "Mon", "Tue", "Wed",
                                                   "Thu", "Fri", "Sat"};
  static constexpr std::string_view kMonths[] = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun",
      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::vector<std::string_view> tokens = DateTokens(time_string);
  size_t next = 0;
  if (!tokens.empty()) {
    // The weekday is optional and is skipped without being compared to the date. Three letters
    // decide, so "Tuesday" matches as well.
    for (std::string_view day : kWeekdays) {
      if (EqualsAsciiNoCase(tokens[0].substr(0, 3), day) &&
          tokens[0].size() >= 3) {
        next = 1;
        break;
      }
    }
  }
  // Day, month, year and clock must remain, plus an optional zone. A weekday is skipped only if
  // there is a token, so the subtraction can't wrap.
  if (tokens.size() - next != 4 && tokens.size() - next != 5) {
    return false;
  }
  Time::Exploded e;
  if (!ParseDigits(tokens[next], 1, 2, &e.day_of_month)) {
    return false;
  }
  std::string_view month = tokens[next + 1];
  for (size_t m = 0; m < std::size(kMonths); ++m) {
    // Longer names match by their first three letters; with no match the month stays 0 and is
    // refused below.
    if (month.size() >= 3 && EqualsAsciiNoCase(month.substr(0, 3), kMonths[m])) {
      e.month = static_cast<int>(m) + 1;
    }
  }
  if (e.month == 0 || !ParseDigits(tokens[next + 2], 4, 4, &e.year) ||
      !ParseClock(tokens[next + 3], &e)) {
    return false;
  }
  bool has_zone = tokens.size() - next == 5;
  int offset_minutes = 0;
  if (has_zone && !ParseZone(tokens[next + 4], &offset_minutes)) {
    return false;
  }
  Time result;
  // Fields with a zone are first read as if they were UTC, then the offset east of UTC is
  // subtracted: 10:00 +0200 becomes 08:00 UTC. Only text without a zone can be taken as local
  // time.
  bool ok = (!has_zone && local_without_zone)
                ? Time::FromLocalExploded(e, &result)
                : Time::FromUTCExploded(e, &result);
  if (!ok) {
    return false;
  }
  *parsed_time = result - Minutes(offset_minutes);
  return true;
}

}  // namespace

std::ostream& operator<<(std::ostream& os, TimeDelta delta) {
  if (delta.is_max()) {
    return os << "inf s";
  }
  if (delta.is_min()) {
    return os << "-inf s";
  }
  char buf[64];
  // Six significant digits, not six decimals: 1.5 seconds prints as "1.5 s", 1234567 seconds as
  // "1.23457e+06 s".
  snprintf(buf, sizeof(buf), "%.6g s", delta.InSecondsF());
  return os << buf;
}

bool Time::Exploded::HasValidValues() const {
  // Each field is checked alone, so February 31 passes here and is refused by the round trip in
  // FromExploded.
  return month >= 1 && month <= 12 && day_of_week >= 0 && day_of_week <= 6 &&
         day_of_month >= 1 && day_of_month <= 31 && hour >= 0 && hour <= 23 &&
         minute >= 0 && minute <= 59 && second >= 0 && second <= 60 &&
         millisecond >= 0 && millisecond <= 999;
}

Time Time::Now() {
  // Relaxed order is enough, since no other data is published along with the pointer.
  return g_time_now.load(std::memory_order_relaxed)();
}

Time Time::NowFromSystemTime() {
  return subtle::TimeNowIgnoringOverride();
}

Time Time::FromTimeT(time_t tt) {
  // Zero means "no time" here and becomes the null Time, not the Unix epoch; ToTimeT() maps null
  // back to 0. The largest time_t pairs with Max() in the same way.
  if (tt == 0) {
    return Time();
  }
  if (tt == std::numeric_limits<time_t>::max()) {
    return Max();
  }
  return UnixEpoch() + Seconds(static_cast<int64_t>(tt));
}

time_t Time::ToTimeT() const {
  if (is_null()) {
    return 0;
  }
  if (is_max()) {
    return std::numeric_limits<time_t>::max();
  }
  if (is_min()) {
    return std::numeric_limits<time_t>::min();
  }
  return static_cast<time_t>((*this - UnixEpoch()).InSeconds());
}

Time Time::FromSecondsSinceUnixEpoch(double dt) {
  // Zero gives the null Time as in FromTimeT(), and so does NaN, which has no point in time to
  // stand for.
  if (dt == 0 || std::isnan(dt)) {
    return Time();
  }
  return UnixEpoch() + Seconds(dt);
}

double Time::InSecondsFSinceUnixEpoch() const {
  if (is_null()) {
    return 0;
  }
  if (is_inf()) {
    return is_max() ? std::numeric_limits<double>::infinity()
                    : -std::numeric_limits<double>::infinity();
  }
  return (*this - UnixEpoch()).InSecondsF();
}

Time Time::FromMillisecondsSinceUnixEpoch(int64_t ms) {
  // Unlike FromTimeT(), 0 gives the Unix epoch itself rather than the null Time.
  return UnixEpoch() + Milliseconds(ms);
}

Time Time::FromMillisecondsSinceUnixEpoch(double ms) {
  return UnixEpoch() + Milliseconds(ms);
}

int64_t Time::InMillisecondsSinceUnixEpoch() const {
  // Null gets no special case, unlike in ToTimeT(), and goes through the subtraction as it is.
  return (*this - UnixEpoch()).InMilliseconds();
}

double Time::InMillisecondsFSinceUnixEpoch() const {
  return (*this - UnixEpoch()).InMillisecondsF();
}

Time Time::FromTimeVal(struct timeval t) {
  // Both parts must be zero for null; 0 s and 1 us is an ordinary time just after the epoch.
  if (t.tv_sec == 0 && t.tv_usec == 0) {
    return Time();
  }
  return UnixEpoch() + Seconds(static_cast<int64_t>(t.tv_sec)) +
         Microseconds(static_cast<int64_t>(t.tv_usec));
}

struct timeval Time::ToTimeVal() const {
  struct timeval result = {};
  if (is_null()) {
    return result;
  }
  int64_t seconds = 0;
  int64_t micros = 0;
  // Rounding down keeps tv_usec non-negative even for times before 1970.
  SplitUnix(us_, &seconds, &micros);
  result.tv_sec = static_cast<time_t>(seconds);
  result.tv_usec = static_cast<suseconds_t>(micros);
  return result;
}

Time Time::FromTimeSpec(const struct timespec& ts) {
  // Division drops what is below a microsecond, so 1999 ns counts as 1 us. A zero timespec gives
  // the epoch, not null.
  return UnixEpoch() + Seconds(static_cast<int64_t>(ts.tv_sec)) +
         Microseconds(static_cast<int64_t>(ts.tv_nsec / 1000));
}

bool Time::FromUTCExploded(const Exploded& exploded, Time* time) {
  return FromExploded(exploded, /*local=*/false, time);
}

bool Time::FromLocalExploded(const Exploded& exploded, Time* time) {
  return FromExploded(exploded, /*local=*/true, time);
}

void Time::UTCExplode(Exploded* exploded) const {
  Explode(us_, /*local=*/false, exploded);
}

void Time::LocalExplode(Exploded* exploded) const {
  Explode(us_, /*local=*/true, exploded);
}

Time Time::UTCMidnight() const {
  Exploded e;
  UTCExplode(&e);
  // Clears the time of day and converts the fields back, so the result falls on the same UTC date.
  e.hour = e.minute = e.second = e.millisecond = 0;
  Time t;
  return FromUTCExploded(e, &t) ? t : Time();
}

Time Time::LocalMidnight() const {
  Exploded e;
  LocalExplode(&e);
  e.hour = e.minute = e.second = e.millisecond = 0;
  Time t;
  // Null if the conversion back fails, for instance on a date where daylight saving skips
  // midnight.
  return FromLocalExploded(e, &t) ? t : Time();
}

// static
bool Time::FromString(const char* time_string, Time* parsed_time) {
  return ParseRfc1123(time_string, /*local_without_zone=*/true, parsed_time);
}

// static
bool Time::FromUTCString(const char* time_string, Time* parsed_time) {
  return ParseRfc1123(time_string, /*local_without_zone=*/false, parsed_time);
}

std::ostream& operator<<(std::ostream& os, Time time) {
  // The two extremes are markers rather than dates, so they are named before the calendar
  // conversion.
  if (time.is_max()) {
    return os << "Time::Max()";
  }
  if (time.is_min()) {
    return os << "Time::Min()";
  }
  Time::Exploded e;
  time.UTCExplode(&e);
  int64_t seconds = 0;
  int64_t micros = 0;
  // Splits again because Exploded holds only milliseconds, while six decimals are printed.
  SplitUnix(time.ToInternalValue(), &seconds, &micros);
  char buf[64];
  snprintf(buf, sizeof(buf), "%04d-%02d-%02d %02d:%02d:%02d.%06lld UTC",
           e.year, e.month, e.day_of_month, e.hour, e.minute, e.second,
           static_cast<long long>(micros));
  return os << buf;
}

TimeTicks TimeTicks::Now() {
  return g_time_ticks_now.load(std::memory_order_relaxed)();
}

std::ostream& operator<<(std::ostream& os, TimeTicks time_ticks) {
  return os << time_ticks.since_origin().InMicroseconds() << " bogo-microseconds";
}

namespace subtle {

bool ScopedTimeClockOverrides::overrides_active_ = false;

ScopedTimeClockOverrides::ScopedTimeClockOverrides(
    TimeNowFunction time_override,
    TimeTicksNowFunction time_ticks_override) {
  overrides_active_ = true;
  // A null function leaves that clock as it is, so a test can override just one of the two.
  if (time_override) {
    g_time_now.store(time_override, std::memory_order_relaxed);
  }
  if (time_ticks_override) {
    g_time_ticks_now.store(time_ticks_override, std::memory_order_relaxed);
  }
}

ScopedTimeClockOverrides::~ScopedTimeClockOverrides() {
  // Puts back the real clocks, not whatever was set before, so overrides must not be nested.
  g_time_now.store(&TimeNowIgnoringOverride, std::memory_order_relaxed);
  g_time_ticks_now.store(&TimeTicksNowIgnoringOverride,
                         std::memory_order_relaxed);
  overrides_active_ = false;
}

Time TimeNowIgnoringOverride() {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  // Moves the Unix time to this class's zero point and cuts nanoseconds to whole microseconds.
  return Time::FromInternalValue(Time::kTimeTToMicrosecondsOffset +
                                 int64_t{ts.tv_sec} * kMicrosecondsPerSecond +
                                 ts.tv_nsec / 1000);
}

TimeTicks TimeTicksNowIgnoringOverride() {
  struct timespec ts;
  // The monotonic clock doesn't jump when the wall clock is set, so it suits measuring durations.
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return TimeTicks::FromInternalValue(int64_t{ts.tv_sec} *
                                          kMicrosecondsPerSecond +
                                      ts.tv_nsec / 1000);
}

}  // namespace subtle
}  // namespace base
