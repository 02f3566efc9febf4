// The factory of each regular profile's new tab page view counter, over the
// profile's custom background service; it declares whether the page shows a
// background image at all.
//
// Threading: the UI thread.

#ifndef BROWSER_NTP_BACKGROUND_IMAGES_VIEW_COUNTER_SERVICE_FACTORY_H_
#define BROWSER_NTP_BACKGROUND_IMAGES_VIEW_COUNTER_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

namespace ntp_background_images {

class ViewCounterService;

class ViewCounterServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static ViewCounterServiceFactory* GetInstance();
  // Built on first use; null for a profile that has none.
  static ViewCounterService* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<ViewCounterServiceFactory>;
  ViewCounterServiceFactory();
  ~ViewCounterServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
};

}  // namespace ntp_background_images

#endif  // BROWSER_NTP_BACKGROUND_IMAGES_VIEW_COUNTER_SERVICE_FACTORY_H_
