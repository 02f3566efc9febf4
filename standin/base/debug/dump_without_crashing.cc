/*
 * Turns a report from a source position into a counted log line, unless that position reported too
 * recently. The times, the count and the copied crash keys sit behind one lock and change
 * together, so the test readers see a consistent state.
 */
#include "base/debug/dump_without_crashing.h"

#include "base/debug/crash_logging.h"

#include <map>
#include <string>
#include <utility>

#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/synchronization/lock.h"
#include "base/thread_annotations.h"

namespace base::debug {
namespace {

struct DumpState {
  Lock lock;
  int count GUARDED_BY(lock) = 0;
  // Keyed by file and line: the function name adds nothing.
  std::map<std::pair<std::string, int>, Time> last_dump GUARDED_BY(lock);
  std::map<std::string, std::string> last_dump_crash_keys GUARDED_BY(lock);
};

DumpState& GetState() {
  static NoDestructor<DumpState> state;
  return *state;
}

}  // namespace

bool DumpWithoutCrashing(const Location& location,
                         TimeDelta time_between_dumps) {
  DumpState& state = GetState();
  const Time now = Time::Now();
  {
    AutoLock guard(state.lock);
    // A null file name becomes an empty one, since a std::string cannot be built from null.
    auto key = std::make_pair(
        std::string(location.file_name() ? location.file_name() : ""),
        location.line_number());
    auto it = state.last_dump.find(key);
    // A clock that went back (a test's mock) does not extend the quiet time.
    if (it != state.last_dump.end() && now - it->second < time_between_dumps &&
        now >= it->second) {
      // A throttled call leaves the stored time alone, so a steady stream of calls cannot prolong
      // the quiet time. With an interval of 24 hours, a dump at hour 0 blocks one at hour 23 but
      // not one at hour 24.
      return false;
    }
    state.last_dump[key] = now;
    // Takes the crash key lock while holding this one; the crash key code does not call back here,
    // so the two cannot deadlock.
    state.last_dump_crash_keys = GetCrashKeysSnapshot();
    ++state.count;
  }
  LOG(ERROR) << "Dump without crashing at " << location.ToString();
  return true;
}

int GetDumpWithoutCrashingCountForTesting() {
  DumpState& state = GetState();
  AutoLock guard(state.lock);
  return state.count;
}

std::map<std::string, std::string> GetLastDumpCrashKeysForTesting() {
  DumpState& state = GetState();
  AutoLock guard(state.lock);
  return state.last_dump_crash_keys;
}

void ResetDumpWithoutCrashingThrottlingForTesting() {
  DumpState& state = GetState();
  AutoLock guard(state.lock);
  state.count = 0;
  state.last_dump.clear();
  state.last_dump_crash_keys.clear();
}

}  // namespace base::debug
