/*
 * Decides, for one request, whether its response body is sniffed. Handlers are added first, then
 * thinned out by WillStartRequest and again by WillProcessResponse; those left move into a new
 * BodySnifferURLLoader, which is spliced into the load and started. From then on the throttle
 * holds no handlers and only passes the loader's CancelWithError and Resume to its delegate.
 */
#include "components/body_sniffer/body_sniffer_throttle.h"

#include <optional>
#include <string>
#include <utility>

#include "components/body_sniffer/body_sniffer_url_loader.h"
#include "net/base/net_errors.h"
#include "net/http/http_content_disposition.h"
#include "net/http/http_response_headers.h"

namespace body_sniffer {

BodySnifferThrottle::BodySnifferThrottle(
    scoped_refptr<base::SequencedTaskRunner> task_runner)
    : task_runner_(std::move(task_runner)) {}

BodySnifferThrottle::~BodySnifferThrottle() = default;

void BodySnifferThrottle::AddHandler(std::unique_ptr<BodyHandler> handler) {
  handlers_.push_back(std::move(handler));
}

void BodySnifferThrottle::WillStartRequest(network::ResourceRequest* request,
                                           bool* defer) {
  // Handlers run in the order they were added, so each sees the request as the ones before it
  // changed it.
  std::erase_if(handlers_, [request](const std::unique_ptr<BodyHandler>& h) {
    return !h->OnRequest(request);
  });
}

void BodySnifferThrottle::WillProcessResponse(
    const GURL& response_url,
    network::mojom::URLResponseHead* response_head,
    bool* defer) {
  if (response_head->headers) {
    const std::optional<std::string> disposition =
        response_head->headers->GetNormalizedHeader("Content-Disposition");
    // Downloads are not sniffed.
    if (disposition &&
        net::HttpContentDisposition(*disposition, std::string())
            .is_attachment()) {
      handlers_.clear();
      return;
    }
  }
  std::erase_if(handlers_, [&](const std::unique_ptr<BodyHandler>& h) {
    // Each handler gets a flag of its own, so one that drops out can't hold the response. A
    // response is thus deferred only when a handler stays, and with it a loader that will resume
    // or cancel the load.
    bool handler_defer = false;
    if (!h->OnResponse(response_url, response_head, &handler_defer)) {
      return true;
    }
    if (handler_defer) {
      *defer = true;
    }
    return false;
  });
  if (handlers_.empty()) {
    return;
  }

  // The loader gets a weak pointer because the page's side owns it and it may outlive this
  // throttle.
  auto [loader, loader_remote, client_receiver] =
      BodySnifferURLLoader::CreateLoader(weak_factory_.GetWeakPtr(),
                                         *response_head, std::move(handlers_),
                                         task_runner_);
  // Puts the moved-from vector into a known state, so handler_count() is 0 from here on.
  handlers_.clear();
  if (!loader) {
    delegate_->CancelWithError(net::ERR_INSUFFICIENT_RESOURCES);
    return;
  }
  // InterceptResponse trades ends: the page gets the loader's, and the network's come back in the
  // three out parameters. Start needs those, so it has to come last.
  mojo::PendingRemote<network::mojom::URLLoader> source_loader;
  mojo::PendingReceiver<network::mojom::URLLoaderClient> source_client_receiver;
  mojo::ScopedDataPipeConsumerHandle body;
  delegate_->InterceptResponse(std::move(loader_remote),
                               std::move(client_receiver), &source_loader,
                               &source_client_receiver, &body);
  loader->Start(std::move(source_loader), std::move(source_client_receiver),
                std::move(body));
}

void BodySnifferThrottle::CancelWithError(int error_code) {
  delegate_->CancelWithError(error_code);
}

void BodySnifferThrottle::Resume() {
  delegate_->Resume();
}

}  // namespace body_sniffer
