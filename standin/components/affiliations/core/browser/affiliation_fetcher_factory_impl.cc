/*
 * Creates fetchers through one process-wide function pointer that every factory object shares, so
 * a maker has to be installed before CreateInstance can return anything but null; replacing it
 * affects later calls only.
 */
#include "components/affiliations/core/browser/affiliation_fetcher_factory_impl.h"

namespace affiliations {

namespace {
AffiliationFetcherFactoryImpl::FetcherMaker g_fetcher_maker = nullptr;
}  // namespace

// static
void AffiliationFetcherFactoryImpl::SetEmbedderFetcherMaker(
    FetcherMaker maker) {
  g_fetcher_maker = maker;
}

AffiliationFetcherFactoryImpl::AffiliationFetcherFactoryImpl() = default;

AffiliationFetcherFactoryImpl::~AffiliationFetcherFactoryImpl() = default;

std::unique_ptr<AffiliationFetcherInterface>
AffiliationFetcherFactoryImpl::CreateInstance() {
  return g_fetcher_maker ? g_fetcher_maker() : nullptr;
}

}  // namespace affiliations
