// What content's main tells the service process host about the running
// executable.
//
// Threading: the main thread, before and after the browser runs.

#ifndef STANDIN_CONTENT_BROWSER_SERVICE_PROCESS_HOST_IMPL_H_
#define STANDIN_CONTENT_BROWSER_SERVICE_PROCESS_HOST_IMPL_H_

namespace content {

// True while the browser runs from an executable whose main declared that it
// serves utilities (ContentMainParams::serves_utilities): started again with
// "--type=utility", it comes back to ContentMain and serves one. A test
// binary that calls ContentMain itself would run its tests again instead, so
// it is never started as one.
void SetRunningExecutableServesUtilities(bool serves);

}  // namespace content

#endif  // STANDIN_CONTENT_BROWSER_SERVICE_PROCESS_HOST_IMPL_H_
