// Crash keys: short texts by name that a crash report would carry. Kept in
// memory; tests read them back.
//
//   base::debug::SetCrashKeyString("AVCaptureDeviceCrash-Exception_name", n);
//
// Threading: any thread (under a lock).

#ifndef BASE_DEBUG_CRASH_LOGGING_H_
#define BASE_DEBUG_CRASH_LOGGING_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace base::debug {

void SetCrashKeyString(std::string_view name, std::string_view value);
// The key is no longer set.
void ClearCrashKeyString(std::string_view name);
// The keys set now, which a dump taken now carries.
std::map<std::string, std::string> GetCrashKeysSnapshot();
std::optional<std::string> GetCrashKeyValueForTesting(std::string_view name);
void ClearCrashKeysForTesting();

}  // namespace base::debug

#endif  // BASE_DEBUG_CRASH_LOGGING_H_
