#include "ui/base/l10n/time_format.h"

#include <cstdint>
#include <string>

#include "base/strings/utf_string_conversions.h"

namespace ui {

// static
std::u16string TimeFormat::Simple(Format format,
                                  Length length,
                                  base::TimeDelta delta) {
  static constexpr struct {
    int64_t seconds;
    const char* name;
  } kUnits[] = {
      {86400, "day"}, {3600, "hour"}, {60, "minute"}, {1, "second"}};
  const int64_t seconds = delta.is_negative() ? 0 : delta.InSeconds();
  for (const auto& unit : kUnits) {
    if (seconds < unit.seconds && unit.seconds != 1) {
      continue;
    }
    // Rounded without adding first, which would overflow at the limit.
    int64_t count = seconds / unit.seconds;
    if (unit.seconds > 1 && (seconds % unit.seconds) * 2 >= unit.seconds) {
      ++count;
    }
    std::string text = std::to_string(count) + " " + unit.name +
                       (count == 1 ? "" : "s") + " ago";
    return base::UTF8ToUTF16(text);
  }
  return std::u16string();
}

}  // namespace ui
