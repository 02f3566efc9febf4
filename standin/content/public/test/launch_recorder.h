// A launch callback for tests whose utilities must never run: it records
// each process launched and, while `*kill` holds (always, when null), kills
// it at once. Should the guard against a test binary started as a utility
// ever break, the child is stopped before it gets far: racing it is
// harmless, the signal ends it wherever it is.
//
//   ServiceProcessHost::SetProcessCallbacksForTesting(
//       RecordLaunchesAndKill(&launched), {});
//
// Threading: the callback runs on the launching sequence.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_LAUNCH_RECORDER_H_
#define STANDIN_CONTENT_PUBLIC_TEST_LAUNCH_RECORDER_H_

#include <signal.h>
#include <sys/types.h>

#include <vector>

#include "base/functional/bind.h"
#include "content/public/browser/service_process_host.h"

namespace content {

// `launched` and `kill` outlive the callback.
inline ServiceProcessHost::ProcessCallback RecordLaunchesAndKill(
    std::vector<pid_t>* launched,
    const bool* kill = nullptr) {
  return base::BindRepeating(
      [](std::vector<pid_t>* launched, const bool* kill, pid_t pid, int) {
        if ((!kill || *kill) && pid > 0) {
          ::kill(pid, SIGKILL);
        }
        launched->push_back(pid);
      },
      launched, kill);
}

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_LAUNCH_RECORDER_H_
