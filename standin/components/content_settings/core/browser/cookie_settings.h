// A profile's cookie policy as the rest of the browser reads it: the default
// of the cookies type and whether third-party cookies are blocked.
//
//   content_settings::CookieSettings cookies(map, prefs, false);
//   cookies.ShouldBlockThirdPartyCookies();
//
// Threading: the UI thread. The map and the preferences must outlive it.

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_COOKIE_SETTINGS_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_COOKIE_SETTINGS_H_

#include "components/content_settings/core/common/content_settings.h"
#include "components/content_settings/core/common/cookie_settings_base.h"

class HostContentSettingsMap;
class PrefService;

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace content_settings {

class CookieSettings {
 public:
  CookieSettings(HostContentSettingsMap* map,
                 PrefService* prefs,
                 bool is_incognito);
  CookieSettings(const CookieSettings&) = delete;
  CookieSettings& operator=(const CookieSettings&) = delete;
  ~CookieSettings();

  // "profile.cookie_controls_mode", 0 (off) by default.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  ContentSetting GetDefaultCookieSetting() const;
  // Mode kBlockThirdParty, or kIncognitoOnly in an off-the-record profile.
  bool ShouldBlockThirdPartyCookies() const;

 private:
  HostContentSettingsMap* const map_;
  PrefService* const prefs_;
  const bool is_incognito_;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_COOKIE_SETTINGS_H_
