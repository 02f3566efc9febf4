// Each profile's privacy-sandbox settings service (off-the-record profiles
// their own). The platform's settings are not stood in: the service is what
// the embedder's builder makes, and without one a profile gets none.
//
//   PrivacySandboxSettingsFactory::SetEmbedderServiceBuilder(&Build);
//   PrivacySandboxSettingsFactory::GetForProfile(profile);
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_PRIVACY_SANDBOX_PRIVACY_SANDBOX_SETTINGS_FACTORY_H_
#define STANDIN_CHROME_BROWSER_PRIVACY_SANDBOX_PRIVACY_SANDBOX_SETTINGS_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class PrivacySandboxSettingsFactory : public ProfileKeyedServiceFactory {
 public:
  // Builds the service of a context; null removes.
  using ServiceBuilder =
      std::unique_ptr<KeyedService> (*)(content::BrowserContext* context);
  static void SetEmbedderServiceBuilder(ServiceBuilder builder);

  static PrivacySandboxSettingsFactory* GetInstance();
  static KeyedService* GetForProfile(content::BrowserContext* context);

 private:
  friend class base::NoDestructor<PrivacySandboxSettingsFactory>;
  PrivacySandboxSettingsFactory();
  ~PrivacySandboxSettingsFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // STANDIN_CHROME_BROWSER_PRIVACY_SANDBOX_PRIVACY_SANDBOX_SETTINGS_FACTORY_H_
