#include "browser/pelva_keyed_service_factories.h"

#include "base/feature_list.h"
#include "browser/debounce/debounce_service_factory.h"
#include "browser/pelva_palisar/ad_block_pref_service_factory.h"
#include "browser/pelva_renderer_updater.h"
#include "browser/request_otr/request_otr_service_factory.h"
#include "browser/search_engines/search_engine_provider_service_factory.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/permissions/permission_lifetime_manager_factory.h"

void RegisterPelvaKeyedServiceFactories() {
  // In the table's order; each further factory joins at its place as its
  // service comes to exist.
  pelva_palisar::AdBlockPrefServiceFactory::GetInstance();
  debounce::DebounceServiceFactory::GetInstance();
  url_sanitizer::URLSanitizerServiceFactory::GetInstance();
  PelvaRendererUpdaterFactory::GetInstance();
  SearchEngineProviderServiceFactory::GetInstance();
  EphemeralStorageServiceFactory::GetInstance();
  PermissionLifetimeManagerFactory::GetInstance();
  request_otr::RequestOTRServiceFactory::GetInstance();
  // Last.
  if (base::FeatureList::IsEnabled(tabs::features::kPelvaSharedPinnedTabs)) {
    SharedPinnedTabServiceFactory::GetInstance();
  }
}
