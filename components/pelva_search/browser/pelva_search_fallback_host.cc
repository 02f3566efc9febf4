/*
 * Builds the fallback search request from a renderer's values, sends it through the given loader
 * factory and replies with the body. A fetch checks the geo value, creates a loader, parks it in
 * the host's list and starts it; completion takes it out of the list and runs the callback. The
 * list owns the loaders, so several fetches can run side by side.
 */
#include "components/pelva_search/browser/pelva_search_fallback_host.h"

#include <string_view>
#include <utility>

#include "base/functional/bind.h"
#include "net/base/load_flags.h"
#include "net/base/url_util.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/public/cpp/simple_url_loader.h"

namespace pelva_search {

namespace {

constexpr char kGeoHeader[] = "x-geo";

// CR, LF and NUL would let a renderer add headers or end the request.
bool IsValidHeaderValue(std::string_view value) {
  // The explicit length of 3 keeps the NUL in the set; built from the literal alone, the view
  // would stop before it.
  return value.find_first_of(std::string_view("\r\n\0", 3)) ==
         std::string_view::npos;
}

}  // namespace

GURL GetFallbackSearchEndpoint() {
  return GURL(TESSAL_SEARCH_FALLBACK_ENDPOINT);
}

GURL GetFallbackSearchURL(const std::string& query,
                          const std::string& language,
                          const std::string& country,
                          bool safe_search,
                          int32_t page_index) {
  GURL url = GetFallbackSearchEndpoint();
  // "q" and "start" are sent even for an empty query or a negative page, as in "?q=&start=20".
  url = net::AppendQueryParameter(url, "q", query);
  url = net::AppendQueryParameter(url, "start", std::to_string(page_index));
  if (!language.empty()) {
    url = net::AppendQueryParameter(url, "hl", language);
  }
  if (!country.empty()) {
    url = net::AppendQueryParameter(url, "gl", country);
  }
  if (safe_search) {
    url = net::AppendQueryParameter(url, "safe", "active");
  }
  return url;
}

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
  // Checked before a loader exists, so this reply is sent within the call.
  if (!IsValidHeaderValue(geo)) {
    std::move(callback).Run(std::string());
    return;
  }
  auto request = std::make_unique<network::ResourceRequest>();
  request->url =
      GetFallbackSearchURL(query, language, country, safe_search, page_index);
  request->method = "GET";
  request->load_flags = net::LOAD_DO_NOT_SAVE_COOKIES |
                        net::LOAD_BYPASS_CACHE | net::LOAD_DISABLE_CACHE;
  request->credentials_mode = network::mojom::CredentialsMode::kOmit;
  request->headers.SetHeader(kGeoHeader, geo);
  auto loader = network::SimpleURLLoader::Create(std::move(request));
  loader->SetRetryOptions(
      1, network::SimpleURLLoader::RETRY_ON_NETWORK_CHANGE);
  // Ownership moves into the list on the next line, so the call that starts the loader needs its
  // own pointer.
  network::SimpleURLLoader* started = loader.get();
  // Must precede the start: std::prev(end()) below has to name this loader.
  loaders_.push_back(std::move(loader));
  started->DownloadToString(
      url_loader_factory_.get(),
      base::BindOnce(&PelvaSearchFallbackHost::OnURLLoaderComplete,
                     weak_factory_.GetWeakPtr(), std::prev(loaders_.end()),
                     std::move(callback)),
      kMaxBodySize);
}

void PelvaSearchFallbackHost::OnURLLoaderComplete(
    LoaderList::iterator loader,
    FetchBackupResultsCallback callback,
    std::optional<std::string> response_body) {
  // Erasing first means the list no longer holds this fetch when the callback runs. The body is a
  // parameter of its own and survives the loader.
  loaders_.erase(loader);
  std::move(callback).Run(response_body ? *response_body : std::string());
}

}  // namespace pelva_search
