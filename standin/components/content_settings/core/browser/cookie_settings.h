// A profile's cookie policy as the rest of the browser reads it: the default
// of the cookies type, whether third-party cookies are blocked, and the
// shared cookie decisions over the profile's map.
//
//   auto cookies = base::MakeRefCounted<content_settings::CookieSettings>(
//       map, prefs, false);
//   cookies->ShouldBlockThirdPartyCookies();
//
// Shared: the profile's factory keeps one, and its users hold references.
// Threading: the UI thread, but for the decisions of the base, which read
// only the map. The map and the preferences must outlive it; a subclass
// keeps what other threads reach under lock().

#ifndef STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_COOKIE_SETTINGS_H_
#define STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_COOKIE_SETTINGS_H_

#include <optional>

#include "base/memory/ref_counted.h"
#include "base/observer_list.h"
#include "base/synchronization/lock.h"
#include "components/content_settings/core/common/content_settings.h"
#include "components/content_settings/core/common/cookie_settings_base.h"
#include "components/prefs/pref_change_registrar.h"
#include "net/cookies/site_for_cookies.h"
#include "url/origin.h"

class HostContentSettingsMap;
class PrefService;

namespace user_prefs {
class PrefRegistrySyncable;
}

namespace content_settings {

class CookieSettings : public CookieSettingsBase,
                       public base::RefCountedThreadSafe<CookieSettings> {
 public:
  CookieSettings(HostContentSettingsMap* map,
                 PrefService* prefs,
                 bool is_incognito);
  CookieSettings(const CookieSettings&) = delete;
  CookieSettings& operator=(const CookieSettings&) = delete;

  // "profile.cookie_controls_mode", 0 (off) by default.
  static void RegisterProfilePrefs(user_prefs::PrefRegistrySyncable* registry);

  ContentSetting GetDefaultCookieSetting() const;

  // Told when ShouldBlockThirdPartyCookies() changes its answer.
  class Observer : public base::CheckedObserver {
   public:
    virtual void OnThirdPartyCookieBlockingChanged(
        bool block_third_party_cookies) {}
  };
  // The preference is watched only while someone observes, so that a
  // reference kept past the profile never touches its preferences.
  void AddObserver(Observer* observer);
  void RemoveObserver(Observer* observer);

  // The profile is going away: after it, no decision is asked of the
  // settings, though references may live on. Overrides run this one too.
  virtual void ShutdownOnUIThread();

  // The origin under which `origin`'s storage is kept ephemeral under the
  // top-level site, asked by a renderer's worker; the platform keeps none.
  // Any thread.
  virtual std::optional<url::Origin> AllowEphemeralStorageAccess(
      const url::Origin& origin,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<url::Origin>& top_frame_origin);

  // CookieSettingsBase:
  ContentSetting GetContentSetting(const GURL& primary_url,
                                   const GURL& secondary_url,
                                   SettingInfo* info) const override;
  // Mode kBlockThirdParty, or kIncognitoOnly in an off-the-record profile.
  bool ShouldBlockThirdPartyCookies() const override;

 protected:
  friend class base::RefCountedThreadSafe<CookieSettings>;
  ~CookieSettings() override;

  // Guards the state that other threads read.
  base::Lock& lock() const { return lock_; }

 private:
  void OnCookieControlsModeChanged();

  mutable base::Lock lock_;

  HostContentSettingsMap* const map_;
  PrefService* const prefs_;
  const bool is_incognito_;

  base::ObserverList<Observer> observers_;
  PrefChangeRegistrar pref_change_registrar_;
  bool last_block_third_party_ = false;
};

}  // namespace content_settings

#endif  // STANDIN_COMPONENTS_CONTENT_SETTINGS_CORE_BROWSER_COOKIE_SETTINGS_H_
