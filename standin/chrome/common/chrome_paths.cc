/*
 * Resolves the browser layer's path keys for base::PathService, which calls PathProvider back for
 * keys in the registered range; the per-user messaging directory builds on the user-data key,
 * while the system-wide one is fixed.
 */
#include "chrome/common/chrome_paths.h"

#include "base/base_paths.h"
#include "base/command_line.h"
#include "base/files/file_path.h"
#include "base/path_service.h"
#include "chrome/common/chrome_switches.h"

namespace chrome {
namespace {

constexpr char kProductDirName[] = "Tessal";

bool PathProvider(int key, base::FilePath* result) {
  switch (key) {
    case DIR_USER_DATA: {
      // Empty when the switch is absent or has no value; both lead to the default directory.
      base::FilePath dir = base::CommandLine::ForCurrentProcess()
                               ->GetSwitchValuePath(switches::kUserDataDir);
      if (dir.empty()) {
        base::FilePath app_data;
        if (!base::PathService::Get(base::DIR_APP_DATA, &app_data)) {
          return false;
        }
        dir = app_data.Append(kProductDirName);
      }
      *result = dir;
      return true;
    }
    case DIR_USER_NATIVE_MESSAGING: {
      base::FilePath user_data;
      // Asking the service again makes this key follow the switch: with /data/p it gives
      // /data/p/NativeMessagingHosts.
      if (!base::PathService::Get(DIR_USER_DATA, &user_data)) {
        return false;
      }
      *result = user_data.Append("NativeMessagingHosts");
      return true;
    }
    case DIR_NATIVE_MESSAGING:
      *result = base::FilePath("/Library")
                    .Append(kProductDirName)
                    .Append("NativeMessagingHosts");
      return true;
    default:
      return false;
  }
}

}  // namespace

void RegisterPathProvider() {
  static bool registered = false;
  // Keeps a repeated call from registering the same key range twice.
  if (registered) {
    return;
  }
  registered = true;
  base::PathService::RegisterProvider(PathProvider, PATH_START, PATH_END);
}

}  // namespace chrome
