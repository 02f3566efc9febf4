#include "components/pelva_search/browser/pelva_search_fallback_host.h"

#include <utility>

#include "services/network/public/cpp/shared_url_loader_factory.h"

namespace pelva_search {

PelvaSearchFallbackHost::PelvaSearchFallbackHost(
    scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory)
    : url_loader_factory_(std::move(url_loader_factory)) {}

PelvaSearchFallbackHost::~PelvaSearchFallbackHost() = default;

void PelvaSearchFallbackHost::FetchBackupResults(
    const std::string& query,
    const std::string& language,
    const std::string& country,
    const std::string& geo,
    bool safe_search,
    int32_t page_index,
    FetchBackupResultsCallback callback) {
  std::move(callback).Run(std::string());
}

}  // namespace pelva_search
