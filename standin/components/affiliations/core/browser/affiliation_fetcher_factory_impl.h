// Makes the affiliation service's fetchers. The platform's network fetcher
// is not stood in: without the embedder's maker there is no fetcher.
//
//   AffiliationFetcherFactoryImpl::SetEmbedderFetcherMaker(&MakeFetcher);
//   std::unique_ptr<AffiliationFetcherInterface> fetcher =
//       AffiliationFetcherFactoryImpl().CreateInstance();
//
// Threading: the sequence of the affiliation service.

#ifndef STANDIN_COMPONENTS_AFFILIATIONS_CORE_BROWSER_AFFILIATION_FETCHER_FACTORY_IMPL_H_
#define STANDIN_COMPONENTS_AFFILIATIONS_CORE_BROWSER_AFFILIATION_FETCHER_FACTORY_IMPL_H_

#include <memory>

#include "components/affiliations/core/browser/affiliation_fetcher_interface.h"

namespace affiliations {

class AffiliationFetcherFactoryImpl {
 public:
  // Makes the embedder's fetcher in place of the platform's; null removes.
  using FetcherMaker = std::unique_ptr<AffiliationFetcherInterface> (*)();
  static void SetEmbedderFetcherMaker(FetcherMaker maker);

  AffiliationFetcherFactoryImpl();
  AffiliationFetcherFactoryImpl(const AffiliationFetcherFactoryImpl&) = delete;
  AffiliationFetcherFactoryImpl& operator=(
      const AffiliationFetcherFactoryImpl&) = delete;
  ~AffiliationFetcherFactoryImpl();

  // Null when no fetcher can be made.
  std::unique_ptr<AffiliationFetcherInterface> CreateInstance();
};

}  // namespace affiliations

#endif  // STANDIN_COMPONENTS_AFFILIATIONS_CORE_BROWSER_AFFILIATION_FETCHER_FACTORY_IMPL_H_
