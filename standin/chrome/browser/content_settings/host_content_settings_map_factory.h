// Each profile's content settings: one map per profile, its own for an
// off-the-record profile, built over the profile's preferences with the
// platform's providers and then those the embedder adds through its hook.
//
//   HostContentSettingsMap* map =
//       HostContentSettingsMapFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_CONTENT_SETTINGS_HOST_CONTENT_SETTINGS_MAP_FACTORY_H_
#define STANDIN_CHROME_BROWSER_CONTENT_SETTINGS_HOST_CONTENT_SETTINGS_MAP_FACTORY_H_

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class HostContentSettingsMap;

class HostContentSettingsMapFactory : public ProfileKeyedServiceFactory {
 public:
  // Adds the embedder's providers to a new map; null removes.
  using ProvidersHook = void (*)(HostContentSettingsMap* map);
  static void SetEmbedderProvidersHook(ProvidersHook hook);

  static HostContentSettingsMapFactory* GetInstance();
  // Built on first use; null for a profile without one (the system profile).
  static HostContentSettingsMap* GetForProfile(
      content::BrowserContext* context);

 private:
  friend class base::NoDestructor<HostContentSettingsMapFactory>;
  HostContentSettingsMapFactory();
  ~HostContentSettingsMapFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_CONTENT_SETTINGS_HOST_CONTENT_SETTINGS_MAP_FACTORY_H_
