// Loads one URL into a string: the browser's own small requests (update
// checks, downloads). The body arrives only for a 2xx answer that fits.
//
//   auto request = std::make_unique<network::ResourceRequest>();
//   request->url = url;
//   auto loader = SimpleURLLoader::Create(std::move(request));
//   loader->DownloadToString(factory, base::BindOnce(&OnBody), 1 << 20);
//
// A factory with a network context behind it (BindURLLoaderFactory) carries
// the request as a loader of that context, redirects (at most 5, http and
// https only) followed here; any other factory fetches blocking on the
// thread pool.
//
// Threading: one sequence; the callback runs on it. Destroying the loader
// cancels the callback and the transfer.

#ifndef SERVICES_NETWORK_PUBLIC_CPP_SIMPLE_URL_LOADER_H_
#define SERVICES_NETWORK_PUBLIC_CPP_SIMPLE_URL_LOADER_H_

#include <memory>
#include <optional>
#include <string>

#include "base/functional/callback.h"
#include "base/memory/weak_ptr.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/cpp/shared_url_loader_factory.h"
#include "services/network/public/mojom/url_response_head.mojom.h"

namespace network {

class SimpleURLLoader {
 public:
  using BodyAsStringCallback =
      base::OnceCallback<void(std::optional<std::string> response_body)>;

  // When a failed request is started again (SetRetryOptions()).
  enum RetryMode {
    RETRY_NEVER = 0,
    // The network changed under the request (net::ERR_NETWORK_CHANGED).
    RETRY_ON_NETWORK_CHANGE = 1 << 1,
  };

  static std::unique_ptr<SimpleURLLoader> Create(
      std::unique_ptr<ResourceRequest> resource_request);

  SimpleURLLoader(const SimpleURLLoader&) = delete;
  SimpleURLLoader& operator=(const SimpleURLLoader&) = delete;
  ~SimpleURLLoader();

  // Makes the request a POST of `upload_data`.
  void AttachStringForUpload(const std::string& upload_data,
                             const std::string& upload_content_type);

  // REQUIRES: before DownloadToString(). Up to `max_retries` further
  // attempts for the failures `retry_mode` names; any other failure is
  // final.
  void SetRetryOptions(int max_retries, int retry_mode);

  // REQUIRES: called once. `factory` is kept alive until the answer.
  void DownloadToString(SharedURLLoaderFactory* factory,
                        BodyAsStringCallback body_as_string_callback,
                        size_t max_body_size);

  // After the callback: net::OK or the failure.
  int NetError() const { return net_error_; }
  // After the callback: the last response's head; null when none arrived.
  const mojom::URLResponseHead* ResponseInfo() const {
    return response_info_ ? &*response_info_ : nullptr;
  }

 private:
  class NetworkLoad;

  explicit SimpleURLLoader(std::unique_ptr<ResourceRequest> resource_request);
  void Start();
  void OnFetched(SharedURLLoaderFactory::FetchResult result);

  SharedURLLoaderFactory::Fetch fetch_;
  bool started_ = false;
  scoped_refptr<SharedURLLoaderFactory> factory_;
  int retries_left_ = 0;
  int retry_mode_ = RETRY_NEVER;
  int net_error_ = 0;
  std::optional<mojom::URLResponseHead> response_info_;
  BodyAsStringCallback callback_;
  std::unique_ptr<NetworkLoad> network_load_;
  base::WeakPtrFactory<SimpleURLLoader> weak_factory_{this};
};

}  // namespace network

#endif  // SERVICES_NETWORK_PUBLIC_CPP_SIMPLE_URL_LOADER_H_
