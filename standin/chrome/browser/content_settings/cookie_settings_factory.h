// Each profile's cookie settings, shared by reference: an off-the-record
// profile has its own, over its own map.
//
//   scoped_refptr<content_settings::CookieSettings> settings =
//       CookieSettingsFactory::GetForProfile(profile);
//
// Threading: the UI thread.
#ifndef STANDIN_CHROME_BROWSER_CONTENT_SETTINGS_COOKIE_SETTINGS_FACTORY_H_
#define STANDIN_CHROME_BROWSER_CONTENT_SETTINGS_COOKIE_SETTINGS_FACTORY_H_

#include "base/memory/scoped_refptr.h"
#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class HostContentSettingsMap;
class PrefService;

namespace content_settings {
class CookieSettings;
}

class CookieSettingsFactory : public ProfileKeyedServiceFactory {
 public:
  static CookieSettingsFactory* GetInstance();
  // Built on first use; null for a profile without a content-settings map.
  static scoped_refptr<content_settings::CookieSettings> GetForProfile(
      content::BrowserContext* context);

  // Builds the embedder's subclass in place of the platform's settings.
  using EmbedderBuilder = scoped_refptr<content_settings::CookieSettings> (*)(
      HostContentSettingsMap* map,
      PrefService* prefs,
      bool is_incognito);
  static void SetEmbedderBuilder(EmbedderBuilder builder);

 private:
  friend class base::NoDestructor<CookieSettingsFactory>;
  CookieSettingsFactory();
  ~CookieSettingsFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_CONTENT_SETTINGS_COOKIE_SETTINGS_FACTORY_H_
