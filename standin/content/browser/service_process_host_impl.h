// What content's main tells the service process host about the running
// executable.
//
// Threading: the main thread, before and after the browser runs.

#ifndef STANDIN_CONTENT_BROWSER_SERVICE_PROCESS_HOST_IMPL_H_
#define STANDIN_CONTENT_BROWSER_SERVICE_PROCESS_HOST_IMPL_H_

namespace content {

// True while the running executable's main is content's, which starts it
// again as a utility process when asked. Any other executable (a test
// binary) would run its own main instead, so it is never started as one.
void SetRunningExecutableServesUtilities(bool serves);

}  // namespace content

#endif  // STANDIN_CONTENT_BROWSER_SERVICE_PROCESS_HOST_IMPL_H_
