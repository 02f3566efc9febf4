// The stricter rule for restoring the previous session's session cookies
// ("PelvaCleanupSessionCookiesOnSessionRestore", on by default): after a
// crash they are restored; otherwise only when the platform's rule says so
// and the browser restarted itself ("was.restarted", read once per process
// and cleared at once). An ordinary quit and start therefore drops them even
// when the previous tabs come back.
//
// Threading: the UI thread.

#ifndef BROWSER_PROFILES_PELVA_SESSION_COOKIES_H_
#define BROWSER_PROFILES_PELVA_SESSION_COOKIES_H_

#include "base/feature_list.h"

class Profile;

namespace pelva {

BASE_DECLARE_FEATURE(kPelvaCleanupSessionCookiesOnSessionRestore);

// The profile's decision, given the platform's answer.
bool ShouldRestoreOldSessionCookies(Profile* profile, bool platform_answer);

// Forgets the process's reading of "was.restarted".
void ResetWasRestartedForTesting();

}  // namespace pelva

#endif  // BROWSER_PROFILES_PELVA_SESSION_COOKIES_H_
