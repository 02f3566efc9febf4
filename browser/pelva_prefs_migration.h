// Brings stored preferences up to the current set of keys at every start:
// the system's steps around the platform's profile migration
// (chrome::MigrateObsoleteProfilePrefs) and after the platform's local-state
// migration. No step keeps a version marker: once an old key has been moved
// or cleared, later runs find nothing to do.
//
//   MigratePelvaProfilePrefsBeforePlatform(prefs);
//   ... the platform's steps ...
//   MigratePelvaProfilePrefsAfterPlatform(prefs);
//
// REQUIRES: every key named here is registered (the registration routines of
// the profile and of local state run first).
// Threading: UI thread, while the profile (or the browser process) is being
// initialised.

#ifndef BROWSER_PELVA_PREFS_MIGRATION_H_
#define BROWSER_PELVA_PREFS_MIGRATION_H_

class PrefService;

// "gcm.channel_status" -> "pelva.gcm.channel_status".
void MigrateGcmChannelStatusPref(PrefService* prefs);
// "browser.has_seen_welcome_page" -> "pelva.has_seen_pelva_welcome_page".
void MigrateWelcomePageSeenPref(PrefService* prefs);
// A stored "pelva.always_show_bookmark_bar_on_ntp" becomes the platform's
// bookmark-bar visibility state.
void MigrateBookmarkBarVisibilityPref(PrefService* prefs);
// Carries the old vertical-tabs switch over to the platform's, then clears
// the keys of removed features.
void MigrateObsoleteFeaturePrefs(PrefService* prefs);
// Clears the stored "net.network_prediction_options" of a profile once, so
// that the system's default applies to profiles of older versions; a choice
// the user makes afterwards is kept.
void MigrateNetworkPredictionOptionsPref(PrefService* prefs);

// The system's profile steps that run before the platform's own.
void MigratePelvaProfilePrefsBeforePlatform(PrefService* prefs);
// The system's profile steps that run after the platform's own.
void MigratePelvaProfilePrefsAfterPlatform(PrefService* prefs);

// The ten obsolete local-state keys.
void ClearObsoleteLocalStatePrefs(PrefService* local_state);
// The system's local-state steps, after the platform's local-state migration.
void MigratePelvaLocalStatePrefs(PrefService* local_state);

#endif  // BROWSER_PELVA_PREFS_MIGRATION_H_
