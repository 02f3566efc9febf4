/*
 * Stands between the clients of a URL loader factory and the network's factory, and takes each
 * request through the handler's stages. CreateLoaderAndStart makes an InProgressRequest, whose
 * Restart runs the before-request stage, then for http and https the header stage, and then starts
 * or resumes the network loader. Replies pass the response-header stage before the client sees
 * them. A redirect updates request_ and waits for FollowRedirect, which calls Restart for the next
 * leg. A stage may answer later, so continuations hold weak pointers and the network's messages
 * are paused meanwhile. The factories and their shared handler live in data attached to the
 * browser context.
 */
#include "browser/net/pelva_proxying_url_loader_factory.h"

#include <utility>

#include "base/check.h"
#include "base/feature_list.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/metrics/histogram_functions.h"
#include "base/strings/stringprintf.h"
#include "browser/net/pelva_proxying_websocket.h"
#include "browser/net/pelva_request_handler.h"
#include "browser/net/pelva_request_info.h"
#include "browser/pelva_browser_process.h"
#include "components/pelva_palisar/browser/ad_block_engine.h"
#include "components/pelva_palisar/browser/adblock_stub_response.h"
#include "components/pelva_palisar/core/common/features.h"
#include "content/browser/renderer_host/navigation_request.h"
#include "content/public/browser/browser_context.h"
#include "content/public/common/url_utils.h"
#include "mojo/public/cpp/system/data_pipe_producer.h"
#include "net/base/net_errors.h"
#include "net/http/http_util.h"
#include "url/origin.h"

namespace pelva {

namespace {

using InProgressRequest = PelvaProxyingURLLoaderFactory::InProgressRequest;

// At --v=1, what the before-URL-request stage made of a request, one line
// each, in a fixed form that scripts read:
//   request <allowed|blocked|stub|static-blocked> <type> <url>
//   request redirected <type> <url> -> <new url>
// "blocked" is the ad-block check's; "static-blocked" any other callback's.
void LogRequestDecision(const network::ResourceRequest& request,
                        int error,
                        const PelvaRequestInfo& ctx,
                        const GURL& redirect_url) {
  // Checked first so that no words are looked up when nothing would be printed.
  if (!VLOG_IS_ON(1)) {
    return;
  }
  const char* decision = "allowed";
  // The tests follow the order in which ContinueToBeforeSendHeaders acts: an error wins over a
  // redirect, and a redirect wins over blocked_by. Changing one order without the other would make
  // the log disagree with what happened.
  if (error != net::OK) {
    decision =
        ctx.blocked_by == BlockedBy::kAdBlocked ? "blocked" : "static-blocked";
  } else if (!redirect_url.is_empty()) {
    decision = "redirected";
  } else if (ctx.blocked_by == BlockedBy::kAdBlocked) {
    // An ad-blocked request with mock data is answered by ServeStub rather than failed, hence its
    // own word.
    decision = ctx.mock_data_url.empty() ? "blocked" : "stub";
  } else if (ctx.blocked_by == BlockedBy::kOtherBlocked) {
    decision = "static-blocked";
  }
  const char* type = pelva_palisar::RequestTypeWord(
      static_cast<blink::mojom::ResourceType>(request.resource_type));
  if (error == net::OK && !redirect_url.is_empty()) {
    VLOG(1) << "request " << decision << ' ' << type << ' ' << request.url
            << " -> " << redirect_url;
    return;
  }
  VLOG(1) << "request " << decision << ' ' << type << ' ' << request.url;
}

// The per-context state of every proxy: the handler, the shared request
// identifiers and the live factories.
class ProxyingContextData : public base::SupportsUserData::Data {
 public:
  // Created on first use and owned by the browser context from then on, so the returned pointer is
  // valid for as long as the context keeps its user data.
  static ProxyingContextData* GetOrCreate(
      content::BrowserContext* browser_context) {
    auto* data = static_cast<ProxyingContextData*>(
        browser_context->GetUserData(kKey));
    if (!data) {
      auto owned = std::make_unique<ProxyingContextData>();
      data = owned.get();
      browser_context->SetUserData(kKey, std::move(owned));
    }
    return data;
  }

  ProxyingContextData()
      : request_id_generator_(base::MakeRefCounted<RequestIDGenerator>()) {}
  // The factories go before the handler they point to.
  ~ProxyingContextData() override {
    // Destroying a proxy destroys its live requests, and each of those calls OnURLRequestDestroyed
    // on the handler. Resetting the handler first would leave them calling into a freed object.
    websocket_proxies_.clear();
    proxies_.clear();
    request_handler_.reset();
  }

  // Built on first use, so the process object is looked up only then. Without a browser process
  // the handler gets a null pointer for the session tokens.
  PelvaRequestHandler& request_handler() {
    if (!request_handler_) {
      request_handler_ = std::make_unique<PelvaRequestHandler>(
          g_pelva_browser_process
              ? g_pelva_browser_process->vremming_session_tokens()
              : nullptr);
    }
    return *request_handler_;
  }
  const scoped_refptr<RequestIDGenerator>& request_id_generator() const {
    return request_id_generator_;
  }

  void AddProxy(std::unique_ptr<PelvaProxyingURLLoaderFactory> proxy) {
    // The raw pointer is the map key, which lets a proxy be found and erased from nothing but its
    // own address.
    PelvaProxyingURLLoaderFactory* key = proxy.get();
    proxies_.emplace(key, std::move(proxy));
  }
  // Bound to a weak pointer, so running it after this data is gone does nothing.
  PelvaProxyingURLLoaderFactory::DisconnectCallback RemoveProxyCallback() {
    return base::BindOnce(&ProxyingContextData::RemoveProxy,
                          weak_factory_.GetWeakPtr());
  }

  // The WebSocket proxies, kept like the factories.
  PelvaProxyingWebSocket* AddWebSocketProxy(
      std::unique_ptr<PelvaProxyingWebSocket> proxy) {
    PelvaProxyingWebSocket* key = proxy.get();
    websocket_proxies_.emplace(key, std::move(proxy));
    return key;
  }
  PelvaProxyingWebSocket::DisconnectCallback RemoveWebSocketProxyCallback() {
    return base::BindOnce(
        [](base::WeakPtr<ProxyingContextData> data,
           PelvaProxyingWebSocket* proxy) {
          // A weak pointer cancels a callback by itself only when it is the receiver of a bound
          // method. Here it is a plain argument of a lambda, so the check has to be written out.
          if (data) {
            data->websocket_proxies_.erase(proxy);
          }
        },
        weak_factory_.GetWeakPtr());
  }

 private:
  static constexpr char kKey[] = "pelva.proxying_url_loader_context_data";

  void RemoveProxy(PelvaProxyingURLLoaderFactory* proxy) {
    // The map owns the proxy, so this deletes it; the caller is the proxy itself and must not
    // touch its members afterwards.
    proxies_.erase(proxy);
  }

  std::unique_ptr<PelvaRequestHandler> request_handler_;
  scoped_refptr<RequestIDGenerator> request_id_generator_;
  std::map<PelvaProxyingURLLoaderFactory*,
           std::unique_ptr<PelvaProxyingURLLoaderFactory>>
      proxies_;
  std::map<PelvaProxyingWebSocket*, std::unique_ptr<PelvaProxyingWebSocket>>
      websocket_proxies_;
  base::WeakPtrFactory<ProxyingContextData> weak_factory_{this};
};

bool IsHttpOrHttps(const GURL& url) {
  return url.SchemeIsHTTPOrHTTPS();
}

network::URLLoaderCompletionStatus StatusOf(int error) {
  return network::URLLoaderCompletionStatus(error);
}

}  // namespace

namespace internal {

// These functions give code outside this file's anonymous namespace the same handler and
// identifier generator that the factories use, so that all proxies of one context share them.
PelvaRequestHandler& ProxyingRequestHandler(
    content::BrowserContext* browser_context) {
  return ProxyingContextData::GetOrCreate(browser_context)->request_handler();
}

scoped_refptr<RequestIDGenerator> ProxyingRequestIDGenerator(
    content::BrowserContext* browser_context) {
  return ProxyingContextData::GetOrCreate(browser_context)
      ->request_id_generator();
}

PelvaProxyingWebSocket::DisconnectCallback RemoveProxyingWebSocketCallback(
    content::BrowserContext* browser_context) {
  return ProxyingContextData::GetOrCreate(browser_context)
      ->RemoveWebSocketProxyCallback();
}

// The context data takes ownership. The returned pointer does not own the proxy and dangles once
// the removal callback has run for it.
PelvaProxyingWebSocket* AddProxyingWebSocket(
    content::BrowserContext* browser_context,
    std::unique_ptr<PelvaProxyingWebSocket> proxy) {
  return ProxyingContextData::GetOrCreate(browser_context)
      ->AddWebSocketProxy(std::move(proxy));
}

}  // namespace internal

InProgressRequest::FollowRedirectParams::FollowRedirectParams() = default;
InProgressRequest::FollowRedirectParams::FollowRedirectParams(
    const FollowRedirectParams&) = default;
InProgressRequest::FollowRedirectParams::~FollowRedirectParams() = default;

// request_ is this object's own copy and is edited as redirects and callbacks change the request.
// network_request_id_ is the low 32 bits of the 64-bit identifier, so 4294967301 would give 5; it
// is the number by which OnLoaderCreated finds this request.
InProgressRequest::InProgressRequest(
    PelvaProxyingURLLoaderFactory* factory,
    uint64_t request_identifier,
    int32_t request_id,
    uint32_t options,
    const network::ResourceRequest& request,
    mojo::PendingReceiver<network::mojom::URLLoader> loader_receiver,
    mojo::PendingRemote<network::mojom::URLLoaderClient> client,
    const net::MutableNetworkTrafficAnnotationTag& traffic_annotation)
    : factory_(factory),
      request_(request),
      request_identifier_(request_identifier),
      request_id_(request_id),
      network_request_id_(static_cast<int32_t>(request_identifier)),
      options_(options),
      traffic_annotation_(traffic_annotation),
      proxied_loader_receiver_(this, std::move(loader_receiver)),
      target_client_(std::move(client)) {
  // When the client goes away nobody can receive the answer, so the request ends as aborted and
  // OnRequestError removes it from the factory.
  target_client_.set_disconnect_handler(
      base::BindOnce(&InProgressRequest::OnRequestError,
                     weak_factory_.GetWeakPtr(), StatusOf(net::ERR_ABORTED)));
}

InProgressRequest::~InProgressRequest() {
  // ctx_ is null until the first Restart, and then there is nothing the handler could know about
  // this request.
  if (ctx_) {
    factory_->request_handler_.OnURLRequestDestroyed(ctx_);
  }
  weak_factory_.InvalidateWeakPtrs();
}

// Builds a fresh info from request_ as it stands now and hands over the previous one. Stages call
// this before they run so that callbacks see edits made since, such as a capped referrer or a new
// URL. Values noted on the old info, such as redirect_source, can reach the next leg only through
// that last argument.
std::shared_ptr<PelvaRequestInfo> InProgressRequest::MakeInfo() {
  return PelvaRequestInfo::MakeRequestInfo(
      request_, factory_->frame_tree_node_id_, request_identifier_,
      factory_->browser_context_, ctx_);
}

// Holds back the network loader's messages while a callback is still deciding, so that a response
// cannot overtake the decision. Before a network loader exists there is no bound receiver and
// nothing to hold.
void InProgressRequest::PauseClient() {
  if (proxied_client_receiver_.is_bound()) {
    proxied_client_receiver_.Pause();
  }
}

void InProgressRequest::ResumeClient() {
  if (proxied_client_receiver_.is_bound()) {
    proxied_client_receiver_.Resume();
  }
}

// Finds the navigation this factory was made for, or null for a factory without a navigation id or
// a frame.
content::NavigationRequest* InProgressRequest::CurrentNavigation() const {
  const int node = factory_->frame_tree_node_id_;
  if (!factory_->navigation_id_ || node == 0 || node == -1) {
    return nullptr;
  }
  content::NavigationRequest* navigation =
      content::NavigationRequest::ForFrameTreeNode(node);
  // A frame can have moved on to another navigation while this request was running. Comparing ids
  // keeps a permission meant for this navigation from being given to the newer one.
  if (!navigation ||
      navigation->GetNavigationId() != *factory_->navigation_id_) {
    return nullptr;
  }
  return navigation;
}

// Starts a leg: the first one from CreateLoaderAndStart, each later one from FollowRedirect. The
// redirect target is cleared because a value left from the leg before would be taken for a new
// redirect.
void InProgressRequest::Restart() {
  request_completed_ = false;
  start_time_ = base::TimeTicks::Now();
  redirect_url_ = GURL();
  ctx_ = MakeInfo();
  const int rv = factory_->request_handler_.OnBeforeURLRequest(
      ctx_,
      base::BindOnce(&InProgressRequest::ContinueToBeforeSendHeaders,
                     weak_factory_.GetWeakPtr()),
      &redirect_url_);
  // The handler runs the callback later. If the request is destroyed before that, the weak pointer
  // turns the callback into a no-op.
  if (rv == net::ERR_IO_PENDING) {
    PauseClient();
    return;
  }
  ContinueToBeforeSendHeaders(net::OK);
}

// Acts on what the before-request stage decided: fail, redirect, answer in place of the network,
// or go on to the header stage. Several of these paths destroy the request, so each returns at
// once.
void InProgressRequest::ContinueToBeforeSendHeaders(int error) {
  LogRequestDecision(request_, error, *ctx_, redirect_url_);
  if (error != net::OK) {
    OnRequestError(StatusOf(error));
    return;
  }
  // The redirect is made here without asking the network. A network loader waiting from an earlier
  // leg is dropped with its client pipe; the unbound target_loader_ later makes
  // ContinueToStartRequest create a new one for the new URL.
  if (!redirect_url_.is_empty()) {
    proxied_client_receiver_.reset();
    target_loader_.reset();
    // Status 307 keeps the method and the body, so a POST that a callback redirects is still a
    // POST.
    const net::RedirectInfo redirect_info =
        net::RedirectInfo::ComputeRedirectInfo(
            request_.method, request_.url, request_.referrer_policy,
            request_.referrer, 307, redirect_url_, std::nullopt);
    auto head = std::make_unique<network::mojom::URLResponseHead>();
    head->headers = base::MakeRefCounted<net::HttpResponseHeaders>(
        net::HttpUtil::AssembleRawHeaders(base::StringPrintf(
            "HTTP/1.1 %i Internal Redirect\n"
            "Location: %s\n"
            "Non-Authoritative-Reason: WebRequest API\n\n",
            307, redirect_url_.spec().c_str())));
    head->encoded_data_length = 0;
    // A cross-origin redirect taints an initiator that was cross-origin
    // already.
    if (request_.initiator &&
        !url::Origin::Create(redirect_url_).IsSameOriginWith(request_.url) &&
        !request_.initiator->IsSameOriginWith(request_.url)) {
      request_.initiator = url::Origin();
    }
    // The target was picked by a callback and may be one that the navigation would refuse from a
    // server, so one such redirect is permitted.
    if (content::NavigationRequest* navigation = CurrentNavigation()) {
      navigation->set_allow_unsafe_redirect_once();
    }
    current_response_ = std::move(head);
    // Makes ContinueToBeforeRedirect leave redirect_source empty, so that the next leg is not
    // taken for one that a server redirected.
    ctx_->internal_redirect = true;
    ContinueToBeforeRedirect(redirect_info, net::OK);
    return;
  }
  // Must happen before MakeInfo runs below and before the network loader is created, as both read
  // the referrer from request_.
  if (ctx_->new_referrer) {
    request_.referrer = *ctx_->new_referrer;
  }
  ResumeClient();

  switch (ctx_->blocked_by) {
    case BlockedBy::kNotBlocked: {
      // Other schemes have no request headers to work on and skip that stage.
      if (!IsHttpOrHttps(request_.url)) {
        ContinueToStartRequest(net::OK);
        return;
      }
      ctx_ = MakeInfo();
      const int rv = factory_->request_handler_.OnBeforeStartTransaction(
          ctx_,
          base::BindOnce(&InProgressRequest::ContinueToStartRequest,
                         weak_factory_.GetWeakPtr()),
          &request_.headers);
      if (rv == net::ERR_IO_PENDING) {
        PauseClient();
        return;
      }
      ContinueToStartRequest(net::OK);
      return;
    }
    case BlockedBy::kAdBlocked:
      // With mock data the page gets a substitute answer and sees a success; without it the
      // request fails as blocked by the client.
      if (!ctx_->mock_data_url.empty()) {
        ServeStub();
        return;
      }
      OnRequestError(StatusOf(net::ERR_BLOCKED_BY_CLIENT));
      return;
    case BlockedBy::kOtherBlocked:
      OnRequestError(StatusOf(net::ERR_BLOCKED_BY_CLIENT));
      return;
  }
}

// Answers an ad-blocked request from the mock data, with no network loader involved. The head goes
// out first, the body follows through a data pipe, and OnStubWritten reports completion once the
// write is over.
void InProgressRequest::ServeStub() {
  auto head = std::make_unique<network::mojom::URLResponseHead>();
  std::string body;
  pelva_palisar::MakeStubResponse(ctx_->mock_data_url, request_, head.get(),
                                  &body);
  mojo::ScopedDataPipeProducerHandle producer;
  mojo::ScopedDataPipeConsumerHandle consumer;
  // The pipe is given room for the whole body. If it cannot be created the client has received
  // nothing yet, so an ordinary error is still possible.
  if (mojo::CreateDataPipe(body.size(), producer, consumer) !=
      MOJO_RESULT_OK) {
    OnRequestError(StatusOf(net::ERR_INSUFFICIENT_RESOURCES));
    return;
  }
  target_client_->OnReceiveResponse(std::move(head), std::move(consumer),
                                    std::move(current_cached_metadata_));
  // Taken before the body is moved into the data source, after which body.size() no longer tells
  // the length.
  const int64_t body_size = static_cast<int64_t>(body.size());
  // Kept as a member because the write finishes after this function returns and the producer has
  // to live until then.
  stub_producer_ = std::make_unique<mojo::DataPipeProducer>(std::move(producer));
  stub_producer_->Write(
      std::make_unique<mojo::StringDataSource>(std::move(body)),
      base::BindOnce(&InProgressRequest::OnStubWritten,
                     weak_factory_.GetWeakPtr(), body_size));
}

void InProgressRequest::OnStubWritten(int64_t body_size, MojoResult result) {
  if (result != MOJO_RESULT_OK) {
    return;
  }
  // The body was neither encoded nor sent over a network, so the three lengths are all the size of
  // the stub.
  network::URLLoaderCompletionStatus status(net::OK);
  status.completion_time = base::TimeTicks::Now();
  status.encoded_data_length = body_size;
  status.encoded_body_length = body_size;
  status.decoded_body_length = body_size;
  target_client_->OnComplete(status);
  // Deletes this object, so it has to come after the client was told and nothing may follow it.
  factory_->RemoveRequest(this);
}

// Ends the request stages in one of two ways: a network loader waiting at a redirect is told to
// follow it, and otherwise a new loader is created from request_.
void InProgressRequest::ContinueToStartRequest(int error) {
  if (error != net::OK) {
    OnRequestError(StatusOf(error));
    return;
  }
  if (pending_follow_redirect_params_) {
    FollowRedirectParams& params = *pending_follow_redirect_params_;
    // The waiting loader keeps its own copy of the headers, so what the callbacks did to
    // request_.headers must be passed to it as changes. The names join those the page asked to
    // remove, which is also how the referrer marker gets through.
    for (const std::string& name : ctx_->removed_headers) {
      params.removed_headers.push_back(name);
    }
    // A set header a later callback removed again is simply not carried.
    for (const std::string& name : ctx_->set_headers) {
      if (std::optional<std::string> value = request_.headers.GetHeader(name)) {
        params.modified_headers.SetHeader(name, *value);
      }
    }
    // The loader can have been dropped after the parameters were saved, when a callback redirected
    // that leg. The page's header changes are in request_ already, and the loader created below
    // starts from it.
    if (target_loader_.is_bound()) {
      target_loader_->FollowRedirect(
          params.removed_headers, params.modified_headers,
          params.modified_cors_exempt_headers, params.new_url);
    }
    pending_follow_redirect_params_.reset();
  }
  ResumeClient();
  // True on the first leg and after a redirect made here. After a server's redirect the old loader
  // is still bound and was resumed above.
  if (!target_loader_.is_bound() && factory_->target_factory_.is_bound()) {
    // With a header client the network service reports the loader by request id to
    // OnLoaderCreated, so it must be given our own identifier, and the option asks it to use that
    // client. Otherwise the caller's id and options go through unchanged.
    const bool use_header_client = factory_->header_client_receiver_.is_bound();
    // A null runner binds them on the current sequence.
    const scoped_refptr<base::SequencedTaskRunner>& runner =
        factory_->navigation_response_task_runner_;
    factory_->target_factory_->CreateLoaderAndStart(
        target_loader_.BindNewPipeAndPassReceiver(runner),
        use_header_client ? network_request_id_ : request_id_,
        use_header_client
            ? options_ | network::mojom::kURLLoadOptionUseHeaderClient
            : options_,
        request_, proxied_client_receiver_.BindNewPipeAndPassRemote(runner),
        traffic_annotation_);
    // A network loader that goes without completing would leave the page
    // waiting for ever.
    proxied_client_receiver_.set_disconnect_handler(
        base::BindOnce(&InProgressRequest::OnRequestError,
                       weak_factory_.GetWeakPtr(), StatusOf(net::ERR_ABORTED)));
  }
}

// Early hints stop here and are not passed on to the client.
void InProgressRequest::OnReceiveEarlyHints() {}

void InProgressRequest::OnReceiveResponse(
    network::mojom::URLResponseHeadPtr head,
    mojo::ScopedDataPipeConsumerHandle body,
    std::optional<std::vector<uint8_t>> cached_metadata) {
  // The response is kept in members because the header stage may answer later, when these
  // arguments are gone.
  current_response_ = std::move(head);
  current_body_ = std::move(body);
  current_cached_metadata_ = std::move(cached_metadata);
  // A repeating callback is used because a copy goes to the handler while the original may be run
  // here, depending on whether the stage is pending.
  HandleResponseOrRedirectHeaders(
      base::BindRepeating(&InProgressRequest::ContinueToResponseStarted,
                          weak_factory_.GetWeakPtr()));
}

// Handles a redirect sent by the network. The target is checked before any callback sees it, and
// the redirect is bound into the continuation because the header stage may finish later.
void InProgressRequest::OnReceiveRedirect(
    const net::RedirectInfo& redirect_info,
    network::mojom::URLResponseHeadPtr head) {
  content::NavigationRequest* navigation = CurrentNavigation();
  const bool allowed =
      (navigation && navigation->allow_unsafe_redirect_once()) ||
      content::IsSafeRedirectTarget(request_.url, redirect_info.new_url);
  if (!allowed) {
    OnRequestError(StatusOf(net::ERR_UNSAFE_REDIRECT));
    return;
  }
  current_response_ = std::move(head);
  // A redirect from the network, so ContinueToBeforeRedirect will note request_.url as
  // redirect_source and the referrer cap can compare it with the new URL.
  ctx_->internal_redirect = false;
  HandleResponseOrRedirectHeaders(
      base::BindRepeating(&InProgressRequest::ContinueToBeforeRedirect,
                          weak_factory_.GetWeakPtr(), redirect_info));
}

void InProgressRequest::BindHeaderClient(
    mojo::PendingReceiver<network::mojom::TrustedHeaderClient> receiver) {
  // A new network loader (after a redirect made here) tells us again.
  header_client_receiver_.reset();
  header_client_receiver_.Bind(std::move(receiver));
}

// The header client's way into the response-header stage, used while the network service waits for
// an answer. The parsed headers are held in a member because the handler gets only a raw pointer
// and may still need it after this call returns.
void InProgressRequest::OnHeadersReceived(const std::string& headers,
                                          OnHeadersReceivedCallback callback) {
  header_client_callback_ = std::move(callback);
  header_client_headers_ =
      base::MakeRefCounted<net::HttpResponseHeaders>(headers);
  if (RunHeadersStage(
          header_client_headers_.get(),
          base::BindOnce(&InProgressRequest::OnHeaderClientStageDone,
                         weak_factory_.GetWeakPtr())) != net::ERR_IO_PENDING) {
    OnHeaderClientStageDone(net::OK);
  }
}

void InProgressRequest::OnHeaderClientStageDone(int error) {
  // Remembered so that HandleResponseOrRedirectHeaders does not run the callbacks a second time
  // for the same response. override_headers_ stays set as well, for the continuation to apply.
  header_client_result_ = error;
  std::optional<std::string> headers;
  // No value tells the network service to keep the headers it received.
  if (override_headers_) {
    headers = override_headers_->raw_headers();
  }
  std::move(header_client_callback_).Run(error, headers);
}

// Runs the response-header callbacks, whichever way the headers came in. `done` belongs to the
// pending case: for other results the caller carries on by itself.
int InProgressRequest::RunHeadersStage(const net::HttpResponseHeaders* headers,
                                       net::CompletionOnceCallback done) {
  // Results of an earlier response must not leak into this one, and they are cleared even when the
  // stage is skipped below.
  override_headers_ = nullptr;
  redirect_url_ = GURL();
  if (!IsHttpOrHttps(request_.url) || !headers) {
    return net::OK;
  }
  ctx_ = MakeInfo();
  return factory_->request_handler_.OnHeadersReceived(
      ctx_, std::move(done), headers, &override_headers_, &redirect_url_);
}

// Leads to the continuation exactly once: with the result saved by the header client, right after
// a stage that finished at once, or later from the handler when it is pending.
void InProgressRequest::HandleResponseOrRedirectHeaders(
    Continuation continuation) {
  if (header_client_result_) {
    // The stage ran already, for the header client.
    const int result = *header_client_result_;
    // Reset before the continuation runs, since that may delete this object, and because the saved
    // result counts for one response only.
    header_client_result_.reset();
    continuation.Run(result);
    return;
  }
  if (RunHeadersStage(
          current_response_ ? current_response_->headers.get() : nullptr,
          continuation) == net::ERR_IO_PENDING) {
    PauseClient();
    return;
  }
  continuation.Run(net::OK);
}

void InProgressRequest::ContinueToResponseStarted(int error) {
  if (error != net::OK) {
    OnRequestError(StatusOf(error));
    return;
  }
  if (override_headers_) {
    // Held on to before the override replaces it, for the comparison further down.
    const scoped_refptr<net::HttpResponseHeaders> received =
        current_response_->headers;
    current_response_->headers = override_headers_;
    std::string location;
    if (override_headers_->IsRedirect(&location)) {
      const GURL new_url = request_.url.Resolve(location);
      if (!new_url.is_valid()) {
        OnRequestError(StatusOf(net::ERR_INVALID_REDIRECT));
        return;
      }
      const net::RedirectInfo redirect_info =
          net::RedirectInfo::ComputeRedirectInfo(
              request_.method, request_.url, request_.referrer_policy,
              request_.referrer, override_headers_->response_code(), new_url,
              override_headers_->GetNormalizedHeader("Referrer-Policy"));
      // Overrides copy the server's headers, so only a redirect a callback
      // made (its status or target differ from what arrived) may skip the
      // navigation's safe-redirect check; a server's own Location never.
      const bool made_by_callback =
          !received ||
          received->response_code() != override_headers_->response_code() ||
          received->GetNormalizedHeader("Location") != location;
      if (made_by_callback) {
        if (content::NavigationRequest* navigation = CurrentNavigation()) {
          navigation->set_allow_unsafe_redirect_once();
        }
      }
      // The network loader is delivering a response and knows nothing of this redirect. It is
      // dropped, and following the redirect will create a new one.
      proxied_client_receiver_.reset();
      target_loader_.reset();
      ctx_->internal_redirect = true;
      ContinueToBeforeRedirect(redirect_info, net::OK);
      return;
    }
  }
  ResumeClient();
  target_client_->OnReceiveResponse(std::move(current_response_),
                                    std::move(current_body_),
                                    std::move(current_cached_metadata_));
}

// Tells the client about a redirect, from the network or made here, and turns request_ into the
// request of the next leg. Nothing is sent until the client calls FollowRedirect.
void InProgressRequest::ContinueToBeforeRedirect(
    const net::RedirectInfo& redirect_info,
    int error) {
  if (error != net::OK) {
    OnRequestError(StatusOf(error));
    return;
  }
  ResumeClient();
  // Headers a callback rewrote (third-party HSTS gone) reach the page on a
  // redirect too, not only on a response.
  if (override_headers_ && current_response_) {
    current_response_->headers = override_headers_;
  }
  // Read before request_.url is overwritten below. It stays empty for a redirect made here, so the
  // referrer cap applies only to redirects that came from a server.
  ctx_->redirect_source = ctx_->internal_redirect ? GURL() : request_.url;
  // Marks that a redirect is outstanding; FollowRedirect refuses a call without it and checks any
  // replacement URL against it.
  pending_redirect_url_ = redirect_info.new_url;
  target_client_->OnReceiveRedirect(redirect_info,
                                    std::move(current_response_));

  request_.url = redirect_info.new_url;
  request_.method = redirect_info.new_method;
  request_.referrer = GURL(redirect_info.new_referrer);
  request_.referrer_policy = redirect_info.new_referrer_policy;
  // The isolation info names the origin being loaded, so it has to move on to the redirect's
  // target.
  if (request_.trusted_params) {
    request_.trusted_params->isolation_info =
        request_.trusted_params->isolation_info.CreateForRedirect(
            url::Origin::Create(redirect_info.new_url));
  }
  // A redirect that changes the method to GET, as a 303 does to a POST, must not carry the old
  // upload along.
  if (redirect_info.new_method == "GET") {
    request_.request_body = nullptr;
  }
  // The client has its answer for this leg. An error that arrives before it follows removes the
  // request without a second message.
  request_completed_ = true;
}

// Ends a request whose follow call broke the rules. For the three listed factory types the pipe is
// not reported as misbehaving; for the others it is. The client gets ERR_INVALID_ARGUMENT in both
// cases, and the request is deleted.
void InProgressRequest::FailBadFollowRedirect(const char* message) {
  switch (factory_->loader_factory_type_) {
    case FactoryType::kNavigation:
    case FactoryType::kServiceWorkerScript:
    case FactoryType::kDevTools:
      break;
    default:
      proxied_loader_receiver_.ReportBadMessage(message);
  }
  OnRequestError(StatusOf(net::ERR_INVALID_ARGUMENT));
}

void InProgressRequest::FollowRedirect(
    const std::vector<std::string>& removed_headers,
    const net::HttpRequestHeaders& modified_headers,
    const net::HttpRequestHeaders& modified_cors_exempt_headers,
    const std::optional<GURL>& new_url) {
  // The page follows: it waits for an answer again, so a failure now is
  // told to it.
  request_completed_ = false;
  // Either no redirect was sent or it has been followed already; a redirect can be followed once.
  if (!pending_redirect_url_) {
    FailBadFollowRedirect(kUnexpectedFollowRedirect);
    return;
  }
  if (new_url) {
    if (!new_url->is_valid() ||
        new_url->scheme() != pending_redirect_url_->scheme() ||
        !url::Origin::Create(*new_url).IsSameOriginWith(
            *pending_redirect_url_)) {
      FailBadFollowRedirect(kUnexpectedNewUrl);
      return;
    }
    // An origin does not include a user name or password, so the test above does not notice them.
    if (new_url->has_username() || new_url->has_password()) {
      FailBadFollowRedirect(kNewUrlWithCredentials);
      return;
    }
  }
  pending_redirect_url_.reset();
  if (new_url) {
    request_.url = *new_url;
  }
  // Removal comes first, so a header named in both lists ends up with its new value.
  for (const std::string& name : removed_headers) {
    request_.headers.RemoveHeader(name);
  }
  for (const auto& [name, value] : modified_headers.GetHeaderVector()) {
    request_.headers.SetHeader(name, value);
  }
  // Only a loader waiting in the network needs the changes told to it. After a redirect made here
  // there is none, and the new loader will read them from request_.
  if (target_loader_.is_bound()) {
    FollowRedirectParams params;
    params.removed_headers = removed_headers;
    params.modified_headers = modified_headers;
    params.modified_cors_exempt_headers = modified_cors_exempt_headers;
    params.new_url = new_url;
    pending_follow_redirect_params_ = std::move(params);
  }
  // The new leg goes through every request stage again, since its URL may be judged differently.
  Restart();
}

void InProgressRequest::SetPriority(int priority,
                                    int32_t intra_priority_value) {
  if (target_loader_.is_bound()) {
    target_loader_->SetPriority(priority, intra_priority_value);
  }
}

void InProgressRequest::OnUploadProgress(int64_t current_position,
                                         int64_t total_size,
                                         base::OnceClosure ack_callback) {
  target_client_->OnUploadProgress(current_position, total_size,
                                   std::move(ack_callback));
}

void InProgressRequest::OnTransferSizeUpdated(int32_t transfer_size_diff) {
  target_client_->OnTransferSizeUpdated(transfer_size_diff);
}

void InProgressRequest::OnComplete(
    const network::URLLoaderCompletionStatus& status) {
  // start_time_ is set by each Restart, so after redirects this measures the last leg only. The
  // 64-bit milliseconds are clamped to the range of int before the cast.
  base::UmaHistogramCustomCounts(
      kTotalRequestTimeHistogram,
      static_cast<int>(std::clamp<int64_t>(
          (base::TimeTicks::Now() - start_time_).InMilliseconds(), INT32_MIN,
          INT32_MAX)),
      1, 10000, 50);
  // Failures share one path, so that the collapse flag is set there for errors from the network
  // too.
  if (status.error_code != net::OK) {
    OnRequestError(status);
    return;
  }
  target_client_->OnComplete(status);
  factory_->RemoveRequest(this);
}

// The common end for failures. It deletes this object, so callers must return without touching a
// member.
void InProgressRequest::OnRequestError(
    const network::URLLoaderCompletionStatus& status) {
  if (!request_completed_) {
    // The status is const and may be the network's own, so the collapse flag is set on a copy. It
    // is true only for an ad-blocked request with the feature enabled, even when the incoming
    // status said otherwise.
    network::URLLoaderCompletionStatus told = status;
    told.should_collapse_initiator =
        ctx_ && ctx_->blocked_by == BlockedBy::kAdBlocked &&
        base::FeatureList::IsEnabled(
            pelva_palisar::features::kPelvaAdblockCollapseBlockedElements);
    if (target_client_.is_bound()) {
      target_client_->OnComplete(told);
    }
  }
  // Destroys this request.
  factory_->RemoveRequest(this);
}

// static
void PelvaProxyingURLLoaderFactory::MaybeProxyRequest(
    content::BrowserContext* browser_context,
    int render_process_id,
    int frame_tree_node_id,
    network::URLLoaderFactoryBuilder& factory_builder,
    FactoryType loader_factory_type,
    scoped_refptr<base::SequencedTaskRunner> navigation_response_task_runner,
    std::optional<int64_t> navigation_id,
    mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>*
        header_client) {
  ProxyingContextData* data =
      ProxyingContextData::GetOrCreate(browser_context);
  mojo::PendingReceiver<network::mojom::TrustedURLLoaderHeaderClient>
      header_client_receiver;
  // The header client can be claimed once. If the pending remote is valid, another party holds it
  // already; the factory then works without one and runs the header stage when the response
  // arrives.
  if (header_client && !header_client->is_valid()) {
    header_client_receiver = header_client->InitWithNewPipeAndPassReceiver();
  }
  // Adds a link to the factory chain: calls arrive at the receiver, and the target leads to the
  // rest of the chain.
  auto [receiver, target] = factory_builder.Append();
  data->AddProxy(std::make_unique<PelvaProxyingURLLoaderFactory>(
      data->request_handler(), browser_context, render_process_id,
      frame_tree_node_id, std::move(receiver), std::move(target),
      data->request_id_generator(), data->RemoveProxyCallback(),
      loader_factory_type, navigation_id,
      std::move(navigation_response_task_runner),
      std::move(header_client_receiver)));
}

PelvaProxyingURLLoaderFactory::PelvaProxyingURLLoaderFactory(
    PelvaRequestHandler& request_handler,
    content::BrowserContext* browser_context,
    int render_process_id,
    int frame_tree_node_id,
    network::URLLoaderFactoryBuilder::Receiver receiver,
    network::URLLoaderFactoryBuilder::Remote target_factory,
    scoped_refptr<RequestIDGenerator> request_id_generator,
    DisconnectCallback on_disconnect,
    FactoryType loader_factory_type,
    std::optional<int64_t> navigation_id,
    scoped_refptr<base::SequencedTaskRunner> navigation_response_task_runner,
    mojo::PendingReceiver<network::mojom::TrustedURLLoaderHeaderClient>
        header_client_receiver)
    : request_handler_(request_handler),
      browser_context_(browser_context),
      render_process_id_(render_process_id),
      frame_tree_node_id_(frame_tree_node_id),
      loader_factory_type_(loader_factory_type),
      navigation_id_(navigation_id),
      request_id_generator_(std::move(request_id_generator)),
      on_disconnect_(std::move(on_disconnect)),
      navigation_response_task_runner_(
          std::move(navigation_response_task_runner)) {
  // The first of possibly several pipes; Clone adds more to the same set, which is why the
  // disconnect handler is a repeating callback.
  proxy_receivers_.Add(this, std::move(receiver));
  proxy_receivers_.set_disconnect_handler(
      base::BindRepeating(&PelvaProxyingURLLoaderFactory::OnProxyBindingError,
                          weak_factory_.GetWeakPtr()));
  target_factory_.Bind(std::move(target_factory));
  if (header_client_receiver.is_valid()) {
    header_client_receiver_.Bind(std::move(header_client_receiver));
  }
  target_factory_.set_disconnect_handler(
      base::BindOnce(&PelvaProxyingURLLoaderFactory::OnTargetFactoryError,
                     weak_factory_.GetWeakPtr()));
}

PelvaProxyingURLLoaderFactory::~PelvaProxyingURLLoaderFactory() = default;

void PelvaProxyingURLLoaderFactory::CreateLoaderAndStart(
    mojo::PendingReceiver<network::mojom::URLLoader> loader_receiver,
    int32_t request_id,
    uint32_t options,
    const network::ResourceRequest& request,
    mojo::PendingRemote<network::mojom::URLLoaderClient> client,
    const net::MutableNetworkTrafficAnnotationTag& traffic_annotation) {
  auto in_progress = std::make_unique<InProgressRequest>(
      this, request_id_generator_->Generate(), request_id, options, request,
      std::move(loader_receiver), std::move(client), traffic_annotation);
  InProgressRequest* raw = in_progress.get();
  // Stored before Restart runs. A callback can block the request at once, and RemoveRequest must
  // then find it in the map; for the same reason `raw` may be dangling after the call.
  requests_.emplace(raw, std::move(in_progress));
  raw->Restart();
}

void PelvaProxyingURLLoaderFactory::Clone(
    mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver) {
  // A clone is one more pipe to this same factory, so its requests share the map, the handler and
  // the target.
  proxy_receivers_.Add(this, std::move(receiver));
}

void PelvaProxyingURLLoaderFactory::OnLoaderCreated(
    int32_t request_id,
    mojo::PendingReceiver<network::mojom::TrustedHeaderClient> header_client) {
  // A request gone meanwhile drops the receiver; its loader goes too.
  for (const auto& [raw, request] : requests_) {
    // Matches the id that ContinueToStartRequest passed on when a header client was in use, not
    // the id chosen by the caller.
    if (raw->network_request_id() == request_id) {
      raw->BindHeaderClient(std::move(header_client));
      return;
    }
  }
}

// Without a target no request can be started, so the client pipes are closed as well. Requests
// still in the map keep the factory alive until they finish.
void PelvaProxyingURLLoaderFactory::OnTargetFactoryError() {
  target_factory_.reset();
  proxy_receivers_.Clear();
  MaybeRemoveProxy();
}

void PelvaProxyingURLLoaderFactory::OnProxyBindingError() {
  // Other clones may still be in use. Only when the last pipe has closed is the target let go,
  // which is one of the conditions for removal.
  if (proxy_receivers_.empty()) {
    target_factory_.reset();
  }
  MaybeRemoveProxy();
}

void PelvaProxyingURLLoaderFactory::RemoveRequest(InProgressRequest* request) {
  requests_.erase(request);
  // May delete the factory along with its last request, so callers must not use either afterwards.
  MaybeRemoveProxy();
}

void PelvaProxyingURLLoaderFactory::MaybeRemoveProxy() {
  // The factory must outlive its requests, which hold a pointer to it, and stays while the target
  // is bound because new requests may still come. An empty on_disconnect_ means that removal has
  // already begun.
  if (!requests_.empty() || target_factory_.is_bound() || !on_disconnect_) {
    return;
  }
  // Destroys this factory.
  std::move(on_disconnect_).Run(this);
}

}  // namespace pelva
