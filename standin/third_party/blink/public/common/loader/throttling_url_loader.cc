/*
 * Sits between a URL loader and its client and lets a list of throttles inspect, delay, cancel or
 * replace the load. Start, redirect and response each ask the throttles in turn, then pass the
 * next step to ContinueWhenUndeferred(), which runs it at once or keeps it until the last
 * deferring throttle resumes. Other events go straight to the client. A throttle or the client may
 * destroy the loader during a call, so the loops hold a weak pointer, and completed_ ensures that
 * the client hears of completion once.
 */
#include "third_party/blink/public/common/loader/throttling_url_loader.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "net/base/net_errors.h"

namespace blink {

// What one throttle asks of the load.
class ThrottlingURLLoader::ForwardingThrottleDelegate
    : public URLLoaderThrottle::Delegate {
 public:
  explicit ForwardingThrottleDelegate(ThrottlingURLLoader* loader)
      : loader_(loader) {}

  void CancelWithError(int error_code, std::string_view) override {
    loader_->CancelWithError(error_code);
  }
  // The delegate passes itself as the key into deferring_, so a throttle can lift only its own
  // deferral.
  void Resume() override { loader_->ResumeFrom(this); }
  void InterceptResponse(
      mojo::PendingRemote<network::mojom::URLLoader> new_loader,
      mojo::PendingReceiver<network::mojom::URLLoaderClient>
          new_client_receiver,
      mojo::PendingRemote<network::mojom::URLLoader>* original_loader,
      mojo::PendingReceiver<network::mojom::URLLoaderClient>*
          original_client_receiver,
      mojo::ScopedDataPipeConsumerHandle* body) override {
    loader_->InterceptResponse(std::move(new_loader),
                               std::move(new_client_receiver), original_loader,
                               original_client_receiver, body);
  }

 private:
  // The loader owns the entry that owns this delegate, so the plain pointer does not outlive it.
  ThrottlingURLLoader* const loader_;
};

// The delegate lives on the heap so that its address stays the same when the entry is moved; the
// throttle and deferring_ both keep that address.
ThrottlingURLLoader::ThrottleEntry::ThrottleEntry(
    ThrottlingURLLoader* loader,
    std::unique_ptr<URLLoaderThrottle> throttle)
    : delegate(std::make_unique<ForwardingThrottleDelegate>(loader)),
      throttle(std::move(throttle)) {
  // Without this-> the name would mean the parameter, which is null after the move above.
  this->throttle->set_delegate(delegate.get());
}
ThrottlingURLLoader::ThrottleEntry::ThrottleEntry(ThrottleEntry&&) = default;
// The throttle goes before the delegate it holds.
ThrottlingURLLoader::ThrottleEntry::~ThrottleEntry() {
  throttle.reset();
}

// static
std::unique_ptr<ThrottlingURLLoader> ThrottlingURLLoader::CreateLoaderAndStart(
    network::mojom::URLLoaderFactory* factory,
    std::vector<std::unique_ptr<URLLoaderThrottle>> throttles,
    int32_t request_id,
    uint32_t options,
    network::ResourceRequest* url_request,
    network::mojom::URLLoaderClient* client,
    scoped_refptr<base::SequencedTaskRunner> task_runner) {
  std::unique_ptr<ThrottlingURLLoader> loader(new ThrottlingURLLoader(
      std::move(throttles), client, std::move(task_runner)));
  // Throttles run inside this call. One that cancels at once makes the client's OnComplete() run
  // before the caller has received the loader.
  loader->Start(factory, request_id, options, url_request);
  return loader;
}

ThrottlingURLLoader::ThrottlingURLLoader(
    std::vector<std::unique_ptr<URLLoaderThrottle>> throttles,
    network::mojom::URLLoaderClient* client,
    scoped_refptr<base::SequencedTaskRunner> task_runner)
    : client_(client), task_runner_(std::move(task_runner)) {
  throttles_.reserve(throttles.size());
  for (auto& throttle : throttles) {
    throttles_.emplace_back(this, std::move(throttle));
  }
}

ThrottlingURLLoader::~ThrottlingURLLoader() = default;

void ThrottlingURLLoader::Start(network::mojom::URLLoaderFactory* factory,
                                int32_t request_id,
                                uint32_t options,
                                network::ResourceRequest* url_request) {
  // The factory is used only in StartNow(), which a deferral can put off until after this call, so
  // it must stay alive until then.
  factory_ = factory;
  request_id_ = request_id;
  options_ = options;
  base::WeakPtr<ThrottlingURLLoader> weak = weak_factory_.GetWeakPtr();
  for (ThrottleEntry& entry : throttles_) {
    bool defer = false;
    entry.throttle->WillStartRequest(url_request, &defer);
    // A throttle that cancels calls the client, which may delete this object. The weak pointer is
    // tested first because completed_ cannot be read after that, and the loop must not go on to
    // the next entry.
    if (!weak || completed_) {
      return;
    }
    // A deferral does not end the loop: the remaining throttles are still asked, and several may
    // defer together.
    if (defer) {
      deferring_.insert(entry.delegate.get());
    }
  }
  // Copied after the loop, so the request carries the throttles' changes and a delayed start does
  // not depend on the caller's object.
  request_ = *url_request;
  ContinueWhenUndeferred(base::BindOnce(&ThrottlingURLLoader::StartNow,
                                        weak_factory_.GetWeakPtr()));
}

void ThrottlingURLLoader::StartNow() {
  factory_->CreateLoaderAndStart(
      url_loader_.BindNewPipeAndPassReceiver(), request_id_, options_,
      request_, client_receiver_.BindNewPipeAndPassRemote(),
      net::MutableNetworkTrafficAnnotationTag());
  // Unretained works here because client_receiver_ is a member and drops its handler when it is
  // destroyed with the loader.
  client_receiver_.set_disconnect_handler(
      base::BindOnce(&ThrottlingURLLoader::OnClientConnectionError,
                     base::Unretained(this)));
}

void ThrottlingURLLoader::ContinueWhenUndeferred(base::OnceClosure next) {
  if (deferring_.empty()) {
    std::move(next).Run();
    return;
  }
  // There is one slot for a waiting step. Pausing the receiver holds back further messages, such
  // as completion, so they cannot overtake that step or bring a second one. Before the start there
  // is no receiver to pause.
  deferred_next_ = std::move(next);
  if (client_receiver_.is_bound()) {
    client_receiver_.Pause();
  }
}

// Goes on only when the last deferral is lifted. If A and B both defer, A's Resume() leaves {B}
// and returns, and B's empties the set and continues. A repeated Resume() finds nothing to erase
// and is ignored, so it cannot run a step early.
void ThrottlingURLLoader::ResumeFrom(ForwardingThrottleDelegate* delegate) {
  if (completed_ || deferring_.erase(delegate) == 0 || !deferring_.empty()) {
    return;
  }
  if (client_receiver_.is_bound()) {
    client_receiver_.Resume();
  }
  if (deferred_next_) {
    // This comes last because the step can reach the client, which may destroy the loader. Moving
    // the closure out first empties the slot.
    std::move(deferred_next_).Run();
  }
}

void ThrottlingURLLoader::FollowRedirect(
    const std::vector<std::string>& removed_headers,
    const net::HttpRequestHeaders& modified_headers) {
  // The loader is unbound before the start and after a cancel; the call then does nothing.
  if (url_loader_.is_bound()) {
    url_loader_->FollowRedirect(removed_headers, modified_headers,
                                net::HttpRequestHeaders(), std::nullopt);
  }
}

void ThrottlingURLLoader::SetPriority(int priority,
                                      int32_t intra_priority_value) {
  if (url_loader_.is_bound()) {
    url_loader_->SetPriority(priority, intra_priority_value);
  }
}

void ThrottlingURLLoader::OnReceiveEarlyHints() {
  client_->OnReceiveEarlyHints();
}

void ThrottlingURLLoader::OnReceiveResponse(
    network::mojom::URLResponseHeadPtr head,
    mojo::ScopedDataPipeConsumerHandle body,
    std::optional<std::vector<uint8_t>> cached_metadata) {
  // After an interception, a response comes from the replacement loader and goes to the client
  // without asking the throttles again.
  if (response_intercepted_) {
    client_->OnReceiveResponse(std::move(head), std::move(body),
                               std::move(cached_metadata));
    return;
  }
  // Head and body wait in members so that a throttle can take them over through
  // InterceptResponse(), either during the loop or while it defers.
  response_head_ = std::move(head);
  response_body_ = std::move(body);
  base::WeakPtr<ThrottlingURLLoader> weak = weak_factory_.GetWeakPtr();
  for (ThrottleEntry& entry : throttles_) {
    bool defer = false;
    entry.throttle->WillProcessResponse(request_.url, response_head_.get(),
                                        &defer);
    if (!weak || completed_) {
      return;
    }
    if (defer) {
      deferring_.insert(entry.delegate.get());
    }
  }
  ContinueWhenUndeferred(base::BindOnce(
      &ThrottlingURLLoader::SendResponseToClient, weak_factory_.GetWeakPtr()));
}

void ThrottlingURLLoader::SendResponseToClient() {
  // An interception may have come during the loop or during a deferral, so it is checked only now,
  // when the step runs.
  if (response_intercepted_) {
    // The new loader sends its own response.
    response_head_.reset();
    return;
  }
  client_->OnReceiveResponse(std::move(response_head_),
                             std::move(response_body_), std::nullopt);
}

void ThrottlingURLLoader::OnReceiveRedirect(
    const net::RedirectInfo& redirect_info,
    network::mojom::URLResponseHeadPtr head) {
  // A working copy, since each throttle may change the redirect and the next one sees the result.
  net::RedirectInfo info = redirect_info;
  base::WeakPtr<ThrottlingURLLoader> weak = weak_factory_.GetWeakPtr();
  for (ThrottleEntry& entry : throttles_) {
    bool defer = false;
    std::vector<std::string> removed;
    net::HttpRequestHeaders modified;
    net::HttpRequestHeaders modified_cors_exempt;
    entry.throttle->WillRedirectRequest(&info, *head, &defer, &removed,
                                        &modified, &modified_cors_exempt);
    if (!weak || completed_) {
      return;
    }
    if (defer) {
      deferring_.insert(entry.delegate.get());
    }
  }
  // Recorded so that WillProcessResponse() is later given the address after the redirect, not the
  // original one.
  request_.url = info.new_url;
  ContinueWhenUndeferred(base::BindOnce(
      [](base::WeakPtr<ThrottlingURLLoader> self, net::RedirectInfo info,
         network::mojom::URLResponseHeadPtr head) {
        // Binding a weak pointer as a plain argument does not cancel the call the way it does for
        // a method's receiver, so it is tested by hand.
        if (self) {
          self->client_->OnReceiveRedirect(info, std::move(head));
        }
      },
      weak_factory_.GetWeakPtr(), info, std::move(head)));
}

void ThrottlingURLLoader::OnUploadProgress(int64_t current_position,
                                           int64_t total_size,
                                           base::OnceClosure ack_callback) {
  client_->OnUploadProgress(current_position, total_size,
                            std::move(ack_callback));
}

void ThrottlingURLLoader::OnTransferSizeUpdated(int32_t transfer_size_diff) {
  client_->OnTransferSizeUpdated(transfer_size_diff);
}

void ThrottlingURLLoader::OnComplete(
    const network::URLLoaderCompletionStatus& status) {
  if (completed_) {
    return;
  }
  // Set before the client is called, because the client may destroy the loader in OnComplete() and
  // nothing here may be touched afterwards.
  completed_ = true;
  client_->OnComplete(status);
}

// Ends the load from any state. Setting completed_ stops a throttle loop that is still running
// further up the stack, and dropping the waiting step means that a cancel before the start never
// reaches the factory.
void ThrottlingURLLoader::CancelWithError(int error_code) {
  if (completed_) {
    return;
  }
  completed_ = true;
  deferring_.clear();
  deferred_next_.Reset();
  // Closing both pipes ends the network side and stops further messages to this object.
  url_loader_.reset();
  client_receiver_.reset();
  response_head_.reset();
  response_body_.reset();
  // The client is told last, when all state is already cleared, since it may delete the loader
  // here.
  client_->OnComplete(network::URLLoaderCompletionStatus(error_code));
}

// Swaps in a new loader and client pipe and hands the originals to the throttle, which can then
// read the original body and feed its own version through the new pipe.
void ThrottlingURLLoader::InterceptResponse(
    mojo::PendingRemote<network::mojom::URLLoader> new_loader,
    mojo::PendingReceiver<network::mojom::URLLoaderClient> new_client_receiver,
    mojo::PendingRemote<network::mojom::URLLoader>* original_loader,
    mojo::PendingReceiver<network::mojom::URLLoaderClient>*
        original_client_receiver,
    mojo::ScopedDataPipeConsumerHandle* body) {
  // The head is held from OnReceiveResponse() until SendResponseToClient(); calling at another
  // time stops the process.
  CHECK(response_head_) << "Only a response being processed is intercepted";
  response_intercepted_ = true;
  *original_loader = url_loader_.Unbind();
  url_loader_.Bind(std::move(new_loader));
  *original_client_receiver = client_receiver_.Unbind();
  client_receiver_.Bind(std::move(new_client_receiver));
  // Unbinding gave away the old pipe together with its handler, so the new one needs its own.
  client_receiver_.set_disconnect_handler(
      base::BindOnce(&ThrottlingURLLoader::OnClientConnectionError,
                     base::Unretained(this)));
  // A caller that passes no place for the body leaves it in response_body_.
  if (body) {
    *body = std::move(response_body_);
  }
}

// A pipe that closes before completion is reported as an aborted load. After OnComplete() the same
// event does nothing, because CancelWithError() returns early.
void ThrottlingURLLoader::OnClientConnectionError() {
  CancelWithError(net::ERR_ABORTED);
}

}  // namespace blink
