/*
 * Calls the factories' singleton accessors and drops the results: what counts is the constructor
 * that a first call runs, which enters the factory in a dependency manager. The subscription
 * download manager's factory enters the one for services keyed by a profile's key, the others the
 * one for services keyed by the profile itself. Two of the calls depend on features, which are
 * read when the function runs.
 */
#include "browser/pelva_keyed_service_factories.h"

#include "base/feature_list.h"
#include "browser/debounce/debounce_service_factory.h"
#include "browser/ntp_background_images/view_counter_service_factory.h"
#include "browser/pelva_palisar/ad_block_pref_service_factory.h"
#include "browser/pelva_palisar/ad_block_subscription_download_manager_factory.h"
#include "browser/pelva_renderer_updater.h"
#include "browser/request_otr/request_otr_service_factory.h"
#include "browser/search_engines/search_engine_provider_service_factory.h"
#include "browser/sync/pelva_sync_alerts_service_factory.h"
#include "browser/ui/commands/accelerator_service_factory.h"
#include "browser/ui/commands/features.h"
#include "browser/ui/tabs/features.h"
#include "browser/ui/tabs/shared_pinned_tab_service_factory.h"
#include "browser/url_sanitizer/url_sanitizer_service_factory.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry_factory.h"
#include "components/permissions/permission_lifetime_manager_factory.h"

void RegisterPelvaKeyedServiceFactories() {
  pelva_perf_predictor::NamedThirdPartyRegistryFactory::GetInstance();
  pelva_palisar::AdBlockPrefServiceFactory::GetInstance();
  // The ad-block service asks for the Default profile's download manager,
  // so its factory must exist before that profile does.
  pelva_palisar::AdBlockSubscriptionDownloadManagerFactory::GetInstance();
  debounce::DebounceServiceFactory::GetInstance();
  url_sanitizer::URLSanitizerServiceFactory::GetInstance();
  PelvaRendererUpdaterFactory::GetInstance();
  SearchEngineProviderServiceFactory::GetInstance();
  ntp_background_images::ViewCounterServiceFactory::GetInstance();
  // With the feature off the factory is not made here, so its service takes no part when profiles
  // are built. The feature is read afresh on each call: a second call with it now on adds the
  // factory and leaves those already made as they are.
  if (base::FeatureList::IsEnabled(commands::features::kPelvaCommands)) {
    commands::AcceleratorServiceFactory::GetInstance();
  }
  EphemeralStorageServiceFactory::GetInstance();
  PermissionLifetimeManagerFactory::GetInstance();
  request_otr::RequestOTRServiceFactory::GetInstance();
  PelvaSyncAlertsServiceFactory::GetInstance();
  // Last.
  if (base::FeatureList::IsEnabled(tabs::features::kPelvaSharedPinnedTabs)) {
    SharedPinnedTabServiceFactory::GetInstance();
  }
}
