// Puts the request pipeline on a frame's WebSocket handshake. The proxy
// stands between the page (or the platform's own interception) and the
// network as the handshake client, the authentication handler and, when
// the platform hands it one to forward to, the trusted header client. It
// runs the handler's stages on the handshake: before the URL request when
// it starts, before the transaction on the request headers, and on the
// response headers (only with a header client). A stage's error or block
// ends the handshake; a redirect answer is never used.
//
//   // From the browser client's WebSocket hook:
//   PelvaProxyingWebSocket* proxy = PelvaProxyingWebSocket::ProxyWebSocket(
//       frame, std::move(factory), url, site_for_cookies, user_agent,
//       std::move(handshake_client));
//   proxy->Start(std::move(header_client));
//
// Two modes, fixed by Start: without a header client to forward to, every
// stage runs before the connection is made and the request headers go to
// the network as extra handshake headers; with one, the connection is made
// after the first stage with this proxy as its header client, and the
// later stages run when the network asks.
//
// The proxy owns itself through the context's per-context data: it ends
// (and is destroyed) when the connection is handed to the page, on an
// error, and when the network's pipe to it closes. Callers keep no pointer
// past Start or past handing on the factory entry.
// Threading: the UI thread; continuations are bound weakly.

#ifndef BROWSER_NET_PELVA_PROXYING_WEBSOCKET_H_
#define BROWSER_NET_PELVA_PROXYING_WEBSOCKET_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "content/public/browser/content_browser_client.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/ip_endpoint.h"
#include "net/http/http_response_headers.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/trusted_header_client.mojom.h"
#include "services/network/public/mojom/websocket.mojom.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace content {
class BrowserContext;
class RenderFrameHost;
}  // namespace content

namespace net {
class SiteForCookies;
}

namespace pelva {

class PelvaRequestHandler;
class RequestIDGenerator;
struct PelvaRequestInfo;

class PelvaProxyingWebSocket
    : public network::mojom::WebSocketHandshakeClient,
      public network::mojom::WebSocketAuthenticationHandler,
      public network::mojom::TrustedHeaderClient {
 public:
  using WebSocketFactory = content::ContentBrowserClient::WebSocketFactory;
  using DisconnectCallback =
      base::OnceCallback<void(PelvaProxyingWebSocket*)>;

  // REQUIRES: `frame` has a process with a browser context.
  static PelvaProxyingWebSocket* ProxyWebSocket(
      content::RenderFrameHost* frame,
      WebSocketFactory factory,
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<std::string>& user_agent,
      mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
          handshake_client);

  // Uses (and creates on first use) the context's handler and request
  // identifiers, shared with the URL-loader proxies.
  static PelvaProxyingWebSocket* StartProxying(
      WebSocketFactory factory,
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<std::string>& user_agent,
      mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
          handshake_client,
      content::BrowserContext* browser_context,
      int render_process_id,
      int frame_tree_node_id,
      const url::Origin& origin);

  // The handshake's request: `url`, `site_for_cookies`, "User-Agent" only
  // when `user_agent` is given, `origin` as initiator.
  static network::ResourceRequest MakeHandshakeRequest(
      const GURL& url,
      const net::SiteForCookies& site_for_cookies,
      const std::optional<std::string>& user_agent,
      const url::Origin& origin);

  // `request_handler` and `browser_context` outlive the proxy;
  // `on_disconnect` destroys it.
  PelvaProxyingWebSocket(
      WebSocketFactory factory,
      const network::ResourceRequest& request,
      mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
          handshake_client,
      int render_process_id,
      int frame_tree_node_id,
      content::BrowserContext* browser_context,
      scoped_refptr<RequestIDGenerator> request_id_generator,
      PelvaRequestHandler& request_handler,
      DisconnectCallback on_disconnect);
  PelvaProxyingWebSocket(const PelvaProxyingWebSocket&) = delete;
  PelvaProxyingWebSocket& operator=(const PelvaProxyingWebSocket&) = delete;
  // Answers a header call the network still waits for with ERR_ABORTED.
  ~PelvaProxyingWebSocket() override;

  // Begins the handshake. `forwarding_header_client` (may be unbound) is
  // the platform's header client to forward to.
  void Start(mojo::PendingRemote<network::mojom::TrustedHeaderClient>
                 forwarding_header_client = {});

  // The factory entry for the platform's own interception, which runs it
  // in place of the platform's factory: the interception's clients become
  // the ones the proxy forwards to. `url` is not used.
  void RunInterceptedFactory(
      const GURL& url,
      std::vector<network::mojom::HttpHeader> additional_headers,
      mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
          handshake_client,
      mojo::PendingRemote<network::mojom::WebSocketAuthenticationHandler>
          auth_handler,
      mojo::PendingRemote<network::mojom::TrustedHeaderClient> header_client);
  // RunInterceptedFactory bound weakly, for the platform's interception.
  WebSocketFactory InterceptedFactory();
  // Hands the page's handshake client back, for the interception to take.
  // REQUIRES: not started.
  mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
  TakeHandshakeClient();

  // network::mojom::WebSocketHandshakeClient:
  void OnOpeningHandshakeStarted(
      network::mojom::WebSocketHandshakeRequestPtr request) override;
  void OnFailure(const std::string& message,
                 int32_t net_error,
                 int32_t response_code) override;
  void OnConnectionEstablished(
      mojo::PendingRemote<network::mojom::WebSocket> socket,
      mojo::PendingReceiver<network::mojom::WebSocketClient> client_receiver,
      network::mojom::WebSocketHandshakeResponsePtr response,
      mojo::ScopedDataPipeConsumerHandle readable,
      mojo::ScopedDataPipeProducerHandle writable) override;

  // network::mojom::WebSocketAuthenticationHandler:
  void OnAuthRequired(const net::AuthChallengeInfo& info,
                      const scoped_refptr<net::HttpResponseHeaders>& headers,
                      const net::IPEndPoint& remote_endpoint,
                      OnAuthRequiredCallback callback) override;

  // network::mojom::TrustedHeaderClient:
  void OnBeforeSendHeaders(const net::HttpRequestHeaders& headers,
                           OnBeforeSendHeadersCallback callback) override;
  void OnHeadersReceived(const std::string& headers,
                         OnHeadersReceivedCallback callback) override;

  const network::ResourceRequest& request_for_testing() const {
    return request_;
  }

 private:
  void OnBeforeURLRequestComplete(int error);
  void OnBeforeRequestComplete(int error);
  void OnBeforeSendHeadersInternal(
      int error,
      const std::optional<net::HttpRequestHeaders>& headers);
  void OnBeforeSendHeadersComplete(int error);
  void ContinueToStartRequest(int error);
  void OnHeadersReceivedComplete(int error);
  void OnForwardedHeadersReceived(const std::string& sent_headers,
                                  int32_t result,
                                  const std::optional<std::string>& headers);
  void FinishHeadersReceived(const std::optional<std::string>& headers);
  void OnHandshakeClientDisconnect();
  void OnError(int error);
  // Destroys this.
  void Finish();
  void PauseReceivers();
  void ResumeReceivers();
  std::shared_ptr<PelvaRequestInfo> MakeInfo();

  PelvaRequestHandler& request_handler_;
  std::shared_ptr<PelvaRequestInfo> ctx_;
  const int render_process_id_;
  const int frame_tree_node_id_;
  WebSocketFactory factory_;
  content::BrowserContext* const browser_context_;
  const scoped_refptr<RequestIDGenerator> request_id_generator_;

  mojo::Remote<network::mojom::WebSocketHandshakeClient>
      forwarding_handshake_client_;
  mojo::Remote<network::mojom::WebSocketAuthenticationHandler>
      forwarding_auth_handler_;
  mojo::Remote<network::mojom::TrustedHeaderClient> forwarding_header_client_;
  mojo::Receiver<network::mojom::WebSocketHandshakeClient>
      receiver_as_handshake_client_{this};
  mojo::Receiver<network::mojom::WebSocketAuthenticationHandler>
      receiver_as_auth_handler_{this};
  mojo::Receiver<network::mojom::TrustedHeaderClient>
      receiver_as_header_client_{this};

  network::ResourceRequest request_;
  scoped_refptr<net::HttpResponseHeaders> response_headers_;
  scoped_refptr<net::HttpResponseHeaders> override_headers_;
  GURL redirect_url_;
  net::IPEndPoint remote_endpoint_;
  uint64_t request_identifier_ = 0;
  bool is_done_ = false;

  OnBeforeSendHeadersCallback on_before_send_headers_callback_;
  OnHeadersReceivedCallback on_headers_received_callback_;
  DisconnectCallback on_disconnect_;
  base::WeakPtrFactory<PelvaProxyingWebSocket> weak_factory_{this};
};

namespace internal {

// The per-context state the URL-loader proxies keep (defined with them).
PelvaRequestHandler& ProxyingRequestHandler(
    content::BrowserContext* browser_context);
scoped_refptr<RequestIDGenerator> ProxyingRequestIDGenerator(
    content::BrowserContext* browser_context);
// The callback that removes a proxy from the context's WebSocket proxies,
// which destroys it.
PelvaProxyingWebSocket::DisconnectCallback RemoveProxyingWebSocketCallback(
    content::BrowserContext* browser_context);
PelvaProxyingWebSocket* AddProxyingWebSocket(
    content::BrowserContext* browser_context,
    std::unique_ptr<PelvaProxyingWebSocket> proxy);

}  // namespace internal

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_PROXYING_WEBSOCKET_H_
