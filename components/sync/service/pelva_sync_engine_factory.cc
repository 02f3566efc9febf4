/*
 * Turns a server URL, a loader factory and a service key into a repeating callback that makes sync
 * engines. The key becomes request headers once, when the callback is made, and each run hands
 * those same headers to a new connection manager. Every engine gets a task runner of its own,
 * while the loader factory is shared by all engines of one callback.
 */
#include "components/sync/service/pelva_sync_engine_factory.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/task/thread_pool.h"
#include "components/sync/engine/net/sync_server_connection_manager.h"
#include "components/sync/engine/sync_engine_impl.h"
#include "components/sync/service/pelva_sync_auth_manager.h"

namespace syncer {

net::HttpRequestHeaders PelvaSyncRequestHeaders(std::string_view service_key) {
  net::HttpRequestHeaders headers;
  const std::optional<std::string> value =
      PelvaServiceKeyHeaderValue(service_key);
  // An unusable key gives empty headers, not a failure; a missing key does so silently.
  if (value) {
    headers.SetHeader(kPelvaServiceKeyHeaderName, *value);
  } else if (!service_key.empty()) {
    LOG(ERROR) << "[PelvaSync] the service key is not usable as a header";
  }
  return headers;
}

SyncEngineFactory MakePelvaSyncEngineFactory(
    const GURL& sync_server_url,
    scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory,
    std::string_view service_key) {
  // The bound arguments are owned by the callback, so the view behind `service_key` need not
  // outlive this call.
  return base::BindRepeating(
      [](const GURL& url,
         scoped_refptr<network::SharedURLLoaderFactory> loader_factory,
         const net::HttpRequestHeaders& headers)
          -> std::unique_ptr<SyncEngine> {
        // The sync sequence waits for the server's answers.
        return std::make_unique<SyncEngineImpl>(
            base::ThreadPool::CreateSequencedTaskRunner({base::MayBlock()}),
            std::make_unique<SyncServerConnectionManager>(url, loader_factory,
                                                          headers));
      },
      sync_server_url, std::move(url_loader_factory),
      PelvaSyncRequestHeaders(service_key));
}

}  // namespace syncer
