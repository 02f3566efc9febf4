// Base of a keyed-service factory whose service is not built in this
// process yet: the factory still takes its place in the dependency graph at
// start-up, under its service name, so the services that come to depend on
// it are ordered after it. It gives no profile a service.
//
// Threading: the UI thread.

#ifndef BROWSER_PROFILES_PELVA_PENDING_SERVICE_FACTORY_H_
#define BROWSER_PROFILES_PELVA_PENDING_SERVICE_FACTORY_H_

#include <memory>

#include "chrome/browser/profiles/profile_keyed_service_factory.h"

class PelvaPendingServiceFactory : public ProfileKeyedServiceFactory {
 protected:
  explicit PelvaPendingServiceFactory(const char* name);
  ~PelvaPendingServiceFactory() override;

  // BrowserContextKeyedServiceFactory:
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

#endif  // BROWSER_PROFILES_PELVA_PENDING_SERVICE_FACTORY_H_
