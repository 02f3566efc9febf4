// Lets a proxy in front of a network context see, and rewrite, each
// response's headers before the network acts on them: the network's own
// use of a response (its HSTS store) follows the headers the proxy will
// hand on, not the server's.
//
//   // The proxy, for a loader started with kURLLoadOptionUseHeaderClient:
//   void OnLoaderCreated(int32_t request_id,
//                        mojo::PendingReceiver<TrustedHeaderClient> r) {...}
//   void OnHeadersReceived(const std::string& headers,
//                          OnHeadersReceivedCallback done) {
//     std::move(done).Run(net::OK, rewritten_raw_headers_or_nullopt);
//   }
//
// Threading: each end on the sequence it is bound on.
#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_TRUSTED_HEADER_CLIENT_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_TRUSTED_HEADER_CLIENT_MOJOM_H_

#include <stdint.h>

#include <optional>
#include <string>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/lib/binding_templates.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "net/http/http_request_headers.h"

namespace network::mojom {

// URLLoaderFactory::CreateLoaderAndStart option: the factory's header
// client hears of this loader.
inline constexpr uint32_t kURLLoadOptionUseHeaderClient = 1 << 5;

class TrustedHeaderClient {
 public:
  static constexpr char Name_[] = "network.mojom.TrustedHeaderClient";
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<TrustedHeaderClient>;

  // `result` other than net::OK fails the request with it; `headers` (in
  // the form of HttpResponseHeaders::raw_headers) replace the server's.
  using OnHeadersReceivedCallback =
      base::OnceCallback<void(int32_t result,
                              const std::optional<std::string>& headers)>;

  // `result` other than net::OK fails the request with it; `headers`, when
  // given, are the request headers that go to the server.
  using OnBeforeSendHeadersCallback = base::OnceCallback<void(
      int32_t result,
      const std::optional<net::HttpRequestHeaders>& headers)>;

  virtual ~TrustedHeaderClient() = default;
  virtual void OnHeadersReceived(const std::string& headers,
                                 OnHeadersReceivedCallback callback) = 0;
  // Asked only by WebSocket handshakes; URL loaders never ask, so their
  // header clients need not answer it.
  virtual void OnBeforeSendHeaders(const net::HttpRequestHeaders& headers,
                                   OnBeforeSendHeadersCallback callback) {
    std::move(callback).Run(0, headers);
  }
};

class TrustedHeaderClient::Proxy_ : public TrustedHeaderClient {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}

  void OnHeadersReceived(const std::string& headers,
                         OnHeadersReceivedCallback callback) override {
    mojo::internal::SendCall(sender_, &TrustedHeaderClient::OnHeadersReceived,
                             headers, std::move(callback));
  }
  void OnBeforeSendHeaders(const net::HttpRequestHeaders& headers,
                           OnBeforeSendHeadersCallback callback) override {
    mojo::internal::SendCall(sender_, &TrustedHeaderClient::OnBeforeSendHeaders,
                             headers, std::move(callback));
  }

 private:
  mojo::MessageReceiver* const sender_;
};

class TrustedURLLoaderHeaderClient {
 public:
  static constexpr char Name_[] = "network.mojom.TrustedURLLoaderHeaderClient";
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<TrustedURLLoaderHeaderClient>;

  virtual ~TrustedURLLoaderHeaderClient() = default;
  // `request_id` is the one the loader was started with.
  virtual void OnLoaderCreated(
      int32_t request_id,
      mojo::PendingReceiver<TrustedHeaderClient> header_client) = 0;
};

class TrustedURLLoaderHeaderClient::Proxy_
    : public TrustedURLLoaderHeaderClient {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}

  void OnLoaderCreated(
      int32_t request_id,
      mojo::PendingReceiver<TrustedHeaderClient> header_client) override {
    mojo::internal::SendCall(sender_,
                             &TrustedURLLoaderHeaderClient::OnLoaderCreated,
                             request_id, std::move(header_client));
  }

 private:
  mojo::MessageReceiver* const sender_;
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_TRUSTED_HEADER_CLIENT_MOJOM_H_
