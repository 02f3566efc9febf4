/*
 * Holds the single factory for the registry service; the base class receives the service's name,
 * and NoDestructor keeps the instance until the process exits.
 */
#include "browser/perf/named_third_party_registry_factory.h"

// static
NamedThirdPartyRegistryFactory* NamedThirdPartyRegistryFactory::GetInstance() {
  static base::NoDestructor<NamedThirdPartyRegistryFactory> instance;
  return instance.get();
}

NamedThirdPartyRegistryFactory::NamedThirdPartyRegistryFactory()
    : PelvaPendingServiceFactory("NamedThirdPartyRegistry") {}

NamedThirdPartyRegistryFactory::~NamedThirdPartyRegistryFactory() = default;
