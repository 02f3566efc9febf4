/*
 * Carries out the user's choice to go on to a blocked site. Proceed() first marks the tab as
 * proceeding, then adds a lasting exception, asks for ephemeral storage, or does neither. Each
 * route ends in ReloadTab(), at once or when the storage answer arrives.
 */
#include "components/pelva_palisar/browser/domain_block_controller_client.h"

#include <memory>

#include "base/functional/bind.h"
#include "components/pelva_palisar/browser/ad_block_custom_filters_provider.h"
#include "components/pelva_palisar/browser/domain_block_tab_storage.h"
#include "components/pelva_palisar/browser/interstitial_util.h"

namespace pelva_palisar {

DomainBlockControllerClient::DomainBlockControllerClient(
    content::WebContents* web_contents,
    const GURL& request_url,
    AdBlockCustomFiltersProvider* custom_filters_provider,
    ephemeral_storage::EphemeralStorageService* ephemeral_storage_service,
    PrefService* prefs,
    const std::string& locale)
    : SecurityInterstitialControllerClient(web_contents,
                                           MakeInterstitialMetricsHelper(
                                               request_url, kDomainBlockMetricPrefix),
                                           prefs,
                                           locale,
                                           GURL("about:blank")),
      request_url_(request_url),
      custom_filters_provider_(custom_filters_provider),
      ephemeral_storage_service_(ephemeral_storage_service) {}

DomainBlockControllerClient::~DomainBlockControllerClient() = default;

void DomainBlockControllerClient::Proceed() {
  DomainBlockTabStorage* storage =
      DomainBlockTabStorage::GetOrCreate(web_contents());
  // Must come before any reload: the navigation throttle reads this flag and would otherwise check
  // the site again.
  storage->set_is_proceeding(true);
  if (dont_warn_again_) {
    // The exception covers the host, not the full URL. This route does not ask for ephemeral
    // storage.
    custom_filters_provider_->AddFirstPartyException(
        std::string(request_url_.host_piece()));
    ReloadTab();
    return;
  }
  if (ephemeral_storage_service_) {
    // Reloaded whatever the answer: 1PES is a bonus, not a condition.
    storage->Enable1PESForUrlIfPossible(
        ephemeral_storage_service_, request_url_,
        base::BindOnce(
            [](base::WeakPtr<DomainBlockControllerClient> client, bool) {
              // The page, and this client with it, may be gone before the answer comes; then
              // nothing is reloaded.
              if (client) {
                client->ReloadTab();
              }
            },
            weak_factory_.GetWeakPtr()));
    return;
  }
  ReloadTab();
}

void DomainBlockControllerClient::ReloadTab() {
  // Skips the browser's prompt about sending form data again.
  Reload(/*check_for_repost=*/false);
}

}  // namespace pelva_palisar
