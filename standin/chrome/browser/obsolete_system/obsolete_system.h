// What the platform says of an operating system that is, or soon is, out of
// support: the text of its warning.
//
//   std::u16string message = ObsoleteSystem::LocalizedObsoleteString();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_OBSOLETE_SYSTEM_OBSOLETE_SYSTEM_H_
#define STANDIN_CHROME_BROWSER_OBSOLETE_SYSTEM_OBSOLETE_SYSTEM_H_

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
};

#endif  // STANDIN_CHROME_BROWSER_OBSOLETE_SYSTEM_OBSOLETE_SYSTEM_H_
