/*
 * Sleeps, names and identifies the calling thread through the standard library and Linux calls;
 * the full name stays in a thread-local string for reading back.
 */
#include "base/threading/platform_thread.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace base {

namespace {
thread_local std::string t_thread_name;
}  // namespace

// static
void PlatformThread::Sleep(TimeDelta duration) {
  if (duration.is_positive()) {
    std::this_thread::sleep_for(
        std::chrono::microseconds(duration.InMicroseconds()));
  }
}

// static
PlatformThreadId PlatformThread::CurrentId() {
  return static_cast<PlatformThreadId>(syscall(SYS_gettid));
}

// static
void PlatformThread::SetName(const std::string& name) {
  t_thread_name = name;
  // Linux rejects names over 15 bytes plus the terminator, hence the cut.
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

// static
const char* PlatformThread::GetName() {
  // The pointer holds until this thread is renamed or ends.
  return t_thread_name.c_str();
}

}  // namespace base
