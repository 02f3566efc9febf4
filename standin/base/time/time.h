// Time values: TimeDelta (a signed span in microseconds), Time (wall-clock
// microseconds since 1601-01-01 UTC, the epoch stored files use) and TimeTicks
// (a monotonic clock for measuring intervals).
//
//   base::Time deadline = base::Time::Now() + base::Minutes(5);
//   base::TimeDelta left = deadline - base::Time::Now();
//
// Arithmetic saturates: a value that would overflow becomes the maximum or
// minimum, which count as +/- infinity and stay infinite under further
// arithmetic. Time() is the null time (internal value 0).
//
// Threading: plain values, safe to copy across threads. Now() may be redirected
// by a test's mock clock (base/time/time_override.h).

#ifndef BASE_TIME_TIME_H_
#define BASE_TIME_TIME_H_

#include <stdint.h>
#include <sys/time.h>
#include <time.h>

#include <compare>
#include <concepts>
#include <iosfwd>
#include <limits>
#include <type_traits>

namespace base {

class Time;
class TimeTicks;

namespace time_internal {

constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

constexpr int64_t SaturatedAdd(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) {
    return b < 0 ? kInt64Min : kInt64Max;
  }
  return r;
}

constexpr int64_t SaturatedSub(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_sub_overflow(a, b, &r)) {
    return b < 0 ? kInt64Max : kInt64Min;
  }
  return r;
}

constexpr int64_t SaturatedMul(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_mul_overflow(a, b, &r)) {
    return ((a < 0) != (b < 0)) ? kInt64Min : kInt64Max;
  }
  return r;
}

// Converts a floating value to int64, saturating; NaN becomes 0.
constexpr int64_t SaturatedFromDouble(double d) {
  if (d != d) {
    return 0;
  }
  if (d >= 9223372036854775807.0) {
    return kInt64Max;
  }
  if (d <= -9223372036854775808.0) {
    return kInt64Min;
  }
  return static_cast<int64_t>(d);
}

}  // namespace time_internal

class TimeDelta {
 public:
  constexpr TimeDelta() = default;

  static constexpr TimeDelta FromInternalValue(int64_t us) {
    return TimeDelta(us);
  }
  static constexpr TimeDelta FromMicroseconds(int64_t us) {
    return TimeDelta(us);
  }
  static constexpr TimeDelta Max() {
    return TimeDelta(time_internal::kInt64Max);
  }
  static constexpr TimeDelta Min() {
    return TimeDelta(time_internal::kInt64Min);
  }
  // The largest finite delta.
  static constexpr TimeDelta FiniteMax() {
    return TimeDelta(time_internal::kInt64Max - 1);
  }
  static constexpr TimeDelta FiniteMin() {
    return TimeDelta(time_internal::kInt64Min + 1);
  }

  constexpr int64_t ToInternalValue() const { return delta_; }

  constexpr bool is_zero() const { return delta_ == 0; }
  constexpr bool is_positive() const { return delta_ > 0; }
  constexpr bool is_negative() const { return delta_ < 0; }
  constexpr bool is_max() const { return delta_ == time_internal::kInt64Max; }
  constexpr bool is_min() const { return delta_ == time_internal::kInt64Min; }
  constexpr bool is_inf() const { return is_min() || is_max(); }

  constexpr TimeDelta magnitude() const {
    if (is_min()) {
      return Max();
    }
    return TimeDelta(delta_ < 0 ? -delta_ : delta_);
  }

  // Conversions. The integer forms truncate toward zero; infinities map to
  // the integer type's extremes (or +/- infinity for the floating forms).
  constexpr int InDays() const {
    return is_inf() ? (is_max() ? std::numeric_limits<int>::max()
                                : std::numeric_limits<int>::min())
                    : static_cast<int>(delta_ / kMicrosecondsPerDay);
  }
  constexpr int InHours() const {
    return is_inf() ? (is_max() ? std::numeric_limits<int>::max()
                                : std::numeric_limits<int>::min())
                    : static_cast<int>(delta_ / kMicrosecondsPerHour);
  }
  constexpr int InMinutes() const {
    return is_inf() ? (is_max() ? std::numeric_limits<int>::max()
                                : std::numeric_limits<int>::min())
                    : static_cast<int>(delta_ / kMicrosecondsPerMinute);
  }
  constexpr int64_t InSeconds() const {
    return is_inf() ? delta_ : delta_ / kMicrosecondsPerSecond;
  }
  constexpr int64_t InMilliseconds() const {
    return is_inf() ? delta_ : delta_ / kMicrosecondsPerMillisecond;
  }
  constexpr int64_t InMillisecondsRoundedUp() const {
    if (is_inf()) {
      return delta_;
    }
    int64_t q = delta_ / kMicrosecondsPerMillisecond;
    return (delta_ > 0 && delta_ % kMicrosecondsPerMillisecond != 0) ? q + 1
                                                                     : q;
  }
  constexpr int64_t InMicroseconds() const { return delta_; }
  constexpr int64_t InNanoseconds() const {
    return is_inf() ? delta_ : time_internal::SaturatedMul(delta_, 1000);
  }
  constexpr double InDaysF() const { return InSecondsF() / 86400.0; }
  constexpr double InHoursF() const { return InSecondsF() / 3600.0; }
  constexpr double InMinutesF() const { return InSecondsF() / 60.0; }
  constexpr double InSecondsF() const {
    return is_inf() ? (is_max() ? std::numeric_limits<double>::infinity()
                                : -std::numeric_limits<double>::infinity())
                    : static_cast<double>(delta_) / kMicrosecondsPerSecond;
  }
  constexpr double InMillisecondsF() const {
    return is_inf() ? InSecondsF()
                    : static_cast<double>(delta_) / kMicrosecondsPerMillisecond;
  }
  constexpr double InMicrosecondsF() const {
    return is_inf() ? InSecondsF() : static_cast<double>(delta_);
  }

  // Rounds down to a multiple of `interval` (toward negative infinity).
  constexpr TimeDelta FloorToMultiple(TimeDelta interval) const {
    if (is_inf() || interval.is_zero()) {
      return *this;
    }
    if (interval.is_inf()) {
      return TimeDelta();
    }
    int64_t i = interval.magnitude().delta_;
    int64_t r = delta_ % i;
    if (r < 0) {
      r += i;
    }
    return TimeDelta(delta_ - r);
  }

  // An infinite operand wins; infinities of opposite sign cancel to zero.
  constexpr TimeDelta operator+(TimeDelta other) const {
    if (other.is_inf() || is_inf()) {
      if (other.is_inf() && is_inf() && other.delta_ != delta_) {
        return TimeDelta();
      }
      return is_inf() ? *this : other;
    }
    return TimeDelta(time_internal::SaturatedAdd(delta_, other.delta_));
  }
  constexpr TimeDelta operator-(TimeDelta other) const {
    return *this + (-other);
  }
  constexpr TimeDelta operator-() const {
    if (is_max()) {
      return Min();
    }
    if (is_min()) {
      return Max();
    }
    return TimeDelta(-delta_);
  }
  constexpr TimeDelta& operator+=(TimeDelta other) {
    return *this = *this + other;
  }
  constexpr TimeDelta& operator-=(TimeDelta other) {
    return *this = *this - other;
  }

  template <typename T>
    requires std::is_arithmetic_v<T>
  constexpr TimeDelta operator*(T a) const {
    if constexpr (std::is_floating_point_v<T>) {
      return TimeDelta(
          time_internal::SaturatedFromDouble(static_cast<double>(delta_) * a));
    } else {
      if (is_inf()) {
        return a == 0 ? TimeDelta()
                      : ((a < 0) ? -*this : *this);
      }
      return TimeDelta(
          time_internal::SaturatedMul(delta_, static_cast<int64_t>(a)));
    }
  }
  template <typename T>
    requires std::is_arithmetic_v<T>
  constexpr TimeDelta operator/(T a) const {
    if constexpr (std::is_floating_point_v<T>) {
      return TimeDelta(
          time_internal::SaturatedFromDouble(static_cast<double>(delta_) / a));
    } else {
      if (a == 0) {
        return delta_ == 0 ? TimeDelta() : (delta_ < 0 ? Min() : Max());
      }
      if (is_inf()) {
        return (a < 0) ? -*this : *this;
      }
      if (delta_ == time_internal::kInt64Min && a == -1) {
        return Max();
      }
      return TimeDelta(delta_ / static_cast<int64_t>(a));
    }
  }
  template <typename T>
    requires std::is_arithmetic_v<T>
  constexpr TimeDelta& operator*=(T a) {
    return *this = *this * a;
  }
  template <typename T>
    requires std::is_arithmetic_v<T>
  constexpr TimeDelta& operator/=(T a) {
    return *this = *this / a;
  }

  constexpr double operator/(TimeDelta a) const {
    return static_cast<double>(delta_) / static_cast<double>(a.delta_);
  }
  // Integer quotient; dividing by zero saturates.
  constexpr int64_t IntDiv(TimeDelta a) const {
    if (a.delta_ == 0) {
      return delta_ < 0 ? time_internal::kInt64Min : time_internal::kInt64Max;
    }
    if (delta_ == time_internal::kInt64Min && a.delta_ == -1) {
      return time_internal::kInt64Max;
    }
    return delta_ / a.delta_;
  }
  constexpr TimeDelta operator%(TimeDelta a) const {
    if (a.delta_ == 0 || (delta_ == time_internal::kInt64Min && a.delta_ == -1)) {
      return TimeDelta();
    }
    return TimeDelta(delta_ % a.delta_);
  }

  constexpr auto operator<=>(const TimeDelta&) const = default;

  static constexpr int64_t kMicrosecondsPerMillisecond = 1000;
  static constexpr int64_t kMicrosecondsPerSecond = 1000 * 1000;
  static constexpr int64_t kMicrosecondsPerMinute = kMicrosecondsPerSecond * 60;
  static constexpr int64_t kMicrosecondsPerHour = kMicrosecondsPerMinute * 60;
  static constexpr int64_t kMicrosecondsPerDay = kMicrosecondsPerHour * 24;

 private:
  constexpr explicit TimeDelta(int64_t us) : delta_(us) {}

  int64_t delta_ = 0;
};

template <typename T>
  requires std::is_arithmetic_v<T>
constexpr TimeDelta operator*(T a, TimeDelta td) {
  return td * a;
}

std::ostream& operator<<(std::ostream& os, TimeDelta delta);

namespace time_internal {

template <typename T>
constexpr TimeDelta FromUnits(T n, int64_t us_per_unit) {
  if constexpr (std::is_floating_point_v<T>) {
    return TimeDelta::FromMicroseconds(
        SaturatedFromDouble(static_cast<double>(n) * us_per_unit));
  } else {
    return TimeDelta::FromMicroseconds(
        SaturatedMul(static_cast<int64_t>(n), us_per_unit));
  }
}

}  // namespace time_internal

template <typename T>
  requires std::is_arithmetic_v<T>
constexpr TimeDelta Days(T n) {
  return time_internal::FromUnits(n, TimeDelta::kMicrosecondsPerDay);
}
template <typename T>
  requires std::is_arithmetic_v<T>
constexpr TimeDelta Hours(T n) {
  return time_internal::FromUnits(n, TimeDelta::kMicrosecondsPerHour);
}
template <typename T>
  requires std::is_arithmetic_v<T>
constexpr TimeDelta Minutes(T n) {
  return time_internal::FromUnits(n, TimeDelta::kMicrosecondsPerMinute);
}
template <typename T>
  requires std::is_arithmetic_v<T>
constexpr TimeDelta Seconds(T n) {
  return time_internal::FromUnits(n, TimeDelta::kMicrosecondsPerSecond);
}
template <typename T>
  requires std::is_arithmetic_v<T>
constexpr TimeDelta Milliseconds(T n) {
  return time_internal::FromUnits(n, TimeDelta::kMicrosecondsPerMillisecond);
}
template <typename T>
  requires std::is_arithmetic_v<T>
constexpr TimeDelta Microseconds(T n) {
  return time_internal::FromUnits(n, 1);
}
template <typename T>
  requires std::is_arithmetic_v<T>
constexpr TimeDelta Nanoseconds(T n) {
  if constexpr (std::is_floating_point_v<T>) {
    return TimeDelta::FromMicroseconds(
        time_internal::SaturatedFromDouble(static_cast<double>(n) / 1000.0));
  } else {
    return TimeDelta::FromMicroseconds(static_cast<int64_t>(n) / 1000);
  }
}

// What Time and TimeTicks share: an int64 of microseconds from an origin,
// with Max()/Min() as the infinities.
template <class T>
class TimeBase {
 public:
  constexpr bool is_null() const { return us_ == 0; }
  constexpr bool is_max() const { return us_ == time_internal::kInt64Max; }
  constexpr bool is_min() const { return us_ == time_internal::kInt64Min; }
  constexpr bool is_inf() const { return is_min() || is_max(); }

  static constexpr T Max() { return T(time_internal::kInt64Max); }
  static constexpr T Min() { return T(time_internal::kInt64Min); }
  static constexpr T FromInternalValue(int64_t us) { return T(us); }
  constexpr int64_t ToInternalValue() const { return us_; }

  // The span since the origin of this clock.
  constexpr TimeDelta since_origin() const {
    return TimeDelta::FromMicroseconds(us_);
  }

  constexpr T operator+(TimeDelta delta) const {
    return T((delta + since_origin()).InMicroseconds());
  }
  constexpr T operator-(TimeDelta delta) const {
    return T((-delta + since_origin()).InMicroseconds());
  }
  constexpr TimeDelta operator-(T other) const {
    return since_origin() - other.since_origin();
  }
  constexpr T& operator+=(TimeDelta delta) {
    return static_cast<T&>(*this = (*this + delta));
  }
  constexpr T& operator-=(TimeDelta delta) {
    return static_cast<T&>(*this = (*this - delta));
  }

  constexpr auto operator<=>(const TimeBase&) const = default;

 protected:
  constexpr explicit TimeBase(int64_t us) : us_(us) {}

  int64_t us_;
};

template <class T>
constexpr T operator+(TimeDelta delta, T t)
  requires std::derived_from<T, TimeBase<T>>
{
  return t + delta;
}

class Time : public TimeBase<Time> {
 public:
  // Microseconds between 1601-01-01 and 1970-01-01.
  static constexpr int64_t kTimeTToMicrosecondsOffset = INT64_C(11644473600000000);

  struct Exploded {
    int year = 0;          // four digits
    int month = 0;         // 1-based (January is 1)
    int day_of_week = 0;   // 0-based, Sunday is 0
    int day_of_month = 0;  // 1-based
    int hour = 0;
    int minute = 0;
    int second = 0;  // no leap seconds
    int millisecond = 0;

    // True when every field is in its range (day of month not checked
    // against the month's length).
    bool HasValidValues() const;
  };

  constexpr Time() : TimeBase(0) {}

  static Time Now();
  // Now() ignoring any mock clock; for code that must see the real time.
  static Time NowFromSystemTime();

  static constexpr Time UnixEpoch() { return Time(kTimeTToMicrosecondsOffset); }

  static constexpr Time FromDeltaSinceWindowsEpoch(TimeDelta delta) {
    return Time(delta.InMicroseconds());
  }
  constexpr TimeDelta ToDeltaSinceWindowsEpoch() const {
    return TimeDelta::FromMicroseconds(us_);
  }

  // time_t seconds since the Unix epoch. 0 maps to the null Time and back,
  // so an absent value stays absent.
  static Time FromTimeT(time_t tt);
  time_t ToTimeT() const;

  // Seconds since the Unix epoch; 0 (and NaN) map to the null Time and the
  // null Time maps to 0.
  static Time FromSecondsSinceUnixEpoch(double dt);
  double InSecondsFSinceUnixEpoch() const;

  // Milliseconds since the Unix epoch (the script clock); no null mapping.
  static Time FromMillisecondsSinceUnixEpoch(int64_t ms);
  static Time FromMillisecondsSinceUnixEpoch(double ms);
  int64_t InMillisecondsSinceUnixEpoch() const;
  double InMillisecondsFSinceUnixEpoch() const;

  static Time FromTimeVal(struct timeval t);
  struct timeval ToTimeVal() const;
  static Time FromTimeSpec(const struct timespec& ts);

  // Returns false (and sets *time to null) when `exploded` is out of range
  // or does not name a real date.
  [[nodiscard]] static bool FromUTCExploded(const Exploded& exploded,
                                            Time* time);
  [[nodiscard]] static bool FromLocalExploded(const Exploded& exploded,
                                              Time* time);
  void UTCExplode(Exploded* exploded) const;
  void LocalExplode(Exploded* exploded) const;

  Time UTCMidnight() const;
  Time LocalMidnight() const;

  // Parses an RFC 1123 date ("Tue, 10 May 2022 00:00:00 GMT"): an optional
  // weekday and comma, day, English month name, four-digit year, hh:mm[:ss],
  // and a zone ("GMT", "UTC", "UT", "Z" or +hhmm / -hhmm). A text without a
  // zone is local time for FromString and UTC for FromUTCString. Returns
  // false (and sets *parsed_time to null) for anything else, a date that
  // does not exist included.
  [[nodiscard]] static bool FromString(const char* time_string,
                                       Time* parsed_time);
  [[nodiscard]] static bool FromUTCString(const char* time_string,
                                          Time* parsed_time);

 private:
  friend class TimeBase<Time>;
  constexpr explicit Time(int64_t us) : TimeBase(us) {}
};

// "2022-05-10 00:00:00.000000 UTC": the UTC date and time with microseconds.
std::ostream& operator<<(std::ostream& os, Time time);

class TimeTicks : public TimeBase<TimeTicks> {
 public:
  constexpr TimeTicks() : TimeBase(0) {}

  // Monotonic; never goes backwards, unaffected by wall-clock changes.
  static TimeTicks Now();

 private:
  friend class TimeBase<TimeTicks>;
  constexpr explicit TimeTicks(int64_t us) : TimeBase(us) {}
};

std::ostream& operator<<(std::ostream& os, TimeTicks time_ticks);

}  // namespace base

#endif  // BASE_TIME_TIME_H_
