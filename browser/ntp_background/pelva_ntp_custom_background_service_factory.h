// The factory of each regular profile's custom background service; other
// profiles get none.
//
// Threading: the UI thread.

#ifndef BROWSER_NTP_BACKGROUND_PELVA_NTP_CUSTOM_BACKGROUND_SERVICE_FACTORY_H_
#define BROWSER_NTP_BACKGROUND_PELVA_NTP_CUSTOM_BACKGROUND_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

namespace ntp_background_images {
class PelvaNTPCustomBackgroundService;
}

class PelvaNTPCustomBackgroundServiceFactory
    : public ProfileKeyedServiceFactory {
 public:
  static PelvaNTPCustomBackgroundServiceFactory* GetInstance();
  // Built on first use; null for a profile that has none.
  static ntp_background_images::PelvaNTPCustomBackgroundService* GetForProfile(
      Profile* profile);

 private:
  friend class base::NoDestructor<PelvaNTPCustomBackgroundServiceFactory>;
  PelvaNTPCustomBackgroundServiceFactory();
  ~PelvaNTPCustomBackgroundServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // BROWSER_NTP_BACKGROUND_PELVA_NTP_CUSTOM_BACKGROUND_SERVICE_FACTORY_H_
