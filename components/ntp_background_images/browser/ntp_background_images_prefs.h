// Registration and start-up migration of the new tab page's preferences: the
// local-state keys of former sponsored and referral images (declared only to
// be cleared), and the clean-up of the page's older profile keys. The
// background choice itself is NTPBackgroundPrefs'.
//
//   ntp_background_images::RegisterNewTabPageLocalStatePrefs(registry);
//   ntp_background_images::MigrateNewTabPageShowTopSitesPref(prefs);
//
// Threading: UI thread.

#ifndef COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_NTP_BACKGROUND_IMAGES_PREFS_H_
#define COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_NTP_BACKGROUND_IMAGES_PREFS_H_

class PrefRegistrySimple;
class PrefService;

namespace ntp_background_images {

// Local state.
void RegisterNewTabPageLocalStatePrefs(PrefRegistrySimple* registry);
void MigrateObsoleteNewTabPageLocalStatePrefs(PrefService* local_state);

// Profile migrations, run at every start.
// Carries a stored top-sites switch over to the platform's shortcuts switch,
// then clears the page's former widget switches.
void MigrateNewTabPageShowTopSitesPref(PrefService* prefs);
// Turns a stored "custom background" switch into the background's type.
void MigrateNewTabPageCustomBackgroundPref(PrefService* prefs);
// Clears the branded-wallpaper keys.
void MigrateObsoleteNewTabPageProfilePrefs(PrefService* prefs);

}  // namespace ntp_background_images

#endif  // COMPONENTS_NTP_BACKGROUND_IMAGES_BROWSER_NTP_BACKGROUND_IMAGES_PREFS_H_
