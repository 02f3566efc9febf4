// A diagnostic report of a state that should not happen, taken without
// stopping the process. Reports from one place are throttled: a second call
// from the same location within `time_between_dumps` takes none.
//
//   base::debug::DumpWithoutCrashing(FROM_HERE, base::Days(1));
//
// The stand-in keeps no crash reporter: a report is a log line and a count.
// Thread-safe.

#ifndef BASE_DEBUG_DUMP_WITHOUT_CRASHING_H_
#define BASE_DEBUG_DUMP_WITHOUT_CRASHING_H_

#include "base/location.h"
#include "base/time/time.h"

namespace base::debug {

// True when a report was taken.
bool DumpWithoutCrashing(const Location& location = Location::Current(),
                         TimeDelta time_between_dumps = Days(1));

// Reports taken so far, and forgetting the throttle state (tests only).
int GetDumpCountForTesting();
void ResetDumpWithoutCrashingForTesting();

}  // namespace base::debug

#endif  // BASE_DEBUG_DUMP_WITHOUT_CRASHING_H_
