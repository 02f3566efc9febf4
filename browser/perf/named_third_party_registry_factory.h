// The factory of each profile's named third-party registry, which the savings
// predictor reads.
//
// Threading: the UI thread.

#ifndef BROWSER_PERF_NAMED_THIRD_PARTY_REGISTRY_FACTORY_H_
#define BROWSER_PERF_NAMED_THIRD_PARTY_REGISTRY_FACTORY_H_

#include "base/no_destructor.h"
#include "browser/profiles/pelva_pending_service_factory.h"

class NamedThirdPartyRegistryFactory : public PelvaPendingServiceFactory {
 public:
  static NamedThirdPartyRegistryFactory* GetInstance();

 private:
  friend class base::NoDestructor<NamedThirdPartyRegistryFactory>;
  NamedThirdPartyRegistryFactory();
  ~NamedThirdPartyRegistryFactory() override;
};

#endif  // BROWSER_PERF_NAMED_THIRD_PARTY_REGISTRY_FACTORY_H_
