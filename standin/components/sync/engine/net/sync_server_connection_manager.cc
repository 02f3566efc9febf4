/*
 * Posts a serialized request to a command URL worked out once at construction, and sorts the
 * outcome into one of four server states. A fetch without an error yields the body. Otherwise the
 * presence of response headers decides: none means the connection was unavailable, while headers
 * mean that the server answered and the HTTP status separates 401 from the rest.
 */
#include "components/sync/engine/net/sync_server_connection_manager.h"

#include <utility>

#include "net/base/net_errors.h"

namespace syncer {

namespace {

GURL CommandUrl(const GURL& sync_server_url) {
  std::string path = sync_server_url.path();
  // The slash is added only when it is missing, so "/v2" and "/v2/" both become "/v2/command/".
  if (path.empty() || path.back() != '/') {
    path += '/';
  }
  GURL::Replacements replacements;
  const std::string command_path = path + "command/";
  replacements.SetPathStr(command_path);
  return sync_server_url.ReplaceComponents(replacements);
}

}  // namespace

SyncServerConnectionManager::SyncServerConnectionManager(
    const GURL& sync_server_url,
    scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory,
    net::HttpRequestHeaders extra_headers)
    : command_url_(CommandUrl(sync_server_url)),
      url_loader_factory_(std::move(url_loader_factory)),
      extra_headers_(std::move(extra_headers)) {}

SyncServerConnectionManager::~SyncServerConnectionManager() = default;

HttpResponse SyncServerConnectionManager::PostBuffer(const std::string& request,
                                                     std::string* response) {
  // Cleared before anything can fail, so a caller that reuses its string never reads an earlier
  // answer after an error.
  response->clear();
  network::SharedURLLoaderFactory::Fetch fetch;
  fetch.request.method = "POST";
  fetch.request.url = command_url_;
  fetch.request.headers = extra_headers_;
  // Without a token the header is left out altogether rather than sent with an empty bearer value.
  if (!access_token().empty()) {
    fetch.request.headers.SetHeader("Authorization",
                                    "Bearer " + access_token());
  }
  fetch.upload_body = request;
  fetch.upload_content_type = "application/octet-stream";
  fetch.max_body_size = kMaxResponseBytes;

  network::SharedURLLoaderFactory::FetchResult result =
      url_loader_factory_->FetchBlocking(fetch);
  HttpResponse http;
  http.net_error_code = result.net_error;
  // Headers can be there even though the fetch failed, so the status is recorded before the error
  // is looked at; without headers it stays -1.
  if (result.headers) {
    http.http_status_code = result.headers->response_code();
  }
  if (result.net_error == net::OK) {
    http.server_status = HttpResponse::SERVER_CONNECTION_OK;
    *response = std::move(result.body);
    return http;
  }
  if (!result.headers) {
    http.server_status = HttpResponse::CONNECTION_UNAVAILABLE;
    return http;
  }
  // An answer came but is unusable: a failing status, or too large.
  http.server_status = http.http_status_code == 401
                           ? HttpResponse::SYNC_AUTH_ERROR
                           : HttpResponse::SYNC_SERVER_ERROR;
  return http;
}

}  // namespace syncer
