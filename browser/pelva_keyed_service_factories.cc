#include "browser/pelva_keyed_service_factories.h"

#include "base/feature_list.h"
#include "browser/pelva_renderer_updater.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"

void RegisterPelvaKeyedServiceFactories() {
  // In the table's order; each further factory joins at its place as its
  // service comes to exist.
  PelvaRendererUpdaterFactory::GetInstance();
  // Last.
  if (base::FeatureList::IsEnabled(tabs::features::kPelvaSharedPinnedTabs)) {
    SharedPinnedTabServiceFactory::GetInstance();
  }
}
