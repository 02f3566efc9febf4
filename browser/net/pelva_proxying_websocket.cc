/*
 * Carries a WebSocket handshake through the request handler's stages as a chain of continuations,
 * where a net error leads to OnError and Finish. Without a header client the chain from Start
 * passes both request stages and comes to ContinueToStartRequest last. With one it gets there
 * after the first stage, and the network re-enters it through OnBeforeSendHeaders and
 * OnHeadersReceived. The stages share `request_`, whose headers are edited in place, and `ctx_`,
 * rebuilt for each stage under one request identifier. Finish destroys the proxy, so a call that
 * can reach it has to be the last use of `this` in its method.
 */
#include "browser/net/pelva_proxying_websocket.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "browser/net/pelva_proxying_url_loader_factory.h"
#include "browser/net/pelva_request_handler.h"
#include "browser/net/pelva_request_info.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "net/base/net_errors.h"
#include "net/cookies/site_for_cookies.h"
#include "net/http/http_util.h"

namespace pelva {

// static
PelvaProxyingWebSocket* PelvaProxyingWebSocket::ProxyWebSocket(
    content::RenderFrameHost* frame,
    WebSocketFactory factory,
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<std::string>& user_agent,
    mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
        handshake_client) {
  content::RenderProcessHost* process = frame->GetProcess();
  CHECK(process);
  // What the handshake needs from the frame is read here, once; the proxy keeps the ids and the
  // origin but no pointer to the frame.
  return StartProxying(std::move(factory), url, site_for_cookies, user_agent,
                       std::move(handshake_client),
                       process->GetBrowserContext(), process->GetID(),
                       frame->GetFrameTreeNodeId(),
                       frame->GetLastCommittedOrigin());
}

// static
PelvaProxyingWebSocket* PelvaProxyingWebSocket::StartProxying(
    WebSocketFactory factory,
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<std::string>& user_agent,
    mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
        handshake_client,
    content::BrowserContext* browser_context,
    int render_process_id,
    int frame_tree_node_id,
    const url::Origin& origin) {
  // Ownership goes to the context's data and the pointer returned is borrowed. The last argument
  // is the callback that undoes this: Finish runs it to take the proxy out again.
  return internal::AddProxyingWebSocket(
      browser_context,
      std::make_unique<PelvaProxyingWebSocket>(
          std::move(factory),
          MakeHandshakeRequest(url, site_for_cookies, user_agent, origin),
          std::move(handshake_client), render_process_id, frame_tree_node_id,
          browser_context,
          internal::ProxyingRequestIDGenerator(browser_context),
          internal::ProxyingRequestHandler(browser_context),
          internal::RemoveProxyingWebSocketCallback(browser_context)));
}

// static
network::ResourceRequest PelvaProxyingWebSocket::MakeHandshakeRequest(
    const GURL& url,
    const net::SiteForCookies& site_for_cookies,
    const std::optional<std::string>& user_agent,
    const url::Origin& origin) {
  network::ResourceRequest request;
  request.url = url;
  request.site_for_cookies = site_for_cookies;
  if (user_agent) {
    request.headers.SetHeader("User-Agent", *user_agent);
  }
  request.initiator = origin;
  return request;
}

// Stores its arguments and binds the page's client, and no more: `ctx_` stays null and `factory_`
// unrun until Start.
PelvaProxyingWebSocket::PelvaProxyingWebSocket(
    WebSocketFactory factory,
    const network::ResourceRequest& request,
    mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
        handshake_client,
    int render_process_id,
    int frame_tree_node_id,
    content::BrowserContext* browser_context,
    scoped_refptr<RequestIDGenerator> request_id_generator,
    PelvaRequestHandler& request_handler,
    DisconnectCallback on_disconnect)
    : request_handler_(request_handler),
      render_process_id_(render_process_id),
      frame_tree_node_id_(frame_tree_node_id),
      factory_(std::move(factory)),
      browser_context_(browser_context),
      request_id_generator_(std::move(request_id_generator)),
      forwarding_handshake_client_(std::move(handshake_client)),
      request_(request),
      on_disconnect_(std::move(on_disconnect)) {}

PelvaProxyingWebSocket::~PelvaProxyingWebSocket() {
  // `ctx_` is null until Start, so the handler hears nothing of a proxy that is dropped before it
  // began.
  if (ctx_) {
    request_handler_.OnURLRequestDestroyed(ctx_);
  }
  // The answers below run callbacks from outside this class. Continuations still held elsewhere
  // are cut off first, so that none can call back into an object that is being destroyed.
  weak_factory_.InvalidateWeakPtrs();
  // Mojo wants a reply callback run before it is dropped while its pipe is open, and the receivers
  // are still bound here. Running a callback empties the member, so a call that was already
  // answered is not answered again.
  if (on_before_send_headers_callback_) {
    std::move(on_before_send_headers_callback_)
        .Run(net::ERR_ABORTED, std::nullopt);
  }
  if (on_headers_received_callback_) {
    std::move(on_headers_received_callback_)
        .Run(net::ERR_ABORTED, std::nullopt);
  }
}

// Builds the record from `request_` as it stands now, so header changes made by an earlier stage
// show in the next one. The previous record is passed along; it is null on the first call.
std::shared_ptr<PelvaRequestInfo> PelvaProxyingWebSocket::MakeInfo() {
  return PelvaRequestInfo::MakeRequestInfo(request_, frame_tree_node_id_,
                                           request_identifier_,
                                           browser_context_, ctx_);
}

void PelvaProxyingWebSocket::Start(
    mojo::PendingRemote<network::mojom::TrustedHeaderClient>
        forwarding_header_client) {
  // Bound before the first stage runs, because OnBeforeURLRequestComplete picks the mode by this
  // remote and may be called before Start returns.
  if (forwarding_header_client.is_valid()) {
    forwarding_header_client_.Bind(std::move(forwarding_header_client));
  }
  request_identifier_ = request_id_generator_->Generate();
  ctx_ = MakeInfo();
  // The redirect result goes into a member rather than a local, since the stage may answer after
  // Start has returned.
  const int rv = request_handler_.OnBeforeURLRequest(
      ctx_,
      base::BindOnce(&PelvaProxyingWebSocket::OnBeforeURLRequestComplete,
                     weak_factory_.GetWeakPtr()),
      &redirect_url_);
  // OK means the stage is done and its callback is not waited for; after another value the chain
  // waits for that callback. A block can destroy the proxy inside the call below, so nothing may
  // follow it.
  if (rv == net::OK) {
    OnBeforeURLRequestComplete(net::OK);
  }
}

void PelvaProxyingWebSocket::OnBeforeURLRequestComplete(int error) {
  // The stage lets an ad-block match with a stub through for loaders to
  // answer; a WebSocket has no stub, so such a match blocks it.
  if (error == net::OK && ctx_ && ctx_->blocked_by == BlockedBy::kAdBlocked) {
    error = net::ERR_BLOCKED_BY_CLIENT;
  }
  // `redirect_url_` is not used: a WebSocket is never redirected.
  if (forwarding_header_client_.is_bound()) {
    // The network has to be given this proxy as header client before it can ask for the request
    // headers, so the connection comes ahead of the second stage.
    ContinueToStartRequest(error);
  } else {
    // No header client will ask later, so the second stage runs now, on the headers already in
    // `request_`.
    OnBeforeRequestComplete(error);
  }
}

void PelvaProxyingWebSocket::OnBeforeRequestComplete(int error) {
  if (error != net::OK) {
    OnError(error);
    return;
  }
  // Bound here means the call came from OnBeforeSendHeaders. The forwarding client then sees the
  // headers before the handler's stage edits them.
  if (forwarding_header_client_.is_bound()) {
    forwarding_header_client_->OnBeforeSendHeaders(
        request_.headers,
        base::BindOnce(&PelvaProxyingWebSocket::OnBeforeSendHeadersInternal,
                       weak_factory_.GetWeakPtr()));
    return;
  }
  OnBeforeSendHeadersInternal(net::OK, request_.headers);
}

void PelvaProxyingWebSocket::OnBeforeSendHeaders(
    const net::HttpRequestHeaders& headers,
    OnBeforeSendHeadersCallback callback) {
  // The network's headers go over the handshake request's own: it was
  // given none of them (the user agent among them) in this mode.
  for (const auto& [name, value] : headers.GetHeaderVector()) {
    request_.headers.SetHeader(name, value);
  }
  // Kept until OnBeforeSendHeadersComplete answers it. If the handshake fails first, the
  // destructor does.
  on_before_send_headers_callback_ = std::move(callback);
  OnBeforeRequestComplete(net::OK);
}

void PelvaProxyingWebSocket::OnBeforeSendHeadersInternal(
    int error,
    const std::optional<net::HttpRequestHeaders>& headers) {
  if (error != net::OK) {
    OnError(error);
    return;
  }
  // An answer without headers leaves them as they were.
  if (headers) {
    // This replaces the whole set and does not merge: a header that the forwarding client leaves
    // out of its answer is gone from the handshake.
    request_.headers = *headers;
  }
  // Rebuilt after the replacement above, so that the stage's record matches the headers it is
  // about to edit.
  ctx_ = MakeInfo();
  const int rv = request_handler_.OnBeforeStartTransaction(
      ctx_,
      base::BindOnce(&PelvaProxyingWebSocket::OnBeforeSendHeadersComplete,
                     weak_factory_.GetWeakPtr()),
      &request_.headers);
  if (rv == net::OK) {
    OnBeforeSendHeadersComplete(net::OK);
  }
}

void PelvaProxyingWebSocket::OnBeforeSendHeadersComplete(int error) {
  if (error != net::OK) {
    OnError(error);
    return;
  }
  // Set only when the network asked through OnBeforeSendHeaders; it gets the headers as the stage
  // left them.
  if (on_before_send_headers_callback_) {
    std::move(on_before_send_headers_callback_).Run(net::OK, request_.headers);
  }
  // With a header client the connection was already made after the first stage, and `factory_` is
  // a once callback that has been used up. Without one, this is the point where the connection
  // starts.
  if (!forwarding_header_client_.is_bound()) {
    ContinueToStartRequest(net::OK);
  }
}

void PelvaProxyingWebSocket::ContinueToStartRequest(int error) {
  if (error != net::OK) {
    OnError(error);
    return;
  }
  // The headers travel by one route. With a header client the list stays empty and they go in the
  // answer to OnBeforeSendHeaders; without one, each header in `request_` is copied into the list.
  const bool has_header_client = forwarding_header_client_.is_bound();
  std::vector<network::mojom::HttpHeader> additional_headers;
  if (!has_header_client) {
    for (const auto& [name, value] : request_.headers.GetHeaderVector()) {
      additional_headers.push_back({name, value});
    }
  }
  mojo::PendingRemote<network::mojom::TrustedHeaderClient> header_client;
  if (has_header_client) {
    header_client = receiver_as_header_client_.BindNewPipeAndPassRemote();
  }
  std::move(factory_).Run(
      request_.url, std::move(additional_headers),
      receiver_as_handshake_client_.BindNewPipeAndPassRemote(),
      receiver_as_auth_handler_.BindNewPipeAndPassRemote(),
      std::move(header_client));
  // A receiver takes a disconnect handler only once it is bound, which happens in the arguments
  // above. A disconnect is reported by a later task, so none is missed in between.
  receiver_as_handshake_client_.set_disconnect_handler(
      base::BindOnce(&PelvaProxyingWebSocket::OnHandshakeClientDisconnect,
                     weak_factory_.GetWeakPtr()));
}

void PelvaProxyingWebSocket::OnHeadersReceived(
    const std::string& headers,
    OnHeadersReceivedCallback callback) {
  // Stored before the stage runs, so that each way out has it to answer: FinishHeadersReceived
  // with OK, or the destructor with ERR_ABORTED.
  on_headers_received_callback_ = std::move(callback);
  response_headers_ = base::MakeRefCounted<net::HttpResponseHeaders>(headers);
  ctx_ = MakeInfo();
  const int rv = request_handler_.OnHeadersReceived(
      ctx_,
      base::BindOnce(&PelvaProxyingWebSocket::OnHeadersReceivedComplete,
                     weak_factory_.GetWeakPtr()),
      response_headers_.get(), &override_headers_, &redirect_url_);
  // This has to come before the result is acted on. With an OK the call below can get as far as
  // ResumeReceivers at once, and a pause after that would leave the pipes stopped.
  PauseReceivers();
  if (rv == net::OK) {
    OnHeadersReceivedComplete(net::OK);
  }
}

void PelvaProxyingWebSocket::OnHeadersReceivedComplete(int error) {
  if (error != net::OK) {
    OnError(error);
    return;
  }
  // Without an override the headers go on as they came.
  const std::string headers = override_headers_
                                  ? override_headers_->raw_headers()
                                  : response_headers_->raw_headers();
  // The forwarding client is given the override when there is one. The same text is bound into the
  // callback, as its answer may come without headers.
  if (forwarding_header_client_.is_bound()) {
    forwarding_header_client_->OnHeadersReceived(
        headers,
        base::BindOnce(&PelvaProxyingWebSocket::OnForwardedHeadersReceived,
                       weak_factory_.GetWeakPtr(), headers));
    return;
  }
  FinishHeadersReceived(headers);
}

void PelvaProxyingWebSocket::OnForwardedHeadersReceived(
    const std::string& sent_headers,
    int32_t result,
    const std::optional<std::string>& headers) {
  // An error here ends the handshake, as one on the request headers does.
  if (result != net::OK) {
    OnError(result);
    return;
  }
  // For example, OK with no headers lets `sent_headers` through, override included, while OK with
  // headers puts those in their place.
  FinishHeadersReceived(headers ? *headers : sent_headers);
}

void PelvaProxyingWebSocket::FinishHeadersReceived(
    const std::optional<std::string>& headers) {
  if (on_headers_received_callback_) {
    std::move(on_headers_received_callback_).Run(net::OK, headers);
  }
  // The override becomes the current response. Moving it out leaves the member null, so a later
  // response does not start with the old override.
  if (override_headers_) {
    response_headers_ = std::move(override_headers_);
  }
  ResumeReceivers();
}

// The handshake and header messages come over separate pipes. Pausing both queues what arrives, so
// OnConnectionEstablished cannot overtake a response-headers stage that is still waiting. Error
// paths need no resume, because they destroy the proxy.
void PelvaProxyingWebSocket::PauseReceivers() {
  if (receiver_as_handshake_client_.is_bound()) {
    receiver_as_handshake_client_.Pause();
  }
  if (forwarding_header_client_.is_bound() &&
      receiver_as_header_client_.is_bound()) {
    receiver_as_header_client_.Pause();
  }
}

void PelvaProxyingWebSocket::ResumeReceivers() {
  if (receiver_as_handshake_client_.is_bound()) {
    receiver_as_handshake_client_.Resume();
  }
  if (forwarding_header_client_.is_bound() &&
      receiver_as_header_client_.is_bound()) {
    receiver_as_header_client_.Resume();
  }
}

void PelvaProxyingWebSocket::RunInterceptedFactory(
    const GURL& url,
    std::vector<network::mojom::HttpHeader> additional_headers,
    mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
        handshake_client,
    mojo::PendingRemote<network::mojom::WebSocketAuthenticationHandler>
        auth_handler,
    mojo::PendingRemote<network::mojom::TrustedHeaderClient> header_client) {
  // A remote must be unbound before it is bound again. It is already unbound if
  // TakeHandshakeClient was called, and still holds the page's client if not.
  if (forwarding_handshake_client_.is_bound()) {
    forwarding_handshake_client_.reset();
  }
  forwarding_handshake_client_.Bind(std::move(handshake_client));
  if (auth_handler.is_valid()) {
    forwarding_auth_handler_.Bind(std::move(auth_handler));
  }
  if (header_client.is_valid()) {
    forwarding_header_client_.Bind(std::move(header_client));
  }
  // With a header client the headers reach the proxy through it.
  if (!forwarding_header_client_.is_bound()) {
    for (const network::mojom::HttpHeader& header : additional_headers) {
      request_.headers.SetHeader(header.name, header.value);
    }
  }
  // Called without an argument, so a header client bound above stays in place and selects the
  // mode.
  Start();
}

// The weak binding makes a late run do nothing once the proxy is gone.
PelvaProxyingWebSocket::WebSocketFactory
PelvaProxyingWebSocket::InterceptedFactory() {
  return base::BindOnce(&PelvaProxyingWebSocket::RunInterceptedFactory,
                        weak_factory_.GetWeakPtr());
}

// Leaves `forwarding_handshake_client_` unbound until RunInterceptedFactory binds the
// interception's client, so this call comes before that one.
mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
PelvaProxyingWebSocket::TakeHandshakeClient() {
  DCHECK(!ctx_);
  return forwarding_handshake_client_.Unbind();
}

void PelvaProxyingWebSocket::OnOpeningHandshakeStarted(
    network::mojom::WebSocketHandshakeRequestPtr request) {
  if (forwarding_handshake_client_.is_bound()) {
    forwarding_handshake_client_->OnOpeningHandshakeStarted(
        std::move(request));
  }
}

// None of the arguments is passed on: the page's client learns of the failure from its pipe
// closing.
void PelvaProxyingWebSocket::OnFailure(const std::string& message,
                                       int32_t net_error,
                                       int32_t response_code) {
  // The network closes the handshake pipe next; that ends the proxy.
}

void PelvaProxyingWebSocket::OnConnectionEstablished(
    mojo::PendingRemote<network::mojom::WebSocket> socket,
    mojo::PendingReceiver<network::mojom::WebSocketClient> client_receiver,
    network::mojom::WebSocketHandshakeResponsePtr response,
    mojo::ScopedDataPipeConsumerHandle readable,
    mojo::ScopedDataPipeProducerHandle writable) {
  // Read first, because `response` is moved away below.
  remote_endpoint_ = response->remote_endpoint;
  if (forwarding_handshake_client_.is_bound()) {
    forwarding_handshake_client_->OnConnectionEstablished(
        std::move(socket), std::move(client_receiver), std::move(response),
        std::move(readable), std::move(writable));
  }
  Finish();
}

void PelvaProxyingWebSocket::OnAuthRequired(
    const net::AuthChallengeInfo& info,
    const scoped_refptr<net::HttpResponseHeaders>& headers,
    const net::IPEndPoint& remote_endpoint,
    OnAuthRequiredCallback callback) {
  // RunInterceptedFactory is the one place that binds this handler. In other cases the challenge
  // is answered at once, without credentials.
  if (!forwarding_auth_handler_.is_bound()) {
    std::move(callback).Run(std::nullopt);
    return;
  }
  forwarding_auth_handler_->OnAuthRequired(
      info, headers, remote_endpoint,
      base::BindOnce(
          [](base::WeakPtr<PelvaProxyingWebSocket> proxy,
             OnAuthRequiredCallback callback,
             const std::optional<net::AuthCredentials>& credentials) {
            // When the proxy is gone, so is the pipe this reply belongs to, and the credentials
            // are dropped.
            if (proxy) {
              std::move(callback).Run(credentials);
            }
          },
          weak_factory_.GetWeakPtr(), std::move(callback)));
}

void PelvaProxyingWebSocket::OnHandshakeClientDisconnect() {
  forwarding_handshake_client_.reset();
  Finish();
}

// The code goes no further than here. A header call still open is answered by the destructor with
// ERR_ABORTED, whatever `error` was.
void PelvaProxyingWebSocket::OnError(int error) {
  Finish();
}

// The callback destroys this object, so `is_done_` is set before it and no member may be touched
// after it.
void PelvaProxyingWebSocket::Finish() {
  is_done_ = true;
  if (on_disconnect_) {
    std::move(on_disconnect_).Run(this);
  }
}

}  // namespace pelva
