// Stored forms of the value types that JSON cannot hold exactly: unsigned
// 64-bit integers and times, both kept as decimal text (a time as its
// microseconds since 1601-01-01 UTC).
//
// Threading: pure functions.

#ifndef STANDIN_COMPONENTS_PREFS_INTERNAL_VALUE_CONVERSIONS_H_
#define STANDIN_COMPONENTS_PREFS_INTERNAL_VALUE_CONVERSIONS_H_

#include <stdint.h>

#include <optional>

#include "base/time/time.h"
#include "base/values.h"

namespace prefs::internal {

base::Value Uint64ToValue(uint64_t value);
// Empty unless `value` is a string holding a decimal unsigned 64-bit number.
std::optional<uint64_t> ValueToUint64(const base::Value& value);

base::Value TimeToValue(base::Time time);
// Empty unless `value` is a string holding a decimal signed 64-bit number.
std::optional<base::Time> ValueToTime(const base::Value& value);

}  // namespace prefs::internal

#endif  // STANDIN_COMPONENTS_PREFS_INTERNAL_VALUE_CONVERSIONS_H_
