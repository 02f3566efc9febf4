/*
 * Stands between a navigation's client and whichever loader serves it. Start() clears the old
 * pipes and AskInterceptor() walks the interceptors through their callbacks, until one supplies a
 * handler or the network factory is reached. Messages from the chosen loader come in through
 * client_receiver_ and are forwarded to client_, except that a redirect or an early failure can
 * begin another load behind the same client. serving_interceptor_ and response_received_ decide
 * who may replace a failed load.
 */
#include "content/browser/loader/navigation_url_loader.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "net/base/net_errors.h"
#include "url/origin.h"

namespace content {

NavigationURLLoader::NavigationURLLoader(
    BrowserContext* browser_context,
    network::ResourceRequest request,
    std::vector<std::unique_ptr<URLLoaderRequestInterceptor>> interceptors,
    network::mojom::URLLoaderFactory* network_factory,
    network::mojom::URLLoaderClient* client)
    : browser_context_(browser_context),
      request_(std::move(request)),
      interceptors_(std::move(interceptors)),
      network_factory_(network_factory),
      client_(client) {}

NavigationURLLoader::~NavigationURLLoader() = default;

void NavigationURLLoader::Start() {
  // An interceptor may still owe an answer for the previous request. Letting it through would bind
  // pipes for a URL the navigation has left.
  start_weak_factory_.InvalidateWeakPtrs();
  // Both must be unbound before a new pipe is made, because binding an already bound remote or
  // receiver is an error in Mojo.
  url_loader_.reset();
  client_receiver_.reset();
  serving_interceptor_.reset();
  AskInterceptor(0);
}

void NavigationURLLoader::AskInterceptor(size_t index) {
  // One past the last index means that no interceptor took the request. With two interceptors this
  // is index 2; with none it is index 0, and the network is used right away.
  if (index == interceptors_.size()) {
    network_factory_->CreateLoaderAndStart(
        url_loader_.BindNewPipeAndPassReceiver(), 0,
        network::mojom::kURLLoadOptionNone, request_,
        client_receiver_.BindNewPipeAndPassRemote(),
        net::MutableNetworkTrafficAnnotationTag());
    BindClient();
    return;
  }
  // The index travels with the callback, so the answer knows which interceptor spoke and which one
  // follows.
  interceptors_[index]->MaybeCreateLoader(
      request_, browser_context_,
      base::BindOnce(&NavigationURLLoader::OnInterceptorAnswer,
                     start_weak_factory_.GetWeakPtr(), index));
}

void NavigationURLLoader::OnInterceptorAnswer(
    size_t index,
    URLLoaderRequestInterceptor::RequestHandler handler) {
  // A null handler means the interceptor declines.
  if (!handler) {
    AskInterceptor(index + 1);
    return;
  }
  serving_interceptor_ = index;
  std::move(handler).Run(request_, url_loader_.BindNewPipeAndPassReceiver(),
                         client_receiver_.BindNewPipeAndPassRemote());
  BindClient();
}

void NavigationURLLoader::BindClient() {
  // Needed after each bind, since reset() drops the handler along with the old pipe. A pipe that
  // closes without a completion becomes ERR_FAILED and takes the same path as a failure the loader
  // reports. Unretained fits because the receiver is a member and calls nothing once it is
  // destroyed.
  client_receiver_.set_disconnect_handler(base::BindOnce(
      &NavigationURLLoader::OnComplete, base::Unretained(this),
      network::URLLoaderCompletionStatus(net::ERR_FAILED)));
}

void NavigationURLLoader::OnReceiveEarlyHints() {
  client_->OnReceiveEarlyHints();
}

void NavigationURLLoader::OnReceiveResponse(
    network::mojom::URLResponseHeadPtr head,
    mojo::ScopedDataPipeConsumerHandle body,
    std::optional<std::vector<uint8_t>> cached_metadata) {
  // The client now holds a response head and body, so a later error can no longer be hidden behind
  // a replacement load; OnComplete() checks this flag.
  response_received_ = true;
  client_->OnReceiveResponse(std::move(head), std::move(body),
                             std::move(cached_metadata));
}

void NavigationURLLoader::OnReceiveRedirect(
    const net::RedirectInfo& redirect_info,
    network::mojom::URLResponseHeadPtr head) {
  // The count spans the whole navigation, as Start() does not reset it. With a limit of 20, the
  // 20th redirect is still followed and the 21st ends in an error, with the pipes closed before
  // the client hears of it.
  if (++redirects_ > kMaxRedirects) {
    url_loader_.reset();
    client_receiver_.reset();
    client_->OnComplete(
        network::URLLoaderCompletionStatus(net::ERR_TOO_MANY_REDIRECTS));
    return;
  }
  pending_redirect_ = redirect_info;
  // Copied to a local because this object may no longer exist when a waiting client returns.
  const bool follow = !wait_for_follow_redirect_;
  // A client that waits may destroy the loader here: nothing after it then.
  client_->OnReceiveRedirect(redirect_info, std::move(head));
  if (follow) {
    FollowRedirect();
  }
}

void NavigationURLLoader::FollowRedirect() {
  CHECK(pending_redirect_);
  // A moved-from optional still holds a value, hence the explicit reset. It makes a second call
  // without a new redirect fail the CHECK above.
  const net::RedirectInfo redirect_info = *std::move(pending_redirect_);
  pending_redirect_.reset();
  request_.url = redirect_info.new_url;
  request_.method = redirect_info.new_method;
  request_.referrer = GURL(redirect_info.new_referrer);
  request_.referrer_policy = redirect_info.new_referrer_policy;
  request_.navigation_redirect_chain.push_back(redirect_info.new_url);
  // The restarted request is the new URL's: a main frame is its own top.
  if (request_.trusted_params) {
    request_.trusted_params->isolation_info =
        request_.trusted_params->isolation_info.CreateForRedirect(
            url::Origin::Create(redirect_info.new_url));
  }
  Start();
}

void NavigationURLLoader::OnUploadProgress(int64_t current_position,
                                           int64_t total_size,
                                           base::OnceClosure ack_callback) {
  client_->OnUploadProgress(current_position, total_size,
                            std::move(ack_callback));
}

void NavigationURLLoader::OnTransferSizeUpdated(int32_t transfer_size_diff) {
  client_->OnTransferSizeUpdated(transfer_size_diff);
}

void NavigationURLLoader::OnComplete(
    const network::URLLoaderCompletionStatus& status) {
  if (status.error_code != net::OK && !response_received_) {
    for (size_t i = 0; i < interceptors_.size(); ++i) {
      // The interceptor whose own load just failed is not asked to replace it.
      if (serving_interceptor_ == i) {
        continue;
      }
      mojo::PendingRemote<network::mojom::URLLoader> loader;
      mojo::PendingReceiver<network::mojom::URLLoaderClient> client_receiver;
      if (interceptors_[i]->MaybeCreateLoaderForResponse(
              status, request_, &loader, &client_receiver)) {
        // The failed load's pipes are dropped before the replacement's are bound. The client is
        // not told; it sees only what the new loader sends.
        start_weak_factory_.InvalidateWeakPtrs();
        url_loader_.reset();
        client_receiver_.reset();
        serving_interceptor_ = i;
        url_loader_.Bind(std::move(loader));
        client_receiver_.Bind(std::move(client_receiver));
        BindClient();
        return;
      }
    }
  }
  // Closed first, so nothing from this load can follow the completion. The client is called last
  // and no member is used after it.
  url_loader_.reset();
  client_receiver_.reset();
  client_->OnComplete(status);
}

}  // namespace content
