/*
 * Answers cookie policy questions by passing content-setting lookups to the profile's map and by
 * deriving third-party blocking from a preference and the incognito flag. While someone observes,
 * a change of that preference recomputes the answer. The first observer starts the watch; removing
 * the last one, or shutdown, ends it.
 */
#include "components/content_settings/core/browser/cookie_settings.h"

#include "base/functional/bind.h"
#include "components/content_settings/core/browser/host_content_settings_map.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/pref_service.h"

namespace content_settings {

CookieSettings::CookieSettings(HostContentSettingsMap* map,
                               PrefService* prefs,
                               bool is_incognito)
    : map_(map), prefs_(prefs), is_incognito_(is_incognito) {}

CookieSettings::~CookieSettings() = default;

// static
void CookieSettings::RegisterProfilePrefs(
    user_prefs::PrefRegistrySyncable* registry) {
  registry->RegisterIntegerPref(prefs::kCookieControlsMode,
                                static_cast<int>(CookieControlsMode::kOff));
}

ContentSetting CookieSettings::GetDefaultCookieSetting() const {
  return map_->GetDefaultContentSetting(ContentSettingsType::COOKIES);
}

ContentSetting CookieSettings::GetContentSetting(const GURL& primary_url,
                                                 const GURL& secondary_url,
                                                 SettingInfo* info) const {
  return map_->GetContentSetting(primary_url, secondary_url,
                                 ContentSettingsType::COOKIES, info);
}

bool CookieSettings::ShouldBlockThirdPartyCookies() const {
  auto mode = static_cast<CookieControlsMode>(
      prefs_->GetInteger(prefs::kCookieControlsMode));
  return mode == CookieControlsMode::kBlockThirdParty ||
         (mode == CookieControlsMode::kIncognitoOnly && is_incognito_);
}

void CookieSettings::AddObserver(Observer* observer) {
  // The baseline is taken afresh with the first observer, because mode changes made while nobody
  // observed did not update it. A stale one could hide a change or report one that did not happen.
  if (observers_.empty()) {
    last_block_third_party_ = ShouldBlockThirdPartyCookies();
    pref_change_registrar_.Init(prefs_);
    pref_change_registrar_.Add(
        prefs::kCookieControlsMode,
        base::BindRepeating(&CookieSettings::OnCookieControlsModeChanged,
                            base::Unretained(this)));
  }
  observers_.AddObserver(observer);
}

void CookieSettings::RemoveObserver(Observer* observer) {
  observers_.RemoveObserver(observer);
  if (observers_.empty()) {
    pref_change_registrar_.Reset();
  }
}

void CookieSettings::ShutdownOnUIThread() {
  pref_change_registrar_.Reset();
}

void CookieSettings::OnCookieControlsModeChanged() {
  const bool block = ShouldBlockThirdPartyCookies();
  // The mode can change without changing the answer: in a regular profile, going from kOff to
  // kIncognitoOnly leaves it false, and nobody is told.
  if (block == last_block_third_party_) {
    return;
  }
  // Stored before the loop, so that if an observer changes the mode again, the nested call
  // compares with the new answer.
  last_block_third_party_ = block;
  for (Observer& observer : observers_) {
    observer.OnThirdPartyCookieBlockingChanged(block);
  }
}

std::optional<url::Origin> CookieSettings::AllowEphemeralStorageAccess(
    const url::Origin& origin,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<url::Origin>& top_frame_origin) {
  return std::nullopt;
}

}  // namespace content_settings
