// The filter-list service's keys in local state and their registration: the
// user's custom filters, list subscriptions and regional choices.
//
//   RegisterPrefsForAdBlockService(local_state_registry);
//
// Threading: UI thread, at start-up.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_LOCAL_STATE_PREFS_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_LOCAL_STATE_PREFS_H_

#include "components/prefs/pref_registry_simple.h"

inline constexpr char kAdBlockCookieListSettingTouched[] =
    "pelva.ad_block.cookie_list_setting_touched";
inline constexpr char kAdBlockMobileNotificationsListSettingTouched[] =
    "pelva.ad_block.mobile_notifications_list_setting_touched";
inline constexpr char kAdBlockCustomFilters[] = "pelva.ad_block.custom_filters";
inline constexpr char kAdBlockRegionalFilters[] =
    "pelva.ad_block.regional_filters";
inline constexpr char kAdBlockListSubscriptions[] =
    "pelva.ad_block.list_subscriptions";
inline constexpr char kAdBlockCheckedDefaultRegion[] =
    "pelva.ad_block.checked_default_region";
inline constexpr char kAdBlockCheckedAllDefaultRegions[] =
    "pelva.ad_block.checked_all_default_regions";

// Header-only so that the service's library is not needed to register them.
inline void RegisterPrefsForAdBlockService(PrefRegistrySimple* registry) {
  registry->RegisterBooleanPref(kAdBlockCookieListSettingTouched, false);
  registry->RegisterBooleanPref(kAdBlockMobileNotificationsListSettingTouched,
                                false);
  registry->RegisterStringPref(kAdBlockCustomFilters, "");
  registry->RegisterDictionaryPref(kAdBlockRegionalFilters);
  registry->RegisterDictionaryPref(kAdBlockListSubscriptions);
  registry->RegisterBooleanPref(kAdBlockCheckedDefaultRegion, false);
  registry->RegisterBooleanPref(kAdBlockCheckedAllDefaultRegions, false);
}

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_AD_BLOCK_LOCAL_STATE_PREFS_H_
