/*
 * Passes the service name to the platform's factory base and answers a request to build with null.
 */
#include "browser/profiles/pelva_pending_service_factory.h"

PelvaPendingServiceFactory::PelvaPendingServiceFactory(const char* name)
    : ProfileKeyedServiceFactory(name) {}

PelvaPendingServiceFactory::~PelvaPendingServiceFactory() = default;

std::unique_ptr<KeyedService>
PelvaPendingServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  return nullptr;
}
