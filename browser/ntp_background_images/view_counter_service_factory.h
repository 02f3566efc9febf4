// The factory of each profile's new tab page view counter; it declares
// whether the page shows a background image at all.
//
// Threading: the UI thread.

#ifndef BROWSER_NTP_BACKGROUND_IMAGES_VIEW_COUNTER_SERVICE_FACTORY_H_
#define BROWSER_NTP_BACKGROUND_IMAGES_VIEW_COUNTER_SERVICE_FACTORY_H_

#include "base/no_destructor.h"
#include "browser/profiles/pelva_pending_service_factory.h"

namespace ntp_background_images {

class ViewCounterServiceFactory : public PelvaPendingServiceFactory {
 public:
  static ViewCounterServiceFactory* GetInstance();

 private:
  friend class base::NoDestructor<ViewCounterServiceFactory>;
  ViewCounterServiceFactory();
  ~ViewCounterServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  void RegisterProfilePrefs(
      user_prefs::PrefRegistrySyncable* registry) override;
};

}  // namespace ntp_background_images

#endif  // BROWSER_NTP_BACKGROUND_IMAGES_VIEW_COUNTER_SERVICE_FACTORY_H_
