/*
 * Builds the service that ties one profile's preferences to the process-wide ad-block service.
 * Lookups go through GetForBrowserContext, which maps an off-the-record profile to its original
 * before the service is found or built. Building also sets up proxy tracking from the same
 * preferences and hands it to the new service.
 */
#include "browser/pelva_palisar/ad_block_pref_service_factory.h"

#include "base/task/single_thread_task_runner.h"
#include "browser/pelva_browser_process.h"
#include "chrome/browser/profiles/profile.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/proxy_config/pref_proxy_config_tracker_impl.h"

namespace pelva_palisar {

// static
AdBlockPrefServiceFactory* AdBlockPrefServiceFactory::GetInstance() {
  static base::NoDestructor<AdBlockPrefServiceFactory> instance;
  return instance.get();
}

// static
AdBlockPrefService* AdBlockPrefServiceFactory::GetForBrowserContext(
    content::BrowserContext* context) {
  return static_cast<AdBlockPrefService*>(
      GetInstance()->GetServiceForBrowserContext(context, /*create=*/true));
}

AdBlockPrefServiceFactory::AdBlockPrefServiceFactory()
    : ProfileKeyedServiceFactory(
          "AdBlockPrefService",
          ProfileSelections::Builder()
              .WithRegular(ProfileSelection::kRedirectedToOriginal)
              .WithGuest(ProfileSelection::kRedirectedToOriginal)
              .Build()) {}

AdBlockPrefServiceFactory::~AdBlockPrefServiceFactory() = default;

std::unique_ptr<KeyedService>
AdBlockPrefServiceFactory::BuildServiceInstanceForBrowserContext(
    content::BrowserContext* context) const {
  AdBlockService* ad_block_service =
      g_pelva_browser_process ? g_pelva_browser_process->ad_block_service()
                              : nullptr;
  // The null travels on to the caller of GetForBrowserContext, which has to check for it.
  if (!ad_block_service) {
    return nullptr;
  }
  PrefService* prefs = Profile::FromBrowserContext(context)->GetPrefs();
  auto service = std::make_unique<AdBlockPrefService>(ad_block_service, prefs);
  // Takes the current thread's task runner, so one must be set before a profile is made.
  auto tracker = std::make_unique<PrefProxyConfigTrackerImpl>(
      prefs, base::SingleThreadTaskRunner::GetCurrentDefault());
  // No underlying proxy service is given, so a profile without a proxy preference reports
  // CONFIG_UNSET.
  std::unique_ptr<net::ProxyConfigService> proxy_config_service =
      tracker->CreateTrackingProxyConfigService(nullptr);
  // Both objects are moved into the service, which holds them from here on.
  service->StartProxyTracker(std::move(tracker),
                             std::move(proxy_config_service));
  return service;
}

bool AdBlockPrefServiceFactory::ServiceIsCreatedWithContext() const {
  return true;
}

}  // namespace pelva_palisar
