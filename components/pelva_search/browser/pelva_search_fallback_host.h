// The browser's side of "pelva_search.mojom.PelvaSearchFallback" for one
// connection of a search page's service worker: it fetches a result page of
// the fallback search endpoint (a setting, TESSAL_SEARCH_FALLBACK_ENDPOINT)
// without cookies or cache and replies with its body, or "" on any failure.
// Owned by its self-owned receiver; destroying it cancels every fetch in
// flight, whose replies are then never sent.
//
//   mojo::MakeSelfOwnedReceiver(
//       std::make_unique<PelvaSearchFallbackHost>(factory), std::move(r));
//
// Threading: the UI thread.

#ifndef COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_FALLBACK_HOST_H_
#define COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_FALLBACK_HOST_H_

#include <stddef.h>
#include <stdint.h>

#include <list>
#include <memory>
#include <optional>
#include <string>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "components/pelva_search/common/pelva_search_fallback.mojom.h"
#include "url/gurl.h"

namespace network {
class SharedURLLoaderFactory;
class SimpleURLLoader;
}  // namespace network

namespace pelva_search {

// The fallback search endpoint, an https URL whose path is "/search".
GURL GetFallbackSearchEndpoint();

// The request a fetch sends: the endpoint with "q", "start" and then "hl",
// "gl" and "safe" as given. Every value is escaped into the query.
GURL GetFallbackSearchURL(const std::string& query,
                          const std::string& language,
                          const std::string& country,
                          bool safe_search,
                          int32_t page_index);

class PelvaSearchFallbackHost : public mojom::PelvaSearchFallback {
 public:
  // A body larger than this replies "": far above the few megabytes of a
  // result page, and a bound on what a renderer can make the browser hold.
  static constexpr size_t kMaxBodySize = 32 * 1024 * 1024;

  // `url_loader_factory` serves the browser's own requests of the worker's
  // profile.
  explicit PelvaSearchFallbackHost(
      scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory);
  PelvaSearchFallbackHost(const PelvaSearchFallbackHost&) = delete;
  PelvaSearchFallbackHost& operator=(const PelvaSearchFallbackHost&) = delete;
  ~PelvaSearchFallbackHost() override;

  // mojom::PelvaSearchFallback: replies once unless the host goes first. A
  // geo that is no valid header value replies "" and sends nothing.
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
  size_t in_flight_count_for_testing() const { return loaders_.size(); }

 private:
  using LoaderList = std::list<std::unique_ptr<network::SimpleURLLoader>>;

  // `loader` stays valid however the other fetches end: list positions
  // do not.
  void OnURLLoaderComplete(LoaderList::iterator loader,
                           FetchBackupResultsCallback callback,
                           std::optional<std::string> response_body);

  LoaderList loaders_;
  const scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory_;
  base::WeakPtrFactory<PelvaSearchFallbackHost> weak_factory_{this};
};

}  // namespace pelva_search

#endif  // COMPONENTS_PELVA_SEARCH_BROWSER_PELVA_SEARCH_FALLBACK_HOST_H_
