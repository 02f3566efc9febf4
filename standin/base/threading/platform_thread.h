// Small operations on the calling thread.
//
//   base::PlatformThread::Sleep(base::Milliseconds(10));
//
// Threading: each acts on the calling thread.

#ifndef BASE_THREADING_PLATFORM_THREAD_H_
#define BASE_THREADING_PLATFORM_THREAD_H_

#include <sys/types.h>

#include <string>

#include "base/time/time.h"

namespace base {

using PlatformThreadId = pid_t;

class PlatformThread {
 public:
  // Sleeps for real time, whatever a mock clock says.
  static void Sleep(TimeDelta duration);
  static PlatformThreadId CurrentId();
  // Names the thread for debuggers (the first 15 bytes are kept).
  static void SetName(const std::string& name);
  static const char* GetName();
};

}  // namespace base

#endif  // BASE_THREADING_PLATFORM_THREAD_H_
