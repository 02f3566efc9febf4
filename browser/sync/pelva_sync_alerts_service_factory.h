// The factory of each profile's sync alerts service, ordered after the
// profile's sync service.
//
//   PelvaSyncAlertsServiceFactory::GetInstance();  // before any profile
//   PelvaSyncAlertsServiceFactory::GetForProfile(profile);  // once set up
//
// Threading: the UI thread.

#ifndef BROWSER_SYNC_PELVA_SYNC_ALERTS_SERVICE_FACTORY_H_
#define BROWSER_SYNC_PELVA_SYNC_ALERTS_SERVICE_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class PelvaSyncAlertsService;

class PelvaSyncAlertsServiceFactory : public ProfileKeyedServiceFactory {
 public:
  static PelvaSyncAlertsServiceFactory* GetInstance();
  // Built on first use.
  static PelvaSyncAlertsService* GetForProfile(Profile* profile);

 private:
  friend class base::NoDestructor<PelvaSyncAlertsServiceFactory>;
  PelvaSyncAlertsServiceFactory();
  ~PelvaSyncAlertsServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // BROWSER_SYNC_PELVA_SYNC_ALERTS_SERVICE_FACTORY_H_
