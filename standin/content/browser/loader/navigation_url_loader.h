// Loads a navigation's request: each start asks the request interceptors,
// in order, whether one takes the request, and otherwise loads it through
// the network's factory. A redirect is told to the client and starts the
// navigation over at its target (at most 20 times). A load that fails
// before its response first asks the interceptors for a replacement
// (URLLoaderRequestInterceptor::MaybeCreateLoaderForResponse); only when
// none serves one does the client hear the error.
//
//   NavigationURLLoader loader(context, request, std::move(interceptors),
//                              factory.get(), &client);
//   loader.Start();
//   // client: OnReceiveRedirect*, then OnReceiveResponse and OnComplete.
//
// Threading: the UI thread; `context`, `network_factory` and `client`
// outlive the loader.

#ifndef CONTENT_BROWSER_LOADER_NAVIGATION_URL_LOADER_H_
#define CONTENT_BROWSER_LOADER_NAVIGATION_URL_LOADER_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <optional>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "content/public/browser/url_loader_request_interceptor.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/url_loader.mojom.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"

namespace content {

class BrowserContext;

class NavigationURLLoader : public network::mojom::URLLoaderClient {
 public:
  static constexpr size_t kMaxRedirects = 20;

  NavigationURLLoader(
      BrowserContext* browser_context,
      network::ResourceRequest request,
      std::vector<std::unique_ptr<URLLoaderRequestInterceptor>> interceptors,
      network::mojom::URLLoaderFactory* network_factory,
      network::mojom::URLLoaderClient* client);
  NavigationURLLoader(const NavigationURLLoader&) = delete;
  NavigationURLLoader& operator=(const NavigationURLLoader&) = delete;
  ~NavigationURLLoader() override;

  void Start();

  // Before Start(): a redirect waits for FollowRedirect(), so the client can
  // check it first (and destroy the loader instead).
  void set_wait_for_follow_redirect() { wait_for_follow_redirect_ = true; }
  // REQUIRES: a redirect is waiting.
  void FollowRedirect();

  // network::mojom::URLLoaderClient:
  void OnReceiveEarlyHints() override;
  void OnReceiveResponse(
      network::mojom::URLResponseHeadPtr head,
      mojo::ScopedDataPipeConsumerHandle body,
      std::optional<std::vector<uint8_t>> cached_metadata) override;
  void OnReceiveRedirect(const net::RedirectInfo& redirect_info,
                         network::mojom::URLResponseHeadPtr head) override;
  void OnUploadProgress(int64_t current_position,
                        int64_t total_size,
                        base::OnceClosure ack_callback) override;
  void OnTransferSizeUpdated(int32_t transfer_size_diff) override;
  void OnComplete(const network::URLLoaderCompletionStatus& status) override;

 private:
  void AskInterceptor(size_t index);
  void OnInterceptorAnswer(
      size_t index,
      URLLoaderRequestInterceptor::RequestHandler handler);
  void BindClient();

  BrowserContext* const browser_context_;
  network::ResourceRequest request_;
  std::vector<std::unique_ptr<URLLoaderRequestInterceptor>> interceptors_;
  network::mojom::URLLoaderFactory* const network_factory_;
  network::mojom::URLLoaderClient* const client_;

  // The interceptor serving the current load; none for the network.
  std::optional<size_t> serving_interceptor_;
  size_t redirects_ = 0;
  bool wait_for_follow_redirect_ = false;
  std::optional<net::RedirectInfo> pending_redirect_;
  bool response_received_ = false;
  mojo::Remote<network::mojom::URLLoader> url_loader_;
  mojo::Receiver<network::mojom::URLLoaderClient> client_receiver_{this};
  // Drops the answers of interceptors asked before a restart.
  base::WeakPtrFactory<NavigationURLLoader> start_weak_factory_{this};
};

}  // namespace content

#endif  // CONTENT_BROWSER_LOADER_NAVIGATION_URL_LOADER_H_
