/*
 * Widens the platform's settings allowlist with a fixed table and changes how one preference is
 * reported. The merged table is a process-wide static shared by every instance, so nothing that
 * depends on a profile may go into it. Reads go through the platform's GetPref first, and the
 * cookie controls mode may then be marked as enforced in the returned object. The stored
 * preference stays untouched, so the mark is worked out anew on each read and goes away once the
 * default control no longer blocks.
 */
#include "browser/extensions/api/settings_private/pelva_prefs_util.h"

#include "base/no_destructor.h"
#include "browser/search_engines/pref_names.h"
#include "chrome/browser/content_settings/cookie_settings_factory.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/profiles/profile.h"
#include "components/content_settings/core/browser/cookie_settings.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "url/gurl.h"

namespace {

using extensions::settings_api::PrefType;

// A preference found neither here nor in the platform's table is refused by both GetPref and
// SetPref, even if it is registered. A new row also changes the per-type counts that the unit test
// expects.
constexpr struct {
  const char* key;
  PrefType type;
} kPelvaKeys[] = {
    {"import_dialog_extensions", PrefType::kBoolean},
    {"import_dialog_payments", PrefType::kBoolean},
    {"pelva.palisar.advanced_view_enabled", PrefType::kBoolean},
    {"pelva.palisar.stats_badge_visible", PrefType::kBoolean},
    {"pelva.ad_default", PrefType::kBoolean},
    {"pelva.no_script_default", PrefType::kBoolean},
    {"pelva.google_login_default", PrefType::kBoolean},
    {"pelva.fb_embed_default", PrefType::kBoolean},
    {"pelva.twitter_embed_default", PrefType::kBoolean},
    {"pelva.linkedin_embed_default", PrefType::kBoolean},
    {"pelva.reduce_language", PrefType::kBoolean},
    {"pelva.other_search_engines_enabled", PrefType::kBoolean},
    {"pelva.autofill_private_windows", PrefType::kBoolean},
    {"pelva.show_bookmarks_button", PrefType::kBoolean},
    {"pelva.location_bar_is_wide", PrefType::kBoolean},
    {"pelva.autocomplete_enabled", PrefType::kBoolean},
    {"pelva.omnibox.history_suggestions_enabled", PrefType::kBoolean},
    {"pelva.omnibox.bookmark_suggestions_enabled", PrefType::kBoolean},
    {"pelva.ask_widevine_install", PrefType::kBoolean},
    {"pelva.tabs.mute_indicator_not_clickable", PrefType::kBoolean},
    {"browser.show_fullscreen_toolbar", PrefType::kBoolean},
    {"pelva.de_amp.enabled", PrefType::kBoolean},
    {"pelva.debounce.enabled", PrefType::kBoolean},
    {"pelva.new_tab_page.show_background_image", PrefType::kBoolean},
    {"pelva.new_tab_page.show_clock", PrefType::kBoolean},
    {"pelva.new_tab_page.show_stats", PrefType::kBoolean},
    {"browser.clear_data.browsing_history_on_exit", PrefType::kBoolean},
    {"browser.clear_data.download_history_on_exit", PrefType::kBoolean},
    {"browser.clear_data.cache_on_exit", PrefType::kBoolean},
    {"browser.clear_data.cookies_on_exit", PrefType::kBoolean},
    {"browser.clear_data.passwords_on_exit", PrefType::kBoolean},
    {"browser.clear_data.form_data_on_exit", PrefType::kBoolean},
    {"browser.clear_data.site_settings_on_exit", PrefType::kBoolean},
    {"browser.clear_data.hosted_apps_data_on_exit", PrefType::kBoolean},
    {"browser.clear_data.pelva_ixen", PrefType::kBoolean},
    {"browser.clear_data.pelva_ixen_on_exit", PrefType::kBoolean},
    {"pelva.mru_cycling_enabled", PrefType::kBoolean},
    {"pelva.enable_window_closing_confirm", PrefType::kBoolean},
    {"pelva.enable_closing_last_tab", PrefType::kBoolean},
    {"pelva.show_fullscreen_reminder", PrefType::kBoolean},
    {"pelva.gcm.channel_status", PrefType::kBoolean},
    {"omnibox.prevent_url_elisions", PrefType::kBoolean},
    {"pelva.enable_media_router_on_restart", PrefType::kBoolean},
    {"pelva.tabs.shared_pinned_tab", PrefType::kBoolean},
    {"pelva.tabs.hover_mode", PrefType::kNumber},
    {"pelva.new_tab_page.shows_options", PrefType::kNumber},
    {"pelva.request_otr.request_otr_action_option", PrefType::kNumber},
    {"webrtc.ip_handling_policy", PrefType::kString},
    // A string preference (the engine's GUID): told as a string so the page
    // can read and set it.
    {kSyncedDefaultPrivateSearchProviderGUID, PrefType::kString},
};

}  // namespace

const PelvaPrefsUtil::TypedPrefMap& PelvaPrefsUtil::GetAllowlistedKeys() {
  // The lambda runs once, with whichever instance calls first; later calls from other instances
  // get the same map. NoDestructor keeps the returned reference valid through shutdown.
  static base::NoDestructor<TypedPrefMap> keys([this] {
    // The qualified call reaches the platform's version directly. A virtual call would enter this
    // function again while its static is still being initialized. The result is copied, so the
    // platform's own map does not gain these entries.
    TypedPrefMap table = extensions::PrefsUtil::GetAllowlistedKeys();
    for (const auto& entry : kPelvaKeys) {
      // For a key the platform lists too, the type given here replaces the platform's, where a
      // plain insert would keep the old one.
      table.insert_or_assign(entry.key, entry.type);
    }
    return table;
  }());
  return *keys;
}

std::optional<extensions::settings_api::PrefObject> PelvaPrefsUtil::GetPref(
    const std::string& name) {
  std::optional<extensions::settings_api::PrefObject> pref =
      extensions::PrefsUtil::GetPref(name);
  // An unknown name comes back as nullopt, and other preferences pass through as the platform
  // reports them. An enforcement that is already set, for example by policy, is kept as it is, so
  // the cookie settings are looked up just for an unrestricted cookie mode.
  if (!pref || name != prefs::kCookieControlsMode ||
      pref->enforcement != extensions::settings_api::Enforcement::kNone) {
    return pref;
  }
  // The empty URL reads the default control.
  if (pelva_palisar::GetCookieControlType(
          HostContentSettingsMapFactory::GetForProfile(profile()),
          CookieSettingsFactory::GetForProfile(profile()).get(), GURL()) ==
      pelva_palisar::ControlType::BLOCK) {
    // With a default of BLOCK and no policy, kNone becomes kEnforced; with BLOCK_THIRD_PARTY or
    // ALLOW it stays kNone. The value and controlled_by remain the platform's.
    pref->enforcement = extensions::settings_api::Enforcement::kEnforced;
  }
  return pref;
}
