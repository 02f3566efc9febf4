// A shortcut to a page on the user's desktop: a ".crwebloc" file named after
// the page (made unique with " (2)", " (3)" ...), with the page's icon, and,
// from macOS 12.0, the browser as its opener (older systems have no call
// for that; the file opens with whatever the system picks).
//
//   shortcuts::CreateShortcutOnUserDesktop(desktop, "News", url, icon,
//                                          base::BindOnce(&Done));
//
// Threading: a sequence that may block; the callback runs once every step
// has completed.

#ifndef PLATFORM_MAC_CHROME_BROWSER_SHORTCUTS_SHORTCUT_CREATOR_MAC_H_
#define PLATFORM_MAC_CHROME_BROWSER_SHORTCUTS_SHORTCUT_CREATOR_MAC_H_

#include <string>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "mac/app_kit/ns_image.h"

namespace shortcuts {

inline constexpr char kShortcutExtension[] = ".crwebloc";

// The path written, or an empty path when the file could not be written.
using ShortcutCreatedCallback = base::OnceCallback<void(base::FilePath)>;

void CreateShortcutOnUserDesktop(const base::FilePath& desktop,
                                 const std::string& title,
                                 const std::string& url,
                                 const NSImage& icon,
                                 ShortcutCreatedCallback callback);

}  // namespace shortcuts

#endif  // PLATFORM_MAC_CHROME_BROWSER_SHORTCUTS_SHORTCUT_CREATOR_MAC_H_
