// The domain-block interstitial's choices: go back, proceed anyway (once, or
// for good with "don't warn again", which adds a first-party exception for
// the host to the custom filters), and the reload that follows.
//
//   client->set_dont_warn_again(true);
//   client->Proceed();  // the exception, then a reload without the page
//
// Threading: the UI thread. Owned by its page; the providers and the
// service must outlive it.

#ifndef COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_CONTROLLER_CLIENT_H_
#define COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_CONTROLLER_CLIENT_H_

#include <string>

#include "base/memory/weak_ptr.h"
#include "components/security_interstitials/content/security_interstitial_controller_client.h"
#include "url/gurl.h"

class PrefService;

namespace ephemeral_storage {
class EphemeralStorageService;
}

namespace pelva_palisar {

class AdBlockCustomFiltersProvider;

inline constexpr char kDomainBlockMetricPrefix[] = "domain_block";

class DomainBlockControllerClient
    : public security_interstitials::SecurityInterstitialControllerClient {
 public:
  // `ephemeral_storage_service` and `prefs` may be null.
  DomainBlockControllerClient(
      content::WebContents* web_contents,
      const GURL& request_url,
      AdBlockCustomFiltersProvider* custom_filters_provider,
      ephemeral_storage::EphemeralStorageService* ephemeral_storage_service,
      PrefService* prefs,
      const std::string& locale);
  ~DomainBlockControllerClient() override;

  // security_interstitials::SecurityInterstitialControllerClient:
  void Proceed() override;

  void set_dont_warn_again(bool value) { dont_warn_again_ = value; }
  bool dont_warn_again() const { return dont_warn_again_; }

 private:
  void ReloadTab();

  const GURL request_url_;
  AdBlockCustomFiltersProvider* const custom_filters_provider_;
  ephemeral_storage::EphemeralStorageService* const ephemeral_storage_service_;
  bool dont_warn_again_ = false;
  base::WeakPtrFactory<DomainBlockControllerClient> weak_factory_{this};
};

}  // namespace pelva_palisar

#endif  // COMPONENTS_PELVA_PALISAR_BROWSER_DOMAIN_BLOCK_CONTROLLER_CLIENT_H_
