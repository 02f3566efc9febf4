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
// HSTS: an https response's "Strict-Transport-Security" header, as the
// factory's header client (if any) hands it on, feeds the context's
// TransportSecurityState; an http request to a stored host is answered by
// an internal 307 to https before any connection is made.
//
// Threading: the sequence it was made on; transfers run on the thread
// pool, each cancelled when its client or loader goes.

#ifndef SERVICES_NETWORK_NETWORK_CONTEXT_H_
#define SERVICES_NETWORK_NETWORK_CONTEXT_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <string>

#include "base/memory/scoped_refptr.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver_set.h"
#include "services/network/host_resolver.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/public/mojom/host_resolver.mojom.h"
#include "services/network/public/mojom/trusted_header_client.mojom.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"

namespace net {
class HostPortPair;
class NetworkAnonymizationKey;
class TransportSecurityState;
}  // namespace net

namespace network {

inline constexpr char kCapReferrerHeaderMarker[] = "X-Pelva-Cap-Referrer";

class NetworkContext : public mojom::URLLoaderFactory {
 public:
  NetworkContext();
  explicit NetworkContext(HostResolverRules rules);
  // `transport_security_state` null: a plain, unpartitioned one.
  NetworkContext(
      HostResolverRules rules,
      std::unique_ptr<net::TransportSecurityState> transport_security_state);
  NetworkContext(const NetworkContext&) = delete;
  NetworkContext& operator=(const NetworkContext&) = delete;
  // Cancels every transfer; their clients see their pipes close.
  ~NetworkContext() override;

  void CreateURLLoaderFactory(
      mojo::PendingReceiver<mojom::URLLoaderFactory> receiver);
  // Loaders of this factory started with kURLLoadOptionUseHeaderClient
  // show their response headers to `header_client` first.
  void CreateURLLoaderFactory(
      mojo::PendingReceiver<mojom::URLLoaderFactory> receiver,
      mojo::PendingRemote<mojom::TrustedURLLoaderHeaderClient> header_client);

  net::TransportSecurityState* transport_security_state() {
    return transport_security_state_.get();
  }
  // Extra trust anchors (PEM) for https, for tests' own certificates.
  void set_test_ca_certificates(std::string pem) {
    test_ca_certificates_ = std::move(pem);
  }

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

  // Resolves `host` on the thread pool with host_resolver(); the client
  // hears the answer once, on this sequence. The key partitions nothing
  // here: there is no cache.
  void ResolveHost(
      const net::HostPortPair& host,
      const net::NetworkAnonymizationKey& network_anonymization_key,
      mojom::ResolveHostParametersPtr optional_parameters,
      mojo::PendingRemote<mojom::ResolveHostClient> response_client);
  // What ResolveHost and every connection of the context resolve with (the
  // host-resolver rules first); set up before the first request.
  HostResolver& host_resolver() { return host_resolver_; }

 private:
  class Loader;
  class HeaderClientFactory;

  void StartLoader(mojo::PendingReceiver<mojom::URLLoader> loader,
                   int32_t request_id,
                   const ResourceRequest& request,
                   mojo::PendingRemote<mojom::URLLoaderClient> client,
                   mojom::TrustedURLLoaderHeaderClient* header_client);
  void RemoveLoader(Loader* loader);
  void RemoveHeaderClientFactory(HeaderClientFactory* factory);

  const HostResolverRules rules_;
  HostResolver host_resolver_{rules_};
  const std::unique_ptr<net::TransportSecurityState> transport_security_state_;
  std::string test_ca_certificates_;
  const scoped_refptr<SharedURLLoaderFactory> fetcher_;
  mojo::ReceiverSet<mojom::URLLoaderFactory> receivers_;
  std::map<Loader*, std::unique_ptr<Loader>> loaders_;
  std::map<HeaderClientFactory*, std::unique_ptr<HeaderClientFactory>>
      header_client_factories_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_NETWORK_CONTEXT_H_
