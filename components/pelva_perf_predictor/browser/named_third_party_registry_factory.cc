/*
 * Ties each registry to a browser context through the keyed-service base class, which calls back
 * into this factory to build one. The load is started before the registry is handed over.
 */
#include "components/pelva_perf_predictor/browser/named_third_party_registry_factory.h"

#include "components/keyed_service/content/browser_context_dependency_manager.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry.h"

namespace pelva_perf_predictor {

// static
NamedThirdPartyRegistryFactory* NamedThirdPartyRegistryFactory::GetInstance() {
  static base::NoDestructor<NamedThirdPartyRegistryFactory> instance;
  return instance.get();
}

// static
NamedThirdPartyRegistry* NamedThirdPartyRegistryFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  // The cast is sound because the build method below makes nothing but this type; a null service
  // stays null.
  return static_cast<NamedThirdPartyRegistry*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

NamedThirdPartyRegistryFactory::NamedThirdPartyRegistryFactory()
    : BrowserContextKeyedServiceFactory(
          "NamedThirdPartyRegistry",
          BrowserContextDependencyManager::GetInstance()) {}

NamedThirdPartyRegistryFactory::~NamedThirdPartyRegistryFactory() = default;

// Building early gives the list time to load, as lookups before that find nothing.
bool NamedThirdPartyRegistryFactory::ServiceIsCreatedWithContext() const {
  return true;
}

std::unique_ptr<KeyedService>
NamedThirdPartyRegistryFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  auto registry = std::make_unique<NamedThirdPartyRegistry>();
  registry->InitializeDefault();
  return registry;
}

}  // namespace pelva_perf_predictor
