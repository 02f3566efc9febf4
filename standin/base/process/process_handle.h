// The id of a process, and the current one's.
//
//   base::ProcessId self = base::GetCurrentProcId();
//
// Threading: any thread.

#ifndef STANDIN_BASE_PROCESS_PROCESS_HANDLE_H_
#define STANDIN_BASE_PROCESS_PROCESS_HANDLE_H_

#include <sys/types.h>
#include <unistd.h>

namespace base {

using ProcessId = pid_t;

inline ProcessId GetCurrentProcId() {
  return getpid();
}

}  // namespace base

#endif  // STANDIN_BASE_PROCESS_PROCESS_HANDLE_H_
