// Carries HTTPS-only mode between the platform's preference
// "https_only_mode_enabled" and the system's HTTPS-upgrade setting for all
// sites, by the feature "HttpsByDefault": with it on the system's setting
// holds strict mode and the preference is cleared; with it off the
// preference holds it and the setting falls back to standard. Running it
// again changes nothing.
//
//   MigrateHttpsOnlyModePref(profile);  // at each profile's initialisation
//
// Threading: the UI thread.

#ifndef BROWSER_PROFILES_HTTPS_ONLY_MODE_MIGRATION_H_
#define BROWSER_PROFILES_HTTPS_ONLY_MODE_MIGRATION_H_

class Profile;

void MigrateHttpsOnlyModePref(Profile* profile);

#endif  // BROWSER_PROFILES_HTTPS_ONLY_MODE_MIGRATION_H_
