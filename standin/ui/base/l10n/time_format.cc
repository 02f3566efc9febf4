#include "ui/base/l10n/time_format.h"

#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/reldatefmt.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ui/base/resource/resource_bundle.h"

namespace ui {

namespace {

// The bundle's locale once it is set up; English before.
icu::Locale TextLocale() {
  if (ResourceBundle::HasSharedInstance()) {
    return icu::Locale(ResourceBundle::GetSharedInstance().locale().c_str());
  }
  return icu::Locale("en", "US");
}

}  // namespace

// static
std::u16string TimeFormat::Simple(Format format,
                                  Length length,
                                  base::TimeDelta delta) {
  static constexpr struct {
    int64_t seconds;
    UDateRelativeUnit unit;
  } kUnits[] = {{86400, UDAT_RELATIVE_DAYS},
                {3600, UDAT_RELATIVE_HOURS},
                {60, UDAT_RELATIVE_MINUTES},
                {1, UDAT_RELATIVE_SECONDS}};
  const int64_t seconds = delta.is_negative() ? 0 : delta.InSeconds();
  int64_t count = 0;
  UDateRelativeUnit unit = UDAT_RELATIVE_SECONDS;
  for (const auto& candidate : kUnits) {
    if (seconds < candidate.seconds && candidate.seconds != 1) {
      continue;
    }
    // Rounded without adding first, which would overflow at the limit.
    count = seconds / candidate.seconds;
    if (candidate.seconds > 1 &&
        (seconds % candidate.seconds) * 2 >= candidate.seconds) {
      ++count;
    }
    unit = candidate.unit;
    break;
  }

  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale = TextLocale();
  // Whole counts without grouping, as the pages show them.
  std::unique_ptr<icu::NumberFormat> number_format(
      icu::NumberFormat::createInstance(locale, status));
  if (U_FAILURE(status) || !number_format) {
    return std::u16string();
  }
  number_format->setGroupingUsed(false);
  number_format->setMaximumFractionDigits(0);
  icu::RelativeDateTimeFormatter formatter(locale, number_format.release(),
                                           UDAT_STYLE_LONG,
                                           UDISPCTX_CAPITALIZATION_NONE,
                                           status);
  icu::UnicodeString text;
  // A double holds every count up to 2^53 days exactly; beyond that no
  // delta reaches.
  formatter.format(static_cast<double>(count), UDAT_DIRECTION_LAST, unit,
                   text, status);
  if (U_FAILURE(status)) {
    return std::u16string();
  }
  return std::u16string(text.getBuffer(), static_cast<size_t>(text.length()));
}

}  // namespace ui
