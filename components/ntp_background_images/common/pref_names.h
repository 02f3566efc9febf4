// Preference keys of the new tab page's backgrounds: the profile's background
// choice and the local-state keys of former sponsored and referral images,
// which are registered only so that the start-up clean-up can remove them.
//
// Threading: constants only.

#ifndef COMPONENTS_NTP_BACKGROUND_IMAGES_COMMON_PREF_NAMES_H_
#define COMPONENTS_NTP_BACKGROUND_IMAGES_COMMON_PREF_NAMES_H_

namespace ntp_background_images::prefs {

// Profile.
inline constexpr char kNewTabPageBackground[] = "pelva.new_tab_page.background";
// Registered by the view counter's factory.
inline constexpr char kNewTabPageShowBackgroundImage[] =
    "pelva.new_tab_page.show_background_image";
inline constexpr char kNewTabPageCustomBackgroundImageList[] =
    "pelva.new_tab_page.custom_background_image_list";
// An older switch for an uploaded background; migrated when some registration
// still declares it.
inline constexpr char kNewTabPageCustomBackgroundEnabled[] =
    "pelva.new_tab_page.custom_background_enabled";

// Entries of the background dictionary and the values the migration writes.
inline constexpr char kBackgroundTypeKey[] = "type";
inline constexpr char kBackgroundRandomKey[] = "random";
inline constexpr char kBackgroundSelectedValueKey[] = "selected_value";
inline constexpr char kBackgroundTypePelva[] = "pelva";
inline constexpr char kBackgroundTypeCustomImage[] = "custom_image";

// Local state.
inline constexpr char kNewTabsCreated[] =
    "pelva.new_tab_page.u7k_new_tabs_created";
inline constexpr char kSponsoredNewTabsCreated[] =
    "pelva.new_tab_page.u7k_sponsored_new_tabs_created";
inline constexpr char kNewTabPageCachedSuperReferralComponentInfo[] =
    "pelva.new_tab_page.cached_super_referral_component_info";
inline constexpr char kNewTabPageCachedSuperReferralComponentData[] =
    "pelva.new_tab_page.cached_super_referral_component_data";
inline constexpr char kNewTabPageCachedSuperReferralCode[] =
    "pelva.new_tab_page.cached_referral_code";
inline constexpr char kNewTabPageGetInitialSRComponentInProgress[] =
    "pelva.new_tab_page.get_initial_sr_component_in_progress";
inline constexpr char kCustomizeUsageU7K[] =
    "pelva.new_tab_page.customize_u7k_usage";

}  // namespace ntp_background_images::prefs

#endif  // COMPONENTS_NTP_BACKGROUND_IMAGES_COMMON_PREF_NAMES_H_
