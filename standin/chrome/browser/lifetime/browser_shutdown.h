// How the browser is going away, as recorded when shutdown starts.
//
//   browser_shutdown::OnShutdownStarting(ShutdownType::kBrowserExit);
//   browser_shutdown::GetShutdownType();  // kBrowserExit
//
// Whether the application is trying to quit (the user asked to quit, or the
// close of all windows for quitting began).
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_LIFETIME_BROWSER_SHUTDOWN_H_
#define STANDIN_CHROME_BROWSER_LIFETIME_BROWSER_SHUTDOWN_H_

namespace browser_shutdown {

enum class ShutdownType {
  // Not shutting down.
  kNotValid = 0,
  // The last window was closed.
  kWindowClose = 1,
  // The user quit the browser.
  kBrowserExit = 2,
  // The user's session is ending (log out, restart, power off).
  kEndSession = 3,
  // Quit without a trace of a window (an app mode or the updater).
  kSilentExit = 4,
};

// Records `type` unless a shutdown type is already recorded.
void OnShutdownStarting(ShutdownType type);
ShutdownType GetShutdownType();
// Back to kNotValid, for tests.
void ResetShutdownTypeForTesting();
bool IsTryingToQuit();
void SetTryingToQuit(bool quitting);

}  // namespace browser_shutdown

#endif  // STANDIN_CHROME_BROWSER_LIFETIME_BROWSER_SHUTDOWN_H_
