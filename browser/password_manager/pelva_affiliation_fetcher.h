// The affiliation fetcher the browser uses: it sends nothing over the
// network and answers every request with an empty result, so the password
// manager's affiliation lookups never leave the browser.
//
//   AffiliationFetcherFactoryImpl::SetEmbedderFetcherMaker(
//       &CreatePelvaAffiliationFetcher);
//
// Threading: the sequence it was made on; the answer comes in a later task
// there, and not at all once the fetcher is gone.

#ifndef BROWSER_PASSWORD_MANAGER_PELVA_AFFILIATION_FETCHER_H_
#define BROWSER_PASSWORD_MANAGER_PELVA_AFFILIATION_FETCHER_H_

#include <memory>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "components/affiliations/core/browser/affiliation_fetcher_interface.h"

class PelvaAffiliationFetcher
    : public affiliations::AffiliationFetcherInterface {
 public:
  PelvaAffiliationFetcher();
  PelvaAffiliationFetcher(const PelvaAffiliationFetcher&) = delete;
  PelvaAffiliationFetcher& operator=(const PelvaAffiliationFetcher&) = delete;
  ~PelvaAffiliationFetcher() override;

  // affiliations::AffiliationFetcherInterface:
  void StartRequest(
      const std::vector<affiliations::FacetURI>& facet_uris,
      RequestInfo request_info,
      base::OnceCallback<void(FetchResult)> result_callback) override;

 private:
  void AnswerEmpty(base::OnceCallback<void(FetchResult)> result_callback);

  base::WeakPtrFactory<PelvaAffiliationFetcher> weak_factory_{this};
};

std::unique_ptr<affiliations::AffiliationFetcherInterface>
CreatePelvaAffiliationFetcher();

#endif  // BROWSER_PASSWORD_MANAGER_PELVA_AFFILIATION_FETCHER_H_
