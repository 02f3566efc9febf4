#include "browser/pelva_keyed_service_factories.h"

#include "browser/pelva_renderer_updater.h"

void RegisterPelvaKeyedServiceFactories() {
  // In the table's order; each further factory joins at its place as its
  // service comes to exist.
  PelvaRendererUpdaterFactory::GetInstance();
}
