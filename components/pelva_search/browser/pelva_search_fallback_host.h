// The browser's side of "pelva_search.mojom.PelvaSearchFallback" for one
// connection of a search page's service worker. Owned by its self-owned
// receiver.
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_FALLBACK_HOST_H_
#define COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_FALLBACK_HOST_H_

#include <stdint.h>

#include <string>

#include "base/memory/scoped_refptr.h"
#include "components/pelva_search/common/pelva_search_fallback.mojom.h"

namespace network {
class SharedURLLoaderFactory;
}

namespace pelva_search {

// Until the fallback service's fetch exists, every fetch answers what a
// failed one does: the empty text.
class PelvaSearchFallbackHost : public mojom::PelvaSearchFallback {
 public:
  // `url_loader_factory` serves the browser's own requests of the worker's
  // profile.
  explicit PelvaSearchFallbackHost(
      scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory);
  PelvaSearchFallbackHost(const PelvaSearchFallbackHost&) = delete;
  PelvaSearchFallbackHost& operator=(const PelvaSearchFallbackHost&) = delete;
  ~PelvaSearchFallbackHost() override;

  // mojom::PelvaSearchFallback:
  void FetchBackupResults(const std::string& query,
                          const std::string& language,
                          const std::string& country,
                          const std::string& geo,
                          bool safe_search,
                          int32_t page_index,
                          FetchBackupResultsCallback callback) override;

  network::SharedURLLoaderFactory* url_loader_factory() const {
    return url_loader_factory_.get();
  }

 private:
  const scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory_;
};

}  // namespace pelva_search

#endif  // COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_FALLBACK_HOST_H_
