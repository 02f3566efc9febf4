// One profile's network: URL-loader factories whose loaders fetch http and
// https with libcurl (the SharedURLLoaderFactory's fetcher) on the thread
// pool. Redirects are not followed by the fetcher: the client hears
// OnReceiveRedirect and answers FollowRedirect. The body reaches the
// client through a data pipe as the client reads it.
//
//   network::NetworkContext context;   // reads "--host-resolver-rules"
//   mojo::Remote<mojom::URLLoaderFactory> factory;
//   context.CreateURLLoaderFactory(factory.BindNewPipeAndPassReceiver());
//
// A removed request header "X-Pelva-Cap-Referrer" on FollowRedirect asks
// for the referrer to be recomputed under strict-origin-when-cross-origin.
//
// Threading: the sequence it was made on; transfers run on the thread
// pool, each cancelled when its client or loader goes.

#ifndef SERVICES_NETWORK_NETWORK_CONTEXT_H_
#define SERVICES_NETWORK_NETWORK_CONTEXT_H_

#include <stdint.h>

#include <map>
#include <memory>

#include "base/memory/scoped_refptr.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver_set.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"

namespace network {

inline constexpr char kCapReferrerHeaderMarker[] = "X-Pelva-Cap-Referrer";

class NetworkContext : public mojom::URLLoaderFactory {
 public:
  NetworkContext();
  explicit NetworkContext(HostResolverRules rules);
  NetworkContext(const NetworkContext&) = delete;
  NetworkContext& operator=(const NetworkContext&) = delete;
  // Cancels every transfer; their clients see their pipes close.
  ~NetworkContext() override;

  void CreateURLLoaderFactory(
      mojo::PendingReceiver<mojom::URLLoaderFactory> receiver);

  // mojom::URLLoaderFactory:
  void CreateLoaderAndStart(
      mojo::PendingReceiver<mojom::URLLoader> loader,
      int32_t request_id,
      uint32_t options,
      const ResourceRequest& request,
      mojo::PendingRemote<mojom::URLLoaderClient> client,
      const net::MutableNetworkTrafficAnnotationTag& traffic_annotation)
      override;
  void Clone(mojo::PendingReceiver<mojom::URLLoaderFactory> receiver) override;

  size_t loader_count_for_testing() const { return loaders_.size(); }

 private:
  class Loader;

  void RemoveLoader(Loader* loader);

  const HostResolverRules rules_;
  const scoped_refptr<SharedURLLoaderFactory> fetcher_;
  mojo::ReceiverSet<mojom::URLLoaderFactory> receivers_;
  std::map<Loader*, std::unique_ptr<Loader>> loaders_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_NETWORK_CONTEXT_H_
