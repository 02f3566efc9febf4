// The network's WebSockets: each CreateWebSocket call runs one opening
// handshake over TCP (ws:// only) and, on 101, hands the open connection
// to the handshake client. With a trusted header client, the client
// answers the request headers before they go out and the response headers
// before the handshake client sees them; with an authentication handler,
// a 401 is answered once with the handler's credentials (Basic).
//
//   network::WebSocketFactory factory(network::HostResolverRules::Parse(
//       "MAP * 127.0.0.1:" + port));
//   factory.CreateWebSocket(url, headers, std::move(handshake_client),
//                           std::move(auth_handler), std::move(header_client));
//
// A connection stays open until its socket remote is dropped; the
// handshake client's pipe closing cancels a handshake. Host resolution
// follows the "--host-resolver-rules" given.
//
// Threading: the sequence it was made on; the blocking connect and
// handshake run on the thread pool, and a reply for a socket that is gone
// closes what it brought.

#ifndef SERVICES_NETWORK_WEBSOCKET_WEBSOCKET_FACTORY_H_
#define SERVICES_NETWORK_WEBSOCKET_WEBSOCKET_FACTORY_H_

#include <stddef.h>

#include <map>
#include <memory>
#include <vector>

#include "mojo/public/cpp/bindings/pending_remote.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/public/mojom/trusted_header_client.mojom.h"
#include "services/network/public/mojom/websocket.mojom.h"
#include "url/gurl.h"

namespace network {

class WebSocketFactory {
 public:
  explicit WebSocketFactory(HostResolverRules rules);
  WebSocketFactory(const WebSocketFactory&) = delete;
  WebSocketFactory& operator=(const WebSocketFactory&) = delete;
  // Closes every connection and drops every handshake.
  ~WebSocketFactory();

  // `additional_headers` go on the handshake request in order (a later one
  // replaces an earlier one of the same name); the headers the handshake
  // itself needs (Host, Upgrade, Connection, Sec-WebSocket-Key and
  // -Version) are not taken from them. No "User-Agent" is sent unless one
  // is given. `auth_handler` and `header_client` may be unbound.
  void CreateWebSocket(
      const GURL& url,
      std::vector<mojom::HttpHeader> additional_headers,
      mojo::PendingRemote<mojom::WebSocketHandshakeClient> handshake_client,
      mojo::PendingRemote<mojom::WebSocketAuthenticationHandler> auth_handler,
      mojo::PendingRemote<mojom::TrustedHeaderClient> header_client);

  // Handshakes under way and open connections.
  size_t socket_count_for_testing() const { return sockets_.size(); }

 private:
  class WebSocketImpl;

  void Remove(WebSocketImpl* socket);

  const HostResolverRules rules_;
  std::map<WebSocketImpl*, std::unique_ptr<WebSocketImpl>> sockets_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_WEBSOCKET_WEBSOCKET_FACTORY_H_
