// A URL load in progress and the client that hears of it. These stay in
// the browser process, so their calls carry C++ values (no wire form).
//
//   loader's client: [OnReceiveRedirect → loader.FollowRedirect]* then
//   OnReceiveResponse (head and body pipe) then OnComplete; or OnComplete
//   with an error at any point.
//
// Threading: each end on the sequence it is bound on.

#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_URL_LOADER_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_URL_LOADER_MOJOM_H_

#include <stdint.h>

#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "mojo/public/cpp/bindings/lib/binding_templates.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "net/http/http_request_headers.h"
#include "net/url_request/redirect_info.h"
#include "services/network/public/mojom/url_loader_completion_status.mojom.h"
#include "services/network/public/mojom/url_response_head.mojom.h"
#include "url/gurl.h"

namespace network::mojom {

using URLResponseHeadPtr = std::unique_ptr<URLResponseHead>;

// Steers one load from the consumer's side. No method here returns a value or takes a callback, so
// whatever a call leads to is heard through URLLoaderClient.
class URLLoader {
 public:
  static constexpr char Name_[] = "network.mojom.URLLoader";
  // Only declared at this point, because a class derived from URLLoader needs URLLoader to be
  // complete first; the definition follows below.
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<URLLoader>;
  virtual ~URLLoader() = default;

  // Goes on to the redirect's target; `new_url` (same origin as the target)
  // replaces it.
  virtual void FollowRedirect(
      const std::vector<std::string>& removed_headers,
      const net::HttpRequestHeaders& modified_headers,
      const net::HttpRequestHeaders& modified_cors_exempt_headers,
      const std::optional<GURL>& new_url) = 0;
  // Not tied to a redirect, unlike FollowRedirect. Both numbers travel as given, with no range
  // applied in this header.
  virtual void SetPriority(int priority, int32_t intra_priority_value) = 0;
};

// The calling end of the interface: each override becomes one SendCall on `sender_`. The member
// pointer names the method, so the arguments after it must keep that method's order and types. A
// method added to URLLoader as pure virtual needs an override here too, or the proxy can no longer
// be instantiated.
class URLLoader::Proxy_ : public URLLoader {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void FollowRedirect(const std::vector<std::string>& removed_headers,
                      const net::HttpRequestHeaders& modified_headers,
                      const net::HttpRequestHeaders& modified_cors_exempt_headers,
                      const std::optional<GURL>& new_url) override {
    // The parameters are const references, so they are passed on without std::move and the
    // caller's objects stay as they were.
    mojo::internal::SendCall(sender_, &URLLoader::FollowRedirect,
                             removed_headers, modified_headers,
                             modified_cors_exempt_headers, new_url);
  }
  void SetPriority(int priority, int32_t intra_priority_value) override {
    mojo::internal::SendCall(sender_, &URLLoader::SetPriority, priority,
                             intra_priority_value);
  }

 private:
  // Borrowed: the proxy never deletes it and does not test it for null, so it must be valid for
  // every call made through the proxy.
  mojo::MessageReceiver* const sender_;
};

// The receiving side of a load. Heads, body pipes and acknowledgement callbacks arrive by value as
// move-only types, so an implementation owns them and has to move them on to keep them past the
// call.
class URLLoaderClient {
 public:
  static constexpr char Name_[] = "network.mojom.URLLoaderClient";
  class Proxy_;
  using Stub_ = mojo::internal::CallStub<URLLoaderClient>;
  virtual ~URLLoaderClient() = default;

  // Has no parameters, so it signals that hints came but not what they were.
  virtual void OnReceiveEarlyHints() = 0;
  // An unset `cached_metadata` can be told from a vector that is present but empty.
  virtual void OnReceiveResponse(
      URLResponseHeadPtr head,
      mojo::ScopedDataPipeConsumerHandle body,
      std::optional<std::vector<uint8_t>> cached_metadata) = 0;
  // `head` describes the redirect response itself, not the response of the target. `redirect_info`
  // is only lent for the call; copy what is needed later.
  virtual void OnReceiveRedirect(const net::RedirectInfo& redirect_info,
                                 URLResponseHeadPtr head) = 0;
  // `ack_callback` is a once-closure: it can be run a single time at most, and running it consumes
  // it.
  virtual void OnUploadProgress(int64_t current_position,
                                int64_t total_size,
                                base::OnceClosure ack_callback) = 0;
  virtual void OnTransferSizeUpdated(int32_t transfer_size_diff) = 0;
  // A default-constructed status has error code 0, which is net::OK, so failure has to be set
  // explicitly.
  virtual void OnComplete(const URLLoaderCompletionStatus& status) = 0;
};

class URLLoaderClient::Proxy_ : public URLLoaderClient {
 public:
  explicit Proxy_(mojo::MessageReceiver* sender) : sender_(sender) {}
  void OnReceiveEarlyHints() override {
    mojo::internal::SendCall(sender_, &URLLoaderClient::OnReceiveEarlyHints);
  }
  void OnReceiveResponse(
      URLResponseHeadPtr head,
      mojo::ScopedDataPipeConsumerHandle body,
      std::optional<std::vector<uint8_t>> cached_metadata) override {
    // All three are moved: the head is a unique_ptr and the pipe handle is move-only, so neither
    // could be copied into the call.
    mojo::internal::SendCall(sender_, &URLLoaderClient::OnReceiveResponse,
                             std::move(head), std::move(body),
                             std::move(cached_metadata));
  }
  void OnReceiveRedirect(const net::RedirectInfo& redirect_info,
                         URLResponseHeadPtr head) override {
    mojo::internal::SendCall(sender_, &URLLoaderClient::OnReceiveRedirect,
                             redirect_info, std::move(head));
  }
  void OnUploadProgress(int64_t current_position,
                        int64_t total_size,
                        base::OnceClosure ack_callback) override {
    mojo::internal::SendCall(sender_, &URLLoaderClient::OnUploadProgress,
                             current_position, total_size,
                             std::move(ack_callback));
  }
  void OnTransferSizeUpdated(int32_t transfer_size_diff) override {
    mojo::internal::SendCall(sender_, &URLLoaderClient::OnTransferSizeUpdated,
                             transfer_size_diff);
  }
  void OnComplete(const URLLoaderCompletionStatus& status) override {
    mojo::internal::SendCall(sender_, &URLLoaderClient::OnComplete, status);
  }

 private:
  mojo::MessageReceiver* const sender_;
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_URL_LOADER_MOJOM_H_
