// The interfaces of one WebSocket: the handshake client that hears how the
// opening handshake goes, the authentication handler that answers a
// server's 401, and, once connected, the socket and its client.
//
//   // The page's side (or a proxy in front of it):
//   void OnConnectionEstablished(mojo::PendingRemote<WebSocket> socket,
//                                mojo::PendingReceiver<WebSocketClient> client,
//                                WebSocketHandshakeResponsePtr response,
//                                mojo::ScopedDataPipeConsumerHandle readable,
//                                mojo::ScopedDataPipeProducerHandle writable);
//
// In-process interfaces: no wire form. Threading: each end on the sequence
// it is bound on.
#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_WEBSOCKET_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_WEBSOCKET_MOJOM_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "mojo/public/cpp/bindings/lib/binding_templates.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "net/base/auth.h"
#include "net/base/ip_endpoint.h"
#include "net/http/http_response_headers.h"
#include "url/gurl.h"

namespace network::mojom {

// Requests and responses keep these in a vector rather than a map, so the order of headers and
// repeated names are preserved.
struct HttpHeader {
  std::string name;
  std::string value;

  // Compares both strings exactly: "Host" and "host" are unequal here, although HTTP header names
  // ignore case. Lower the case first where that matters.
  friend bool operator==(const HttpHeader&, const HttpHeader&) = default;
};

// Held through a unique_ptr, so it has one owner at a time and is moved from step to step.
struct WebSocketHandshakeRequest {
  GURL url;
  std::vector<HttpHeader> headers;
};
using WebSocketHandshakeRequestPtr = std::unique_ptr<WebSocketHandshakeRequest>;

struct WebSocketHandshakeResponse {
  GURL url;
  net::IPEndPoint remote_endpoint;
  // Zero until filled in. A successful HTTP/1.1 upgrade to WebSocket has status 101.
  int32_t status_code = 0;
  std::string status_text;
  std::vector<HttpHeader> headers;
  // Empty when no subprotocol was agreed on.
  std::string selected_protocol;
};
using WebSocketHandshakeResponsePtr =
    std::unique_ptr<WebSocketHandshakeResponse>;

// The page's hold on an open connection; dropping it closes the connection.
class WebSocket {
 public:
  static constexpr char Name_[] = "network.mojom.WebSocket";
  // Defined after the class, since it derives from it and needs the complete type.
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<WebSocket>;

  virtual ~WebSocket() = default;
  // Asks for an orderly close, whereas dropping the socket gives no code or reason. In the
  // protocol a close frame carries at most 125 bytes, two of them for the code, which leaves 123
  // bytes of UTF-8 for `reason`.
  virtual void StartClosingHandshake(uint16_t code,
                                     const std::string& reason) = 0;
};

// Turns calls on the socket into SendCall on `sender_`; it holds no connection state of its own.
class WebSocket::Proxy_ : public WebSocket {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void StartClosingHandshake(uint16_t code,
                             const std::string& reason) override {
    mojo::internal::SendCall(sender_, &WebSocket::StartClosingHandshake, code,
                             reason);
  }

 private:
  // A raw pointer that the proxy does not own; it must be valid for each call.
  mojo::MessageReceiver* const sender_;
};

// The counterpart of WebSocket: that interface carries the page's orders to the connection, this
// one carries news of its end back.
class WebSocketClient {
 public:
  static constexpr char Name_[] = "network.mojom.WebSocketClient";
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<WebSocketClient>;

  virtual ~WebSocketClient() = default;
  // `was_clean` tells a finished closing handshake from a connection that was simply lost. The
  // standard reports a loss without a close frame as code 1006, which is never sent on the wire.
  virtual void OnDropChannel(bool was_clean,
                             uint16_t code,
                             const std::string& reason) = 0;
};

class WebSocketClient::Proxy_ : public WebSocketClient {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void OnDropChannel(bool was_clean,
                     uint16_t code,
                     const std::string& reason) override {
    mojo::internal::SendCall(sender_, &WebSocketClient::OnDropChannel,
                             was_clean, code, reason);
  }

 private:
  mojo::MessageReceiver* const sender_;
};

// Covers the opening handshake only. Once OnConnectionEstablished has run, the connection is
// handled through the socket, its client and the two data pipes it handed over.
class WebSocketHandshakeClient {
 public:
  static constexpr char Name_[] = "network.mojom.WebSocketHandshakeClient";
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<WebSocketHandshakeClient>;

  virtual ~WebSocketHandshakeClient() = default;
  // The request as it goes to the server (after any header client).
  virtual void OnOpeningHandshakeStarted(
      WebSocketHandshakeRequestPtr request) = 0;
  // The handshake failed; the pipe closes after it. `response_code` is the
  // server's status, 0 when none came.
  virtual void OnFailure(const std::string& message,
                         int32_t net_error,
                         int32_t response_code) = 0;
  // Hands over everything the open connection needs. The implementation binds its WebSocketClient
  // to `client_receiver`, reads incoming data from `readable` and puts outgoing data into
  // `writable`. It must store `socket`: letting it go out of scope at the end of this call closes
  // the connection just made.
  virtual void OnConnectionEstablished(
      mojo::PendingRemote<WebSocket> socket,
      mojo::PendingReceiver<WebSocketClient> client_receiver,
      WebSocketHandshakeResponsePtr response,
      mojo::ScopedDataPipeConsumerHandle readable,
      mojo::ScopedDataPipeProducerHandle writable) = 0;
};

class WebSocketHandshakeClient::Proxy_ : public WebSocketHandshakeClient {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void OnOpeningHandshakeStarted(
      WebSocketHandshakeRequestPtr request) override {
    // The request is a unique_ptr, so the move is required and the local pointer is null
    // afterwards.
    mojo::internal::SendCall(
        sender_, &WebSocketHandshakeClient::OnOpeningHandshakeStarted,
        std::move(request));
  }
  void OnFailure(const std::string& message,
                 int32_t net_error,
                 int32_t response_code) override {
    mojo::internal::SendCall(sender_, &WebSocketHandshakeClient::OnFailure,
                             message, net_error, response_code);
  }
  void OnConnectionEstablished(
      mojo::PendingRemote<WebSocket> socket,
      mojo::PendingReceiver<WebSocketClient> client_receiver,
      WebSocketHandshakeResponsePtr response,
      mojo::ScopedDataPipeConsumerHandle readable,
      mojo::ScopedDataPipeProducerHandle writable) override {
    // All five arguments are move-only and change owner here, so nothing may use them after this
    // call. Their order has to match the interface method, which lists both pipe ends last, the
    // readable one first.
    mojo::internal::SendCall(
        sender_, &WebSocketHandshakeClient::OnConnectionEstablished,
        std::move(socket), std::move(client_receiver), std::move(response),
        std::move(readable), std::move(writable));
  }

 private:
  mojo::MessageReceiver* const sender_;
};

// Asked in the middle of a handshake, which cannot go on until the answer arrives through the
// callback.
class WebSocketAuthenticationHandler {
 public:
  static constexpr char Name_[] =
      "network.mojom.WebSocketAuthenticationHandler";
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<WebSocketAuthenticationHandler>;

  // No credentials: the handshake fails with the server's answer.
  using OnAuthRequiredCallback = base::OnceCallback<void(
      const std::optional<net::AuthCredentials>& credentials)>;

  virtual ~WebSocketAuthenticationHandler() = default;
  // The answer goes through `callback` rather than a return value, so it may be given after this
  // method has returned, for instance once a user has typed a password. The references are only
  // lent for the call: a handler that answers later copies what it needs, and for `headers` that
  // merely adds a reference to the shared object.
  virtual void OnAuthRequired(
      const net::AuthChallengeInfo& info,
      const scoped_refptr<net::HttpResponseHeaders>& headers,
      const net::IPEndPoint& remote_endpoint,
      OnAuthRequiredCallback callback) = 0;
};

// Sends the challenge on through `sender_`; the credentials come back through the callback that
// travels with it.
class WebSocketAuthenticationHandler::Proxy_
    : public WebSocketAuthenticationHandler {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void OnAuthRequired(const net::AuthChallengeInfo& info,
                      const scoped_refptr<net::HttpResponseHeaders>& headers,
                      const net::IPEndPoint& remote_endpoint,
                      OnAuthRequiredCallback callback) override {
    // Only the callback is moved, since it can be run once and cannot be copied; the rest are
    // const references.
    mojo::internal::SendCall(sender_,
                             &WebSocketAuthenticationHandler::OnAuthRequired,
                             info, headers, remote_endpoint,
                             std::move(callback));
  }

 private:
  mojo::MessageReceiver* const sender_;
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_WEBSOCKET_MOJOM_H_
