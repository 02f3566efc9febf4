// Reports an unexpected state as a crash dump and carries on. Dumps from one
// source position are throttled: at most one per `time_between_dumps`
// (a day by default), so a fault hit in a loop costs one report.
//
//   base::debug::DumpWithoutCrashing(FROM_HERE, base::Days(1));
//
// No crash reporter runs here, so a dump is a counted log line. Throttling
// follows Time::Now(), which tests can mock. Threading: any thread.

#ifndef BASE_DEBUG_DUMP_WITHOUT_CRASHING_H_
#define BASE_DEBUG_DUMP_WITHOUT_CRASHING_H_

#include <map>
#include <string>

#include "base/location.h"
#include "base/time/time.h"

namespace base::debug {

// Returns whether a dump was taken (false when throttled).
bool DumpWithoutCrashing(const Location& location = Location::Current(),
                         TimeDelta time_between_dumps = Days(1));

// Dumps taken since start (or the last reset).
int GetDumpWithoutCrashingCountForTesting();
// The crash keys the last dump carried; empty before the first.
std::map<std::string, std::string> GetLastDumpCrashKeysForTesting();
// Forgets the count and every position's last dump.
void ResetDumpWithoutCrashingThrottlingForTesting();

}  // namespace base::debug

#endif  // BASE_DEBUG_DUMP_WITHOUT_CRASHING_H_
