// The application's own restart. Nothing restarts here: the request is
// counted, so that tests can tell whether it was made.
//
//   chrome::AttemptRestart();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_LIFETIME_APPLICATION_LIFETIME_H_
#define STANDIN_CHROME_BROWSER_LIFETIME_APPLICATION_LIFETIME_H_

namespace chrome {

// Closes the windows and starts the application again.
void AttemptRestart();

// The restarts asked for since the last reset.
int GetAttemptRestartCountForTesting();
void ResetAttemptRestartCountForTesting();

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_LIFETIME_APPLICATION_LIFETIME_H_
