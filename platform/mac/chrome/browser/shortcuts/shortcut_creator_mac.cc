/*
 * Writes a page's URL into a new file on the desktop, then decorates that file with an icon and an
 * opener. The file comes first because both later steps address it by path. The callback is run on
 * either way out, with an empty path if no name could be written.
 */
#include "platform/mac/chrome/browser/shortcuts/shortcut_creator_mac.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "base/files/file_util.h"
#include "base/strings/stringprintf.h"
#include "mac/app_kit/ns_workspace.h"
#include "mac/foundation/ns_bundle.h"
#include "platform/mac/base/mac/mac_util.h"

namespace shortcuts {
namespace {

// Bounds the attempts: the plain title, then " (2)" up to " (100)", which makes 100 names at most.
constexpr int kMaxUniqueSuffix = 100;

// Creates the file exclusively, so that an existing one is never replaced.
bool WriteNew(const base::FilePath& path, const std::string& contents) {
  int fd = open(path.value().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                0644);
  if (fd < 0) {
    return false;
  }
  bool ok = write(fd, contents.data(), contents.size()) ==
            static_cast<ssize_t>(contents.size());
  // close() stands first so that the descriptor is released even after a short write; either
  // failure makes the result false.
  return close(fd) == 0 && ok;
}

}  // namespace

void CreateShortcutOnUserDesktop(const base::FilePath& desktop,
                                 const std::string& title,
                                 const std::string& url,
                                 const NSImage& icon,
                                 ShortcutCreatedCallback callback) {
  base::FilePath path;
  // A successful write sets the path, which ends the loop. If "News.crwebloc" exists, n = 2 tries
  // "News (2).crwebloc".
  for (int n = 1; n <= kMaxUniqueSuffix && path.empty(); ++n) {
    std::string name =
        n == 1 ? title : title + base::StringPrintf(" (%d)", n);
    base::FilePath candidate = desktop.Append(name + kShortcutExtension);
    if (WriteNew(candidate, url)) {
      path = candidate;
    }
  }
  if (path.empty()) {
    std::move(callback).Run(base::FilePath());
    return;
  }
  NSWorkspace& workspace = NSWorkspace::sharedWorkspace();
  workspace.setIcon(icon, path.value());
  std::optional<std::string> app_url = NSBundle::mainBundleURL();
  if (app_url && IsPlatformVersionAtLeast(kPlatformMacOS, 12, 0, 0)) {
    // The system answers at once here; the group ends after it.
    workspace.setDefaultApplicationAtURLToOpenFileAtURL(
        *app_url, "file://" + path.value(), nullptr);
  }
  std::move(callback).Run(path);
}

}  // namespace shortcuts
