/*
 * Detects headless mode from the command line and prepares the user-data directory for it.
 */
#include "chrome/browser/headless/headless_mode_util.h"

#include "base/command_line.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "chrome/common/chrome_switches.h"

namespace headless {

bool IsHeadlessMode() {
  return base::CommandLine::ForCurrentProcess()->HasSwitch(switches::kHeadless);
}

HeadlessModeHandle::HeadlessModeHandle() = default;
HeadlessModeHandle::~HeadlessModeHandle() = default;

// A non-null handle is the sign of success. `error` must not be null, and it is written only on
// failure.
std::unique_ptr<HeadlessModeHandle> InitHeadlessMode(std::string* error) {
  const base::FilePath user_data_dir =
      base::CommandLine::ForCurrentProcess()->GetSwitchValuePath(
          switches::kUserDataDir);
  // Without a directory on the command line there is nothing to create and setup succeeds.
  // CreateDirectory also returns true for a directory that already exists.
  if (!user_data_dir.empty() && !base::CreateDirectory(user_data_dir)) {
    *error = "Cannot create the user data directory " + user_data_dir.value();
    return nullptr;
  }
  return std::make_unique<HeadlessModeHandle>();
}

}  // namespace headless
