#include "base/time/time.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "base/time/time_override.h"

namespace base {

namespace {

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
  tm->tm_year = e.year - 1900;
  tm->tm_mon = e.month - 1;
  tm->tm_mday = e.day_of_month;
  tm->tm_hour = e.hour;
  tm->tm_min = e.minute;
  tm->tm_sec = e.second;
  tm->tm_isdst = -1;
  return true;
}

// The normalising conversions accept Feb 30 as Mar 2; a round trip that
// changes the date means the input was not a real date.
bool RoundTripMatches(const Time::Exploded& in, const Time::Exploded& out) {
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
  e->millisecond = static_cast<int>(micros / 1000);
}

void Explode(int64_t us, bool local, Time::Exploded* exploded) {
  int64_t seconds = 0;
  int64_t micros = 0;
  SplitUnix(us, &seconds, &micros);
  time_t tt = static_cast<time_t>(seconds);
  struct tm tm = {};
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
  time_t seconds = local ? mktime(&tm) : timegm(&tm);
  int64_t us = 0;
  int64_t offset_us = 0;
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
  if (!RoundTripMatches(exploded, check)) {
    *time = Time();
    return false;
  }
  *time = result;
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
  snprintf(buf, sizeof(buf), "%.6g s", delta.InSecondsF());
  return os << buf;
}

bool Time::Exploded::HasValidValues() const {
  return month >= 1 && month <= 12 && day_of_week >= 0 && day_of_week <= 6 &&
         day_of_month >= 1 && day_of_month <= 31 && hour >= 0 && hour <= 23 &&
         minute >= 0 && minute <= 59 && second >= 0 && second <= 60 &&
         millisecond >= 0 && millisecond <= 999;
}

Time Time::Now() {
  return g_time_now.load(std::memory_order_relaxed)();
}

Time Time::NowFromSystemTime() {
  return subtle::TimeNowIgnoringOverride();
}

Time Time::FromTimeT(time_t tt) {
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
  return UnixEpoch() + Milliseconds(ms);
}

Time Time::FromMillisecondsSinceUnixEpoch(double ms) {
  return UnixEpoch() + Milliseconds(ms);
}

int64_t Time::InMillisecondsSinceUnixEpoch() const {
  return (*this - UnixEpoch()).InMilliseconds();
}

double Time::InMillisecondsFSinceUnixEpoch() const {
  return (*this - UnixEpoch()).InMillisecondsF();
}

Time Time::FromTimeVal(struct timeval t) {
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
  SplitUnix(us_, &seconds, &micros);
  result.tv_sec = static_cast<time_t>(seconds);
  result.tv_usec = static_cast<suseconds_t>(micros);
  return result;
}

Time Time::FromTimeSpec(const struct timespec& ts) {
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
  e.hour = e.minute = e.second = e.millisecond = 0;
  Time t;
  return FromUTCExploded(e, &t) ? t : Time();
}

Time Time::LocalMidnight() const {
  Exploded e;
  LocalExplode(&e);
  e.hour = e.minute = e.second = e.millisecond = 0;
  Time t;
  return FromLocalExploded(e, &t) ? t : Time();
}

std::ostream& operator<<(std::ostream& os, Time time) {
  if (time.is_max()) {
    return os << "Time::Max()";
  }
  if (time.is_min()) {
    return os << "Time::Min()";
  }
  Time::Exploded e;
  time.UTCExplode(&e);
  char buf[64];
  snprintf(buf, sizeof(buf), "%04d-%02d-%02d %02d:%02d:%02d.%03d UTC", e.year,
           e.month, e.day_of_month, e.hour, e.minute, e.second, e.millisecond);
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
  if (time_override) {
    g_time_now.store(time_override, std::memory_order_relaxed);
  }
  if (time_ticks_override) {
    g_time_ticks_now.store(time_ticks_override, std::memory_order_relaxed);
  }
}

ScopedTimeClockOverrides::~ScopedTimeClockOverrides() {
  g_time_now.store(&TimeNowIgnoringOverride, std::memory_order_relaxed);
  g_time_ticks_now.store(&TimeTicksNowIgnoringOverride,
                         std::memory_order_relaxed);
  overrides_active_ = false;
}

Time TimeNowIgnoringOverride() {
  struct timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return Time::FromInternalValue(Time::kTimeTToMicrosecondsOffset +
                                 int64_t{ts.tv_sec} * kMicrosecondsPerSecond +
                                 ts.tv_nsec / 1000);
}

TimeTicks TimeTicksNowIgnoringOverride() {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return TimeTicks::FromInternalValue(int64_t{ts.tv_sec} *
                                          kMicrosecondsPerSecond +
                                      ts.tv_nsec / 1000);
}

}  // namespace subtle
}  // namespace base
