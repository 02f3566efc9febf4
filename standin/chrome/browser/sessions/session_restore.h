// Whether a profile's previous session is being restored, and the callbacks
// run when a restore ends. The restore machinery reports start and end.
//
//   base::CallbackListSubscription subscription =
//       SessionRestore::RegisterOnSessionRestoredCallback(
//           base::BindRepeating(&OnRestored));  // (Profile*, int tabs)
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_SESSIONS_SESSION_RESTORE_H_
#define STANDIN_CHROME_BROWSER_SESSIONS_SESSION_RESTORE_H_

#include "base/callback_list.h"

class Profile;

class SessionRestore {
 public:
  using CallbackList = base::RepeatingCallbackList<void(Profile*, int)>;

  SessionRestore() = delete;

  static bool IsRestoring(const Profile* profile);
  static base::CallbackListSubscription RegisterOnSessionRestoredCallback(
      const base::RepeatingCallback<void(Profile*, int)>& callback);

  // A restore of `profile`'s session begins; windows made until it ends
  // belong to it.
  static void OnRestoreStarted(Profile* profile);
  // It ended with `num_tabs_restored` tabs; the callbacks run.
  static void OnRestoreFinished(Profile* profile, int num_tabs_restored);
};

#endif  // STANDIN_CHROME_BROWSER_SESSIONS_SESSION_RESTORE_H_
