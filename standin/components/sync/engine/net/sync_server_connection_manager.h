// The engine's connection to the sync server: every request is one POST of
// the serialized message to "<sync server URL>/command/" through the
// network service's libcurl loader, with the access token as a bearer token
// in "Authorization" and the embedder's fixed headers beside it. Answers
// larger than kMaxResponseBytes are refused.
//
//   auto connection = std::make_unique<SyncServerConnectionManager>(
//       GURL("https://sync.example/v2"), loader_factory, extra_headers);
//   connection->SetAccessToken(token);
//   connection->PostBuffer(request, &response);   // blocks
//
// Threading: made anywhere, then used on the sync sequence only, which must
// be allowed to block: the sync sequence waits for its answers, as the
// platform's does, so the post runs there rather than hopping to another
// sequence and holding a pool worker while it waits.

#ifndef STANDIN_COMPONENTS_SYNC_ENGINE_NET_SYNC_SERVER_CONNECTION_MANAGER_H_
#define STANDIN_COMPONENTS_SYNC_ENGINE_NET_SYNC_SERVER_CONNECTION_MANAGER_H_

#include <string>

#include "base/memory/scoped_refptr.h"
#include "components/sync/engine/server_connection_manager.h"
#include "net/http/http_request_headers.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "url/gurl.h"

namespace syncer {

class SyncServerConnectionManager : public ServerConnectionManager {
 public:
  // `extra_headers` go with every request; a name or value that could split
  // a header line makes every post fail before anything is sent.
  SyncServerConnectionManager(
      const GURL& sync_server_url,
      scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory,
      net::HttpRequestHeaders extra_headers);
  SyncServerConnectionManager(const SyncServerConnectionManager&) = delete;
  SyncServerConnectionManager& operator=(const SyncServerConnectionManager&) =
      delete;
  ~SyncServerConnectionManager() override;

  // ServerConnectionManager:
  HttpResponse PostBuffer(const std::string& request,
                          std::string* response) override;

  const GURL& command_url() const { return command_url_; }

 private:
  const GURL command_url_;
  const scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory_;
  const net::HttpRequestHeaders extra_headers_;
};

}  // namespace syncer

#endif  // STANDIN_COMPONENTS_SYNC_ENGINE_NET_SYNC_SERVER_CONNECTION_MANAGER_H_
