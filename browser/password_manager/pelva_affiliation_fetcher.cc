/*
 * Answers affiliation requests with an empty result from a posted task, leaving the facets and the
 * request info unread.
 */
#include "browser/password_manager/pelva_affiliation_fetcher.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"
#include "base/task/sequenced_task_runner.h"

PelvaAffiliationFetcher::PelvaAffiliationFetcher() = default;

PelvaAffiliationFetcher::~PelvaAffiliationFetcher() = default;

// The task is bound to a weak pointer: if the fetcher is destroyed first, the task does nothing
// and the callback is dropped without being run.
void PelvaAffiliationFetcher::StartRequest(
    const std::vector<affiliations::FacetURI>& facet_uris,
    RequestInfo request_info,
    base::OnceCallback<void(FetchResult)> result_callback) {
  // The caller expects its answer later, as from a real fetch.
  base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
      FROM_HERE, base::BindOnce(&PelvaAffiliationFetcher::AnswerEmpty,
                                weak_factory_.GetWeakPtr(),
                                std::move(result_callback)));
}

void PelvaAffiliationFetcher::AnswerEmpty(
    base::OnceCallback<void(FetchResult)> result_callback) {
  // A default-made FetchResult carries no data, no HTTP status and no network status.
  std::move(result_callback).Run(FetchResult());
}

std::unique_ptr<affiliations::AffiliationFetcherInterface>
CreatePelvaAffiliationFetcher() {
  return std::make_unique<PelvaAffiliationFetcher>();
}
