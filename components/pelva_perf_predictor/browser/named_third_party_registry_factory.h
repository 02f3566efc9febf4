// The keyed-service factory of the named third-party registry: one registry
// per regular browser context, made with the context and loading at once;
// off-the-record contexts have none.
//
//   NamedThirdPartyRegistry* registry =
//       NamedThirdPartyRegistryFactory::GetForBrowserContext(context);
//
// Threading: the UI thread. Process-wide, never destroyed.

#ifndef COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_NAMED_THIRD_PARTY_REGISTRY_FACTORY_H_
#define COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_NAMED_THIRD_PARTY_REGISTRY_FACTORY_H_

#include <memory>

#include "base/no_destructor.h"
#include "components/keyed_service/content/browser_context_keyed_service_factory.h"

namespace pelva_perf_predictor {

class NamedThirdPartyRegistry;

class NamedThirdPartyRegistryFactory
    : public BrowserContextKeyedServiceFactory {
 public:
  // Registers the factory with the dependency manager on the first call.
  static NamedThirdPartyRegistryFactory* GetInstance();
  // Null for an off-the-record context.
  static NamedThirdPartyRegistry* GetForBrowserContext(
      content::BrowserContext* context);

 private:
  friend class base::NoDestructor<NamedThirdPartyRegistryFactory>;
  NamedThirdPartyRegistryFactory();
  ~NamedThirdPartyRegistryFactory() override;

  // BrowserContextKeyedServiceFactory:
  bool ServiceIsCreatedWithContext() const override;
  std::unique_ptr<KeyedService> BuildServiceInstanceForBrowserContext(
      content::BrowserContext* context) const override;
};

}  // namespace pelva_perf_predictor

#endif  // COMPONENTS_PELVA_PERF_PREDICTOR_BROWSER_NAMED_THIRD_PARTY_REGISTRY_FACTORY_H_
