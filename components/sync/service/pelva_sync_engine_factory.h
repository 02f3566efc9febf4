// Makes the chain's sync engines: each runs its backend on a sync sequence
// of its own and posts to the sync server through the network service, every
// request carrying the "PelvaServiceKey" header beside its token.
//
//   params.engine_factory = MakePelvaSyncEngineFactory(
//       sync_url, loader_factory, GetPelvaServiceKey());
//
// Threading: the factory runs on the UI thread.

#ifndef COMPONENTS_SYNC_SERVICE_PELVA_SYNC_ENGINE_FACTORY_H_
#define COMPONENTS_SYNC_SERVICE_PELVA_SYNC_ENGINE_FACTORY_H_

#include <string_view>

#include "base/memory/scoped_refptr.h"
#include "components/sync/engine/sync_engine.h"
#include "net/http/http_request_headers.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "url/gurl.h"

namespace syncer {

inline constexpr char kPelvaServiceKeyHeaderName[] = "PelvaServiceKey";

// The fixed headers of the chain's requests: the service key when
// `service_key` is usable (PelvaServiceKeyHeaderValue), otherwise none.
net::HttpRequestHeaders PelvaSyncRequestHeaders(std::string_view service_key);

SyncEngineFactory MakePelvaSyncEngineFactory(
    const GURL& sync_server_url,
    scoped_refptr<network::SharedURLLoaderFactory> url_loader_factory,
    std::string_view service_key);

}  // namespace syncer

#endif  // COMPONENTS_SYNC_SERVICE_PELVA_SYNC_ENGINE_FACTORY_H_
