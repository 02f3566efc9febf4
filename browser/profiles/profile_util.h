// Profile set-up steps of the browser window's code, run by the profile
// manager as it initialises each profile.
//
//   MigrateHttpsOnlyModePref(profile);
//
// Threading: the UI thread.

#ifndef BROWSER_PROFILES_PROFILE_UTIL_H_
#define BROWSER_PROFILES_PROFILE_UTIL_H_

class Profile;

// Keeps HTTPS-only in one place: with "HttpsByDefault" on, the platform's
// "https_only_mode_enabled" becomes the strict HTTPS-upgrade setting for all
// sites; with it off, a strict setting becomes the platform's preference and
// the setting returns to standard. A profile without a content-settings map
// is left alone.
void MigrateHttpsOnlyModePref(Profile* profile);

#endif  // BROWSER_PROFILES_PROFILE_UTIL_H_
