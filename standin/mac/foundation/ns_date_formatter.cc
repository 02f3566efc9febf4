/*
 * Formats a moment as text through ICU and reads the current moment from a replaceable
 * process-wide clock, falling back to real time when the pointer is null.
 */
#include "mac/foundation/ns_date_formatter.h"

#include <atomic>

#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include "base/time/clock.h"

namespace {
std::atomic<const base::Clock*> g_clock{nullptr};
}  // namespace

NSDate NSDate::date() {
  // Loaded once, so that the null test and the call see the same pointer.
  const base::Clock* clock = g_clock.load();
  return NSDate(clock ? clock->Now() : base::Time::Now());
}

std::string NSDateFormatter::stringFromDate(const NSDate& date) const {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale =
      locale_ ? icu::Locale::createCanonical(locale_->c_str())
              : icu::Locale::getDefault();
  icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(format_), locale,
                               status);
  if (U_FAILURE(status)) {
    return std::string();
  }
  icu::UnicodeString text;
  // UDate is a double of milliseconds since 1970, so the value passes through unscaled.
  format.format(
      static_cast<UDate>(date.time().InMillisecondsFSinceUnixEpoch()), text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

namespace mac {

void SetDateClockForTesting(const base::Clock* clock) {
  g_clock.store(clock);
}

}  // namespace mac
