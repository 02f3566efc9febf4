// Whether this is the browser's first run: the "First Run" sentinel file of
// the user-data directory is absent. The switch "force-first-run" makes any
// run the first, "no-first-run" none.
//
// Threading: any; reads the disk.

#ifndef STANDIN_CHROME_BROWSER_FIRST_RUN_FIRST_RUN_H_
#define STANDIN_CHROME_BROWSER_FIRST_RUN_FIRST_RUN_H_

#include "base/time/time.h"

namespace first_run {

inline constexpr char kSentinelFile[] = "First Run";

bool IsChromeFirstRun();
// Writes the sentinel; false when it cannot.
bool CreateSentinel();
// When the sentinel was made; null without one. Reads the disk: call it on a
// sequence that may block.
base::Time GetFirstRunSentinelCreationTime();

}  // namespace first_run

#endif  // STANDIN_CHROME_BROWSER_FIRST_RUN_FIRST_RUN_H_
