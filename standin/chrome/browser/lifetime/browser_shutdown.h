// Whether the application is trying to quit (the user asked to quit, or the
// close of all windows for quitting began).
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_LIFETIME_BROWSER_SHUTDOWN_H_
#define STANDIN_CHROME_BROWSER_LIFETIME_BROWSER_SHUTDOWN_H_

namespace browser_shutdown {

bool IsTryingToQuit();
void SetTryingToQuit(bool quitting);

}  // namespace browser_shutdown

#endif  // STANDIN_CHROME_BROWSER_LIFETIME_BROWSER_SHUTDOWN_H_
