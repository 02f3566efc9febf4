// Foundation's dates and date formatter, over ICU: a date is a moment, "now"
// comes from a clock that tests can replace, and the formatter writes a date
// in the default time zone with an ICU pattern ("yyyy-MM-dd") in its locale,
// or in ICU's default locale when none was set.
//
//   NSDateFormatter formatter;
//   formatter.setLocale("en_US_POSIX");
//   formatter.setDateFormat("yyyy-MM-dd");
//   std::string day = formatter.stringFromDate(NSDate::date());
//
// Copyable values. Threading: any thread; the clock is set in a test's
// set-up.

#ifndef STANDIN_MAC_FOUNDATION_NS_DATE_FORMATTER_H_
#define STANDIN_MAC_FOUNDATION_NS_DATE_FORMATTER_H_

#include <optional>
#include <string>

#include "base/time/time.h"

namespace base {
class Clock;
}

class NSDate {
 public:
  explicit NSDate(base::Time time) : time_(time) {}
  // Now, by the test clock when one is set.
  static NSDate date();
  base::Time time() const { return time_; }

 private:
  base::Time time_;
};

class NSDateFormatter {
 public:
  // The locale of [NSLocale localeWithLocaleIdentifier:identifier].
  void setLocale(std::string identifier) { locale_ = std::move(identifier); }
  void setDateFormat(std::string format) { format_ = std::move(format); }
  // Empty when the pattern cannot be used.
  std::string stringFromDate(const NSDate& date) const;

 private:
  std::optional<std::string> locale_;
  std::string format_;
};

namespace mac {
// NSDate::date() reads `clock` (borrowed; it must outlive its use) until
// called again with null.
void SetDateClockForTesting(const base::Clock* clock);
}  // namespace mac

#endif  // STANDIN_MAC_FOUNDATION_NS_DATE_FORMATTER_H_
