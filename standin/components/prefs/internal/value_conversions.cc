/*
 * Writes 64-bit integers and times as decimal strings and parses them back, with an empty result
 * for anything that does not parse.
 */
#include "components/prefs/internal/value_conversions.h"

#include "base/strings/string_number_conversions.h"

namespace prefs::internal {

base::Value Uint64ToValue(uint64_t value) {
  return base::Value(base::NumberToString(value));
}

std::optional<uint64_t> ValueToUint64(const base::Value& value) {
  const std::string* text = value.GetIfString();
  uint64_t result = 0;
  // The null check must come first, as the parser needs a string: the text "5" is parsed, the
  // integer 5 gives nullopt.
  if (!text || !base::StringToUint64(*text, &result)) {
    return std::nullopt;
  }
  return result;
}

base::Value TimeToValue(base::Time time) {
  return base::Value(
      base::NumberToString(time.ToDeltaSinceWindowsEpoch().InMicroseconds()));
}

std::optional<base::Time> ValueToTime(const base::Value& value) {
  const std::string* text = value.GetIfString();
  // Signed, because a time before the epoch has a negative count.
  int64_t microseconds = 0;
  if (!text || !base::StringToInt64(*text, &microseconds)) {
    return std::nullopt;
  }
  return base::Time::FromDeltaSinceWindowsEpoch(
      base::TimeDelta::FromMicroseconds(microseconds));
}

}  // namespace prefs::internal
