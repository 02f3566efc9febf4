/*
 * Declares browser-wide preferences and their defaults, so that a read has a value when the
 * local-state file holds none. Ad-block and new-tab-page keys come from their components' own
 * functions. Two defaults are computed on the spot: the country from the system locale, and
 * metrics reporting from the release channel.
 */
#include "browser/pelva_local_state_prefs.h"

#include "base/time/time.h"
#include "base/values.h"
#include "browser/pelva_default_locale.h"
#include "chrome/common/channel_info.h"
#include "chrome/common/pref_names.h"
#include "components/constants/pref_names.h"
#include "components/ntp_background_images/browser/ntp_background_images_prefs.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/prefs/pref_registry_simple.h"

namespace {

// Metrics reporting is on by default only for pre-release builds.
bool IsPreReleaseChannel(version_info::Channel channel) {
  // There is no default label, so the compiler can warn when the enum gains a channel. UNKNOWN
  // counts as not pre-release, which leaves reporting off by default.
  switch (channel) {
    case version_info::Channel::CANARY:
    case version_info::Channel::DEV:
    case version_info::Channel::BETA:
      return true;
    case version_info::Channel::STABLE:
    case version_info::Channel::UNKNOWN:
      return false;
  }
  return false;
}

}  // namespace

void RegisterPelvaLocalStatePrefs(PrefRegistrySimple* registry) {
  RegisterPrefsForAdBlockService(registry);
  // A system locale of fr_CA.UTF-8 gives "CA" here; pt, which has no region, gives "US".
  registry->RegisterStringPref(kCountryCode,
                               pelva_l10n::GetDefaultCountryCode());
  // Changes the default of a key that must already be registered; a value the user has stored
  // still wins over it.
  registry->SetDefaultPrefValue(prefs::kConfirmToQuitEnabled,
                                base::Value(false));
  registry->SetDefaultPrefValue(
      prefs::kMetricsReportingEnabled,
      base::Value(IsPreReleaseChannel(chrome::GetChannel())));
  registry->RegisterTimePref(kIncognitoUsedTimestamp, base::Time());
  registry->RegisterIntegerPref(kPelvaDarkMode, 0);
  registry->RegisterTimePref(kOnboardingLastPalisarIconHighlightedTime,
                             base::Time());
  registry->RegisterBooleanPref(kWidevineOptedIn, false);
  registry->RegisterBooleanPref(kDefaultBrowserPromptEnabled, true);
  ntp_background_images::RegisterNewTabPageLocalStatePrefs(registry);
  RegisterObsoleteLocalStatePrefs(registry);
}

void RegisterObsoleteLocalStatePrefs(PrefRegistrySimple* registry) {
  // A key must be registered, with the type it was stored as, before the preference service can
  // look it up or clear it.
  registry->RegisterTimePref(kPlaylistFirstUsageTime, base::Time());
  registry->RegisterTimePref(kPlaylistLastUsageTime, base::Time());
  registry->RegisterBooleanPref(kPlaylistUsedSecondDay, false);
  registry->RegisterListPref(kPlaylistUsageWeeklyStorage);
  registry->RegisterBooleanPref(kTargetUserForSidebarEnabledTest, false);
  registry->RegisterDoublePref(kWhatsNewLastVersion, 0.0);
  registry->RegisterBooleanPref(kAdBlockCookieListOptInShown, false);
  registry->RegisterDictionaryPref(kPelvaWallet);
  registry->RegisterDictionaryPref(kPelvaSearchConversion);
  registry->RegisterIntegerPref(kPalisarU7KUsage, -1);
}
