// Crash keys: short texts by name that a crash report would carry. Kept in
// memory; tests read them back.
//
//   base::debug::SetCrashKeyString("AVCaptureDeviceCrash-Exception_name", n);
//
// Threading: any thread (under a lock).

#ifndef BASE_DEBUG_CRASH_LOGGING_H_
#define BASE_DEBUG_CRASH_LOGGING_H_

#include <optional>
#include <string>
#include <string_view>

namespace base::debug {

void SetCrashKeyString(std::string_view name, std::string_view value);
std::optional<std::string> GetCrashKeyValueForTesting(std::string_view name);
void ClearCrashKeysForTesting();

}  // namespace base::debug

#endif  // BASE_DEBUG_CRASH_LOGGING_H_
