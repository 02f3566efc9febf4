// Starting a child process on macOS, with the two guards older systems
// need: the child's working directory (a spawn file action from 10.15; the
// launching thread's own directory around the spawn below, so other threads
// never see it change) and the CPU security mitigations (from 11.0; left out
// below).
//
//   base::LaunchOptions options;
//   options.current_directory = base::FilePath("/tmp");
//   base::Process child = base::LaunchProcess({"pwd"}, options);
//
// Threading: any thread; blocks until the child is spawned, not until it
// ends.

#ifndef PLATFORM_MAC_BASE_PROCESS_LAUNCH_H_
#define PLATFORM_MAC_BASE_PROCESS_LAUNCH_H_

#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/process/process.h"

namespace base {

struct LaunchOptions {
  // The child's working directory; empty keeps the parent's.
  FilePath current_directory;
  bool enable_cpu_security_mitigations = false;
};

// `argv[0]` is looked up in PATH. An invalid process (id 0) when nothing was
// spawned.
Process LaunchProcess(const std::vector<std::string>& argv,
                      const LaunchOptions& options);

}  // namespace base

#endif  // PLATFORM_MAC_BASE_PROCESS_LAUNCH_H_
