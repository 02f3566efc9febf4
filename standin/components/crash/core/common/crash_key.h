// A named crash key of bounded length: what it holds now is carried by a
// crash report (or a dump without crashing) taken while it is set.
//
//   static crash_reporter::CrashKeyString<32> key("Menu-command_id");
//   key.Set("40000");
//   ...
//   key.Clear();
//
// Threading: any thread.

#ifndef STANDIN_COMPONENTS_CRASH_CORE_COMMON_CRASH_KEY_H_
#define STANDIN_COMPONENTS_CRASH_CORE_COMMON_CRASH_KEY_H_

#include <stdint.h>

#include <string_view>

#include "base/debug/crash_logging.h"

namespace crash_reporter {

template <uint32_t MaxLength>
class CrashKeyString {
 public:
  // `name` is a literal, kept for the key's life.
  constexpr explicit CrashKeyString(const char* name) : name_(name) {}
  CrashKeyString(const CrashKeyString&) = delete;
  CrashKeyString& operator=(const CrashKeyString&) = delete;

  // A longer value is cut to MaxLength characters.
  void Set(std::string_view value) {
    base::debug::SetCrashKeyString(name_, value.substr(0, MaxLength));
  }
  void Clear() { base::debug::ClearCrashKeyString(name_); }

 private:
  const char* const name_;
};

}  // namespace crash_reporter

#endif  // STANDIN_COMPONENTS_CRASH_CORE_COMMON_CRASH_KEY_H_
