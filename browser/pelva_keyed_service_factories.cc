#include "browser/pelva_keyed_service_factories.h"

#include "browser/pelva_renderer_updater.h"
#include "browser/search_engines/search_engine_provider_service_factory.h"

void RegisterPelvaKeyedServiceFactories() {
  // In the table's order; each further factory joins at its place as its
  // service comes to exist.
  PelvaRendererUpdaterFactory::GetInstance();
  SearchEngineProviderServiceFactory::GetInstance();
}
