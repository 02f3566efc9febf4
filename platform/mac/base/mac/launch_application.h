// Launching an application bundle, with URLs for it to open or none: from
// macOS 10.15 through the workspace's open configuration; below, through the
// older synchronous calls with the launch option bits. The result reaches
// the callback the same way on both.
//
//   base::mac::LaunchApplication(app_path, {"--flag"}, {}, {.activate = false},
//                                base::BindOnce(&OnLaunched));
//
// Threading: the UI thread; below 10.15 the callback runs before the call
// returns.

#ifndef PLATFORM_MAC_BASE_MAC_LAUNCH_APPLICATION_H_
#define PLATFORM_MAC_BASE_MAC_LAUNCH_APPLICATION_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/functional/callback.h"
#include "mac/app_kit/ns_workspace.h"

namespace base::mac {

struct LaunchApplicationOptions {
  bool activate = true;
  bool create_new_instance = false;
  bool prompt_user_if_needed = false;
  bool hidden_in_background = false;
};

// The application (null on failure) and the system's error.
using LaunchApplicationCallback =
    OnceCallback<void(NSRunningApplicationPtr, std::optional<NSError>)>;

void LaunchApplication(const FilePath& app_bundle_path,
                       const std::vector<std::string>& arguments,
                       const std::vector<std::string>& url_specs,
                       LaunchApplicationOptions options,
                       LaunchApplicationCallback callback);

namespace internal {
// The workspace launch option bits of the calls below 10.15.
uint64_t LegacyLaunchOptions(const LaunchApplicationOptions& options);
}  // namespace internal

}  // namespace base::mac

#endif  // PLATFORM_MAC_BASE_MAC_LAUNCH_APPLICATION_H_
