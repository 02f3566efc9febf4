// Stops a top-level navigation to a domain the filter lists block as a
// whole (a rule that would block the page as a main-frame request of its
// own host). In aggressive mode the tab shows the domain-block interstitial;
// in first-party ephemeral storage (1PES) mode the site loads with 1PES on
// instead; a rule that only rewrites the URL restarts the navigation at the
// rewritten URL (aggressive mode only).
//
//   DomainBlockNavigationThrottle::MaybeCreateAndAdd(
//       registry, ad_block_service, custom_filters, ephemeral_storage,
//       content_settings, locale);
//
// Threading: the UI thread; the engine check runs on the ad-block task
// runner and its answer comes back through a weak pointer, dropped when the
// navigation is gone.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_NAVIGATION_THROTTLE_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_NAVIGATION_THROTTLE_H_

#include <string>

#include "base/memory/weak_ptr.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_decisions.h"
#include "content/public/browser/navigation_throttle.h"

class GURL;
class HostContentSettingsMap;

namespace ephemeral_storage {
class EphemeralStorageService;
}

namespace pelva_palisar {

class AdBlockCustomFiltersProvider;
class AdBlockService;

inline constexpr char kDomainBlockShouldBlockHistogram[] =
    "Pelva.DomainBlock.ShouldBlock";

// What the engine check of a domain found.
struct DomainBlockCheckResult {
  bool should_block = false;
  // The rewritten URL of an aggressive check's match; empty when none.
  std::string new_url;
};

// REQUIRES: running on the service's ad-block task runner.
DomainBlockCheckResult ShouldBlockDomainOnTaskRunner(AdBlockService* service,
                                                     const GURL& url,
                                                     bool aggressive);

class DomainBlockNavigationThrottle : public content::NavigationThrottle {
 public:
  // Adds the throttle to main-frame navigations while "PelvaDomainBlock" is
  // on and both the service and the provider exist. Every pointer must
  // outlive the navigation; `ephemeral_storage_service` may be null.
  static void MaybeCreateAndAdd(
      content::NavigationThrottleRegistry& registry,
      AdBlockService* ad_block_service,
      AdBlockCustomFiltersProvider* custom_filters_provider,
      ephemeral_storage::EphemeralStorageService* ephemeral_storage_service,
      HostContentSettingsMap* content_settings,
      const std::string& locale);

  DomainBlockNavigationThrottle(
      content::NavigationThrottleRegistry& registry,
      AdBlockService* ad_block_service,
      AdBlockCustomFiltersProvider* custom_filters_provider,
      ephemeral_storage::EphemeralStorageService* ephemeral_storage_service,
      HostContentSettingsMap* content_settings,
      const std::string& locale);
  ~DomainBlockNavigationThrottle() override;

  // content::NavigationThrottle:
  ThrottleCheckResult WillStartRequest() override;
  ThrottleCheckResult WillRedirectRequest() override;
  ThrottleCheckResult WillProcessResponse() override;
  const char* GetNameForLogging() override;

 private:
  void OnShouldBlockDomain(DomainBlockingType type,
                           DomainBlockCheckResult result);
  void On1PESAnswer(bool was_deferred, bool enabled);
  void ShowInterstitial(bool was_deferred);
  void RestartNavigation(const GURL& url, bool was_deferred);
  void ResumeIfDeferred(bool was_deferred);
  void DropTabScope();

  AdBlockService* const ad_block_service_;
  AdBlockCustomFiltersProvider* const custom_filters_provider_;
  ephemeral_storage::EphemeralStorageService* const ephemeral_storage_service_;
  HostContentSettingsMap* const content_settings_;
  const std::string locale_;
  bool is_deferred_ = false;
  base::WeakPtrFactory<DomainBlockNavigationThrottle> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_NAVIGATION_THROTTLE_H_
