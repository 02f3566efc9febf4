// Short texts for lengths of time, as pages show them: "5 minutes ago".
//
//   ui::TimeFormat::Simple(ui::TimeFormat::FORMAT_ELAPSED,
//                          ui::TimeFormat::LENGTH_LONG, base::Minutes(5));
//
// Worded by ICU's relative-time formatter in the resource bundle's
// locale (English before the bundle is set up). Threading: any.

#ifndef STANDIN_UI_BASE_L10N_TIME_FORMAT_H_
#define STANDIN_UI_BASE_L10N_TIME_FORMAT_H_

#include <string>

#include "base/time/time.h"

namespace ui {

class TimeFormat {
 public:
  enum Format {
    // How long ago: "3 days ago".
    FORMAT_ELAPSED,
  };
  enum Length {
    // Whole words: "minutes", not "mins".
    LENGTH_LONG,
  };

  TimeFormat() = delete;

  // `delta` in the largest whole unit of seconds, minutes, hours or days
  // that fits, rounded to the nearest; a negative delta counts as zero.
  static std::u16string Simple(Format format, Length length,
                               base::TimeDelta delta);
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_L10N_TIME_FORMAT_H_
