/*
 * Loads a URL into a string by one of two routes and hands the caller a body or nothing. Start()
 * offers the factory a pipe: if it binds it, a NetworkLoad drives a mojo loader on this sequence,
 * otherwise FetchBlocking() runs on the thread pool. Both routes end in OnFetched() with the same
 * FetchResult, which either starts the request again or records the error and headers and runs the
 * callback. The request stays in fetch_ throughout, so a retry sends the same thing.
 */
#include "services/network/public/cpp/simple_url_loader.h"

#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/task/sequenced_task_runner.h"
#include "base/task/thread_pool.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "mojo/public/cpp/system/simple_watcher.h"
#include "net/base/net_errors.h"
#include "services/network/public/cpp/resource_request_body.h"
#include "services/network/public/mojom/url_loader.mojom.h"

namespace network {

namespace {

// As many as the blocking fetcher follows.
constexpr int kMaxRedirects = 5;

}  // namespace

// One request carried by a network context's loader, answered as the
// blocking fetch answers: redirects followed, the body gathered whole, a
// non-2xx status or an oversized body a failure. A pipe that closes before
// the loader completes fails the request (net::ERR_FAILED).
class SimpleURLLoader::NetworkLoad : public mojom::URLLoaderClient {
 public:
  using DoneCallback =
      base::OnceCallback<void(SharedURLLoaderFactory::FetchResult)>;

  NetworkLoad(mojo::Remote<mojom::URLLoaderFactory> factory,
              const SharedURLLoaderFactory::Fetch& fetch,
              DoneCallback done)
      : factory_(std::move(factory)),
        max_body_size_(fetch.max_body_size),
        done_(std::move(done)) {
    // A copy, because the caller's Fetch must stay intact for a possible retry.
    ResourceRequest request = fetch.request;
    if (request.method == "POST") {
      auto body = base::MakeRefCounted<ResourceRequestBody>();
      body->AppendBytes(fetch.upload_body);
      request.request_body = std::move(body);
      if (!fetch.upload_content_type.empty()) {
        request.headers.SetHeader("Content-Type", fetch.upload_content_type);
      }
    }
    factory_->CreateLoaderAndStart(
        loader_.BindNewPipeAndPassReceiver(), /*request_id=*/0,
        /*options=*/0, request, client_.BindNewPipeAndPassRemote(),
        net::MutableNetworkTrafficAnnotationTag());
    // Unretained is enough for these handlers: the pipes are members, so they close with this
    // object and cannot call it afterwards.
    loader_.set_disconnect_handler(base::BindOnce(
        &NetworkLoad::OnDisconnect, base::Unretained(this)));
    client_.set_disconnect_handler(base::BindOnce(
        &NetworkLoad::OnDisconnect, base::Unretained(this)));
  }
  NetworkLoad(const NetworkLoad&) = delete;
  NetworkLoad& operator=(const NetworkLoad&) = delete;
  ~NetworkLoad() override = default;

  // mojom::URLLoaderClient:
  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle body,
                         std::optional<std::vector<uint8_t>>) override {
    // Stored before the status check, so a failed answer still reports its headers.
    result_.headers = head->headers;
    // A head without headers counts as status 0 and so fails as a non-2xx answer.
    const int status = head->headers ? head->headers->response_code() : 0;
    if (status < 200 || status > 299) {
      Finish(net::ERR_HTTP_RESPONSE_CODE_FAILURE);
      return;
    }
    if (!body.is_valid()) {
      // No pipe means an empty body; only OnComplete() is still awaited.
      body_done_ = true;
      return;
    }
    body_ = std::move(body);
    body_watcher_.Watch(
        body_.get(), MOJO_HANDLE_SIGNAL_READABLE,
        base::BindRepeating(&NetworkLoad::ReadBody, base::Unretained(this)));
  }
  void OnReceiveRedirect(const net::RedirectInfo& redirect_info,
                         mojom::URLResponseHeadPtr head) override {
    result_.headers = head->headers;
    // Counts before comparing: redirects 1 to 5 are followed, the sixth makes 6 > 5 and fails.
    if (++redirects_ > kMaxRedirects) {
      Finish(net::ERR_UNSAFE_REDIRECT);
      return;
    }
    if (!redirect_info.new_url.SchemeIs("http") &&
        !redirect_info.new_url.SchemeIs("https")) {
      Finish(net::ERR_INVALID_URL);
      return;
    }
    // The loader waits at a redirect until told to go on; the empty arguments leave headers and
    // URL unchanged.
    loader_->FollowRedirect({}, {}, {}, std::nullopt);
  }
  void OnUploadProgress(int64_t,
                        int64_t,
                        base::OnceClosure ack_callback) override {
    std::move(ack_callback).Run();
  }
  void OnTransferSizeUpdated(int32_t) override {}
  void OnComplete(const URLLoaderCompletionStatus& status) override {
    if (status.error_code != net::OK) {
      // An error does not wait for the body pipe; whatever was read so far is dropped in Finish().
      Finish(status.error_code);
      return;
    }
    // Completion and body travel over separate pipes, so either may end first. Each side sets its
    // flag and calls MaybeFinish(), and the later one finishes.
    completed_ = true;
    MaybeFinish();
  }

 private:
  // Runs whenever the pipe turns readable, or with an error once it never can again. It drains all
  // available chunks; SHOULD_WAIT leaves the rest to the next call, any other error is taken as
  // the end of the body.
  void ReadBody(MojoResult result) {
    while (result == MOJO_RESULT_OK) {
      base::span<const uint8_t> buffer;
      result = body_->BeginReadData(buffer);
      if (result == MOJO_RESULT_SHOULD_WAIT) {
        return;
      }
      if (result == MOJO_RESULT_OK) {
        // Checked before appending, so the stored body never exceeds the limit: with 1000 bytes
        // held and a limit of 1024, a chunk of 24 fits and one of 25 fails the request.
        if (result_.body.size() + buffer.size() > max_body_size_) {
          Finish(net::ERR_FILE_TOO_BIG);
          return;
        }
        result_.body.append(buffer.begin(), buffer.end());
        // Marks the chunk as consumed; without it the next BeginReadData() could not proceed.
        // `buffer` must not be used after this.
        body_->EndReadData(buffer.size());
      }
    }
    // The producer is gone and all is read; the completion says how it
    // ended.
    body_watcher_.Cancel();
    body_done_ = true;
    MaybeFinish();
  }

  // The loader goes once it has completed; before that, its pipes closing
  // means the request will never end.
  void OnDisconnect() {
    if (!completed_) {
      Finish(net::ERR_FAILED);
    }
  }

  void MaybeFinish() {
    if (completed_ && body_done_) {
      Finish(net::OK);
    }
  }

  // May destroy this object.
  void Finish(int net_error) {
    // done_ is empty once it has run, so a later event cannot deliver a second result.
    if (!done_) {
      return;
    }
    // Watcher and pipes are stopped before the callback runs, so nothing more arrives for a
    // finished request.
    body_watcher_.Cancel();
    loader_.reset();
    client_.reset();
    result_.net_error = net_error;
    if (net_error != net::OK) {
      result_.body.clear();
    }
    // Must stay the last statement: the callback may lead to the owner being deleted, and this
    // object with it. For the same reason callers of Finish() touch no member afterwards.
    std::move(done_).Run(std::move(result_));
  }

  mojo::Remote<mojom::URLLoaderFactory> factory_;
  const size_t max_body_size_;
  DoneCallback done_;
  mojo::Remote<mojom::URLLoader> loader_;
  mojo::Receiver<mojom::URLLoaderClient> client_{this};
  mojo::ScopedDataPipeConsumerHandle body_;
  // Declared after body_ and therefore destroyed before it, so the watch ends while the handle is
  // still open.
  mojo::SimpleWatcher body_watcher_{FROM_HERE,
                                    mojo::SimpleWatcher::ArmingPolicy::AUTOMATIC};
  SharedURLLoaderFactory::FetchResult result_;
  int redirects_ = 0;
  bool completed_ = false;
  bool body_done_ = false;
};

// static
std::unique_ptr<SimpleURLLoader> SimpleURLLoader::Create(
    std::unique_ptr<ResourceRequest> resource_request) {
  return std::unique_ptr<SimpleURLLoader>(
      new SimpleURLLoader(std::move(resource_request)));
}

SimpleURLLoader::SimpleURLLoader(
    std::unique_ptr<ResourceRequest> resource_request) {
  CHECK(resource_request);
  fetch_.request = std::move(*resource_request);
}

SimpleURLLoader::~SimpleURLLoader() = default;

void SimpleURLLoader::AttachStringForUpload(
    const std::string& upload_data,
    const std::string& upload_content_type) {
  // Replaces whatever method the request had. Call this before DownloadToString(), since Start()
  // copies fetch_ into the load.
  fetch_.request.method = "POST";
  fetch_.upload_body = upload_data;
  fetch_.upload_content_type = upload_content_type;
}

void SimpleURLLoader::SetRetryOptions(int max_retries, int retry_mode) {
  CHECK(!started_);
  retries_left_ = max_retries;
  retry_mode_ = retry_mode;
}

void SimpleURLLoader::DownloadToString(
    SharedURLLoaderFactory* factory,
    BodyAsStringCallback body_as_string_callback,
    size_t max_body_size) {
  CHECK(!started_);
  CHECK(factory);
  started_ = true;
  // The caller's raw pointer becomes a reference of our own, which a retry also needs.
  factory_ = base::WrapRefCounted(factory);
  callback_ = std::move(body_as_string_callback);
  fetch_.max_body_size = max_body_size;
  Start();
}

// Runs once per attempt, with a new pipe each time.
void SimpleURLLoader::Start() {
  mojo::Remote<mojom::URLLoaderFactory> loader_factory;
  if (factory_->BindURLLoaderFactory(
          loader_factory.BindNewPipeAndPassReceiver())) {
    network_load_ = std::make_unique<NetworkLoad>(
        std::move(loader_factory), fetch_,
        base::BindOnce(&SimpleURLLoader::OnFetched,
                       weak_factory_.GetWeakPtr()));
    return;
  }
  // A request in flight must not hold the browser's shutdown up.
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE,
      {base::MayBlock(), base::TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN},
      base::BindOnce(
          [](scoped_refptr<SharedURLLoaderFactory> factory,
             SharedURLLoaderFactory::Fetch fetch) {
            return factory->FetchBlocking(fetch);
          },
          factory_, fetch_),
      base::BindOnce(&SimpleURLLoader::OnFetched, weak_factory_.GetWeakPtr()));
}

void SimpleURLLoader::OnFetched(SharedURLLoaderFactory::FetchResult result) {
  // retry_mode_ is a bit mask. With one retry allowed, the first network change restarts the
  // request and the second is final. NetErrorFromCurlCode() never returns this error, so plain
  // libcurl fetches are not retried.
  if (result.net_error == net::ERR_NETWORK_CHANGED && retries_left_ > 0 &&
      (retry_mode_ & RETRY_ON_NETWORK_CHANGE)) {
    --retries_left_;
    // The finished load may be the caller of this; it goes in a later task
    // with the weak pointers it handed out no longer answering.
    weak_factory_.InvalidateWeakPtrs();
    if (network_load_) {
      base::SequencedTaskRunner::GetCurrentDefault()->DeleteSoon(
          FROM_HERE, std::move(network_load_));
    }
    Start();
    return;
  }
  net_error_ = result.net_error;
  if (result.headers) {
    response_info_.emplace();
    response_info_->headers = std::move(result.headers);
  }
  // Stays unset on failure, so callers can tell that from a successful but empty body, which
  // arrives as "".
  std::optional<std::string> body;
  if (net_error_ == net::OK) {
    body = std::move(result.body);
  }
  // Runs last, after NetError() and ResponseInfo() have their values, because the callback may
  // delete this loader.
  std::move(callback_).Run(std::move(body));
}

}  // namespace network
