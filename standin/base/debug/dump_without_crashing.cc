#include "base/debug/dump_without_crashing.h"

#include <map>
#include <string>
#include <utility>

#include "base/logging.h"
#include "base/no_destructor.h"
#include "base/synchronization/lock.h"

namespace base::debug {
namespace {

struct DumpState {
  Lock lock;
  std::map<std::pair<std::string, int>, TimeTicks> last_dump;
  int count = 0;
};

DumpState& State() {
  static NoDestructor<DumpState> state;
  return *state;
}

}  // namespace

bool DumpWithoutCrashing(const Location& location,
                         TimeDelta time_between_dumps) {
  DumpState& state = State();
  const TimeTicks now = TimeTicks::Now();
  {
    AutoLock guard(state.lock);
    auto key = std::make_pair(std::string(location.file_name()),
                              location.line_number());
    auto it = state.last_dump.find(key);
    if (it != state.last_dump.end() && now - it->second < time_between_dumps) {
      return false;
    }
    state.last_dump[key] = now;
    ++state.count;
  }
  LOG(ERROR) << "Dump without crashing at " << location.file_name() << ":"
             << location.line_number();
  return true;
}

int GetDumpCountForTesting() {
  AutoLock guard(State().lock);
  return State().count;
}

void ResetDumpWithoutCrashingForTesting() {
  AutoLock guard(State().lock);
  State().last_dump.clear();
  State().count = 0;
}

}  // namespace base::debug
