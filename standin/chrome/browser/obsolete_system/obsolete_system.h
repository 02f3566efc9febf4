// What the platform says of an operating system that is, or soon is, out of
// support: whether the running one is, and the text of its warning. Every
// system the browser runs on here is supported; tests set the answer.
//
//   if (ObsoleteSystem::IsObsoleteNowOrSoon()) { ... }
//   std::u16string message = ObsoleteSystem::LocalizedObsoleteString();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_OBSOLETE_SYSTEM_OBSOLETE_SYSTEM_H_
#define STANDIN_CHROME_BROWSER_OBSOLETE_SYSTEM_OBSOLETE_SYSTEM_H_

#include <optional>
#include <string>

#include "ui/base/l10n/l10n_util.h"

// The warning's text in the resource packs.
inline constexpr int IDS_OS_OBSOLETE_WARNING = 8760;

class ObsoleteSystem {
 public:
  ObsoleteSystem() = delete;

  static std::u16string LocalizedObsoleteString() {
    return l10n_util::GetStringUTF16(IDS_OS_OBSOLETE_WARNING);
  }

  static bool IsObsoleteNowOrSoon() {
    return TestAnswer().value_or(false);
  }
  // Null restores the system's own answer.
  static void SetIsObsoleteNowOrSoonForTesting(std::optional<bool> answer) {
    TestAnswer() = answer;
  }

 private:
  static std::optional<bool>& TestAnswer() {
    static std::optional<bool> answer;
    return answer;
  }
};

#endif  // STANDIN_CHROME_BROWSER_OBSOLETE_SYSTEM_OBSOLETE_SYSTEM_H_
