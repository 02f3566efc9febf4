/*
 * Serves URL loads and host lookups that arrive over mojo pipes. A load enters through a factory,
 * becomes a Loader kept in the context's map, and has its blocking fetch run on the thread pool.
 * The result returns to the Loader, passes an optional header client, and reaches the client as a
 * redirect or a streamed body. A redirect parks the Loader until FollowRedirect starts it again
 * with the changed request. Loaders share the context's rules, resolver, fetcher and HSTS store,
 * and RemoveLoader destroys each one when it completes, fails or loses a pipe.
 */
#include "services/network/network_context.h"

#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/memory/weak_ptr.h"
#include "base/no_destructor.h"
#include "base/strings/string_util.h"
#include "base/task/thread_pool.h"
#include "base/time/time.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "mojo/public/cpp/system/data_pipe_producer.h"
#include "net/base/host_port_pair.h"
#include "net/base/net_errors.h"
#include "net/http/http_util.h"
#include "net/http/transport_security_state.h"
#include "net/url_request/redirect_info.h"

namespace network {

namespace {

// What one body pipe holds; the rest waits for the client to read.
constexpr size_t kBodyPipeCapacity = 64 * 1024;
// The most a response body may carry (it is held whole while it streams).
constexpr size_t kMaxBodySize = 256 * 1024 * 1024;

// Joins the in-memory pieces in order; a request without a body gives an empty string.
std::string BodyBytes(const ResourceRequest& request) {
  std::string bytes;
  if (request.request_body) {
    for (const DataElement& element : request.request_body->elements()) {
      if (element.type() == DataElement::Tag::kBytes) {
        bytes += element.bytes();
      }
    }
  }
  return bytes;
}

// Returns a reference, so the fallback is a static that is never destroyed. With trusted params
// the reference points into the request and lasts only as long as that does.
const net::IsolationInfo& IsolationInfoOf(const ResourceRequest& request) {
  static const base::NoDestructor<net::IsolationInfo> kNone;
  return request.trusted_params ? request.trusted_params->isolation_info
                                : *kNone;
}

}  // namespace

// One load from start to end, across its redirects. It uses context_ without a check, which holds
// because the context's map owns it. Fail, Cancel and OnBodyWritten end in RemoveLoader, which
// deletes this object, so no member may be touched after them.
class NetworkContext::Loader : public mojom::URLLoader {
 public:
  Loader(NetworkContext* context,
         int32_t request_id,
         const ResourceRequest& request,
         mojo::PendingReceiver<mojom::URLLoader> receiver,
         mojo::PendingRemote<mojom::URLLoaderClient> client,
         mojom::TrustedURLLoaderHeaderClient* header_client)
      : context_(context),
        request_(request),
        receiver_(this, std::move(receiver)),
        client_(std::move(client)) {
    // Either pipe closing cancels the transfer.
    receiver_.set_disconnect_handler(
        base::BindOnce(&Loader::Cancel, weak_factory_.GetWeakPtr()));
    client_.set_disconnect_handler(
        base::BindOnce(&Loader::Cancel, weak_factory_.GetWeakPtr()));
    // Binding header_client_ here is what later makes OnFetched ask about the headers. The raw
    // pointer is used only in this constructor, so the loader can outlive the factory that passed
    // it.
    if (header_client) {
      header_client->OnLoaderCreated(
          request_id, header_client_.BindNewPipeAndPassReceiver());
    }
  }
  Loader(const Loader&) = delete;
  Loader& operator=(const Loader&) = delete;
  // A fetch may still be running on a pool thread. The flag signals it to stop, and its reply is
  // dropped because the weak pointer is no longer valid.
  ~Loader() override { cancelled_->store(true); }

  // Runs once for each hop: first from StartLoader, then from FollowRedirect. The HSTS check comes
  // first, so a held host is sent to https before a lookup or connection is made for it.
  void Start() {
    if (request_.url.SchemeIs("http") &&
        context_->transport_security_state_->ShouldUpgradeToSSL(
            IsolationInfoOf(request_).network_anonymization_key(),
            request_.url.host())) {
      RedirectToHttps();
      return;
    }
    SharedURLLoaderFactory::Fetch fetch;
    fetch.request = request_;
    // Worked out afresh for this hop's URL, since the policy may shorten the referrer or drop it;
    // an invalid result sets no header.
    const GURL referrer = net::ComputeReferrerForPolicy(
        request_.referrer_policy, request_.referrer, request_.url);
    if (referrer.is_valid()) {
      fetch.request.headers.SetHeader("Referer", referrer.spec());
    }
    if (request_.method == "POST") {
      fetch.upload_body = BodyBytes(request_);
    }
    // The body's reference count is not thread-safe: the transfer carries
    // the bytes, never the shared body.
    fetch.request.request_body = nullptr;
    fetch.max_body_size = kMaxBodySize;
    fetch.raw_response = true;
    // A matching rule's entry goes into the list ahead of the one the resolver adds on the pool
    // thread.
    if (std::optional<std::string> entry =
            context_->rules_.ConnectToFor(request_.url)) {
      fetch.connect_to.push_back(*entry);
    }
    fetch.ca_certificates = context_->test_ca_certificates_;
    // The fetch gets only a raw pointer; the shared_ptr bound into the task below keeps the flag
    // valid if the loader is destroyed first.
    fetch.cancelled = cancelled_.get();
    // The task carries its own fetcher, request and resolver, so the pool thread touches neither
    // the loader nor the context while it blocks. The reply comes back to this sequence through a
    // weak pointer and does nothing if the loader is gone.
    base::ThreadPool::PostTaskAndReplyWithResult(
        FROM_HERE,
        {base::MayBlock(), base::TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN},
        base::BindOnce(
            [](scoped_refptr<SharedURLLoaderFactory> fetcher,
               SharedURLLoaderFactory::Fetch fetch,
               std::shared_ptr<std::atomic<bool>> cancelled,
               HostResolver resolver) {
              // The connection goes where the context's resolver says.
              int resolve_error = net::OK;
              if (std::optional<std::string> entry =
                      resolver.ConnectToBlocking(
                          fetch.request.url.HostNoBrackets(),
                          fetch.request.url.EffectiveIntPort(),
                          &resolve_error)) {
                fetch.connect_to.push_back(*entry);
              }
              // A failed lookup becomes the result of the load, and FetchBlocking is not called.
              if (resolve_error != net::OK) {
                SharedURLLoaderFactory::FetchResult failed;
                failed.net_error = resolve_error;
                return failed;
              }
              // `cancelled` stays alive for the transfer.
              return fetcher->FetchBlocking(fetch);
            },
            context_->fetcher_, std::move(fetch), cancelled_,
            context_->host_resolver_),
        base::BindOnce(&Loader::OnFetched, weak_factory_.GetWeakPtr()));
  }

  // mojom::URLLoader:
  void FollowRedirect(const std::vector<std::string>& removed_headers,
                      const net::HttpRequestHeaders& modified_headers,
                      const net::HttpRequestHeaders&,
                      const std::optional<GURL>& new_url) override {
    // Valid only while a redirect waits for its answer. A call before any redirect, or a second
    // one for the same redirect, fails the load.
    if (!pending_redirect_) {
      Fail(net::ERR_INVALID_ARGUMENT);
      return;
    }
    // Taken out and cleared before Start, which may store a new pending redirect at once if the
    // next URL needs the HSTS upgrade.
    const net::RedirectInfo info = std::move(*pending_redirect_);
    pending_redirect_.reset();
    // Kept because request_.referrer is overwritten below, while the capped referrer has to be
    // computed from the one before the redirect.
    const GURL old_referrer = request_.referrer;
    // A URL passed by the caller wins over the redirect's own target.
    request_.url = new_url ? *new_url : info.new_url;
    request_.method = info.new_method;
    // A redirect that turns a POST into a GET, as a 303 does, must not carry the old body along.
    if (info.new_method == "GET") {
      request_.request_body = nullptr;
    }
    request_.referrer = GURL(info.new_referrer);
    request_.referrer_policy = info.new_referrer_policy;
    // The marker is an instruction rather than a header to strip. If the old referrer was a page
    // on a.test and the new URL is on b.test, both https, only the origin of a.test is left as the
    // referrer.
    for (const std::string& name : removed_headers) {
      if (base::EqualsCaseInsensitiveASCII(name, kCapReferrerHeaderMarker)) {
        // The pipeline asks for no more than the origin cross-origin.
        request_.referrer = net::ComputeReferrerForPolicy(
            mojom::ReferrerPolicy::kStrictOriginWhenCrossOrigin, old_referrer,
            request_.url);
        request_.referrer_policy =
            mojom::ReferrerPolicy::kStrictOriginWhenCrossOrigin;
        continue;
      }
      request_.headers.RemoveHeader(name);
    }
    // Applied after the removals, so a header named in both lists ends up with its new value.
    for (const auto& [name, value] : modified_headers.GetHeaderVector()) {
      request_.headers.SetHeader(name, value);
    }
    // The changed request passes through the HSTS check, the rules and the resolver again, as the
    // new URL may have another host.
    Start();
  }
  void SetPriority(int, int32_t) override {}

 private:
  // A host the HSTS store holds is never asked over http: the client hears
  // of the https URL first, as of any redirect.
  void RedirectToHttps() {
    GURL::Replacements replacements;
    replacements.SetSchemeStr("https");
    // Port 80, written or implied, is dropped so that https falls back to its default 443. Another
    // port stays: http on 8080 becomes https on 8080.
    if (request_.url.EffectiveIntPort() == 80) {
      replacements.ClearPort();
    }
    const GURL target = request_.url.ReplaceComponents(replacements);
    auto head = std::make_unique<mojom::URLResponseHead>();
    // These headers are made up here, with no server asked. Status 307 keeps the method, so a POST
    // is repeated over https as a POST with its body.
    head->headers = base::MakeRefCounted<net::HttpResponseHeaders>(
        net::HttpUtil::AssembleRawHeaders(
            "HTTP/1.1 307 Internal Redirect\n"
            "Location: " +
            target.spec() +
            "\n"
            "Cross-Origin-Resource-Policy: Cross-Origin\n"
            "Non-Authoritative-Reason: HSTS\n\n"));
    // Stored before the client is told, because FollowRedirect needs it. The https URL then gets
    // past the check in Start that led here.
    pending_redirect_ = net::RedirectInfo::ComputeRedirectInfo(
        request_.method, request_.url, request_.referrer_policy,
        request_.referrer, 307, target, std::nullopt);
    client_->OnReceiveRedirect(*pending_redirect_, std::move(head));
  }

  void OnFetched(SharedURLLoaderFactory::FetchResult result) {
    if (result.net_error != net::OK) {
      Fail(result.net_error);
      return;
    }
    if (header_client_.is_bound()) {
      // Copied out in its own statement, because binding the callback moves result and the order
      // in which arguments are evaluated is not fixed.
      const std::string raw = result.headers->raw_headers();
      header_client_->OnHeadersReceived(
          raw, base::BindOnce(&Loader::OnHeadersChecked,
                              weak_factory_.GetWeakPtr(), std::move(result)));
      return;
    }
    // Without a header client the answer goes straight on, with no changed headers.
    OnHeadersChecked(std::move(result), net::OK, std::nullopt);
  }

  // `headers` are those the header client will hand on, if it changed
  // them; the client still hears the server's, and acts on its own.
  void OnHeadersChecked(SharedURLLoaderFactory::FetchResult result,
                        int32_t header_client_result,
                        const std::optional<std::string>& headers) {
    // The header client can end the load with its own error, before an HSTS entry is stored or the
    // client hears of the answer.
    if (header_client_result != net::OK) {
      Fail(header_client_result);
      return;
    }
    // Comes before the redirect branch, so that a redirect can pin its host too. Changed headers
    // are parsed for this call alone.
    ProcessStrictTransportSecurityHeader(
        headers ? *base::MakeRefCounted<net::HttpResponseHeaders>(*headers)
                : *result.headers);
    auto head = std::make_unique<mojom::URLResponseHead>();
    head->headers = result.headers;
    head->headers->GetMimeType(&head->mime_type);
    // Both lengths count the body bytes at hand rather than repeating the Content-Length header.
    head->content_length = static_cast<int64_t>(result.body.size());
    head->encoded_data_length = static_cast<int64_t>(result.body.size());

    std::string location;
    if (head->headers->IsRedirect(&location)) {
      // Location may be relative: /b received from a.test/x leads to a.test/b.
      const GURL target = request_.url.Resolve(location);
      if (!target.is_valid()) {
        Fail(net::ERR_INVALID_REDIRECT);
        return;
      }
      // The redirect's own body is not passed on. The loader stays in the map, waiting for
      // FollowRedirect or for a pipe to close.
      pending_redirect_ = net::RedirectInfo::ComputeRedirectInfo(
          request_.method, request_.url, request_.referrer_policy,
          request_.referrer, head->headers->response_code(), target,
          head->headers->GetNormalizedHeader("Referrer-Policy"));
      client_->OnReceiveRedirect(*pending_redirect_, std::move(head));
      return;
    }

    mojo::ScopedDataPipeProducerHandle producer;
    mojo::ScopedDataPipeConsumerHandle consumer;
    if (mojo::CreateDataPipe(kBodyPipeCapacity, producer, consumer) !=
        MOJO_RESULT_OK) {
      Fail(net::ERR_INSUFFICIENT_RESOURCES);
      return;
    }
    // The client gets the reading end before the write begins, since a body larger than the 64 KiB
    // pipe cannot finish until the client drains it.
    client_->OnReceiveResponse(std::move(head), std::move(consumer),
                               std::nullopt);
    // Read now, because the body is moved into the data source below and the size is still needed
    // for the completion status.
    const int64_t size = static_cast<int64_t>(result.body.size());
    producer_ = std::make_unique<mojo::DataPipeProducer>(std::move(producer));
    producer_->Write(
        std::make_unique<mojo::StringDataSource>(std::move(result.body)),
        base::BindOnce(&Loader::OnBodyWritten, weak_factory_.GetWeakPtr(),
                       size));
  }

  // Only a secure answer may pin its host, and only its first header counts.
  void ProcessStrictTransportSecurityHeader(
      const net::HttpResponseHeaders& headers) {
    if (!request_.url.SchemeIs("https")) {
      return;
    }
    if (std::optional<std::string> value =
            headers.GetNormalizedHeader("Strict-Transport-Security")) {
      context_->transport_security_state_->AddHSTSHeader(
          IsolationInfoOf(request_), request_.url.host(), *value);
    }
  }

  // Ends a load whose body was streamed. A failed write, as when the client closes its reading end
  // early, is reported as ERR_ABORTED.
  void OnBodyWritten(int64_t size, MojoResult result) {
    if (result != MOJO_RESULT_OK) {
      Fail(net::ERR_ABORTED);
      return;
    }
    URLLoaderCompletionStatus status(net::OK);
    status.completion_time = base::TimeTicks::Now();
    status.encoded_data_length = size;
    status.encoded_body_length = size;
    status.decoded_body_length = size;
    // Must come before RemoveLoader, which destroys client_ together with this object.
    client_->OnComplete(status);
    context_->RemoveLoader(this);
  }

  // Reports the error if the client is still connected, then deletes the loader, so callers have
  // to return right after it.
  void Fail(int error) {
    if (client_.is_connected()) {
      client_->OnComplete(URLLoaderCompletionStatus(error));
    }
    context_->RemoveLoader(this);
  }

  // Ends the load without an OnComplete.
  void Cancel() { context_->RemoveLoader(this); }

  NetworkContext* const context_;
  // FollowRedirect rewrites this, so it describes the current hop and not the first request.
  ResourceRequest request_;
  mojo::Receiver<mojom::URLLoader> receiver_;
  mojo::Remote<mojom::URLLoaderClient> client_;
  // Stays unbound unless the factory passed a header client.
  mojo::Remote<mojom::TrustedHeaderClient> header_client_;
  // Shared with the pool task, which can outlive the loader.
  std::shared_ptr<std::atomic<bool>> cancelled_ =
      std::make_shared<std::atomic<bool>>(false);
  // Set from the time the client is told of a redirect until FollowRedirect takes it.
  std::optional<net::RedirectInfo> pending_redirect_;
  // A member, so that it lives through the asynchronous write.
  std::unique_ptr<mojo::DataPipeProducer> producer_;
  // Declared last and so destroyed first, which keeps callbacks from reaching a half-destroyed
  // loader.
  base::WeakPtrFactory<Loader> weak_factory_{this};
};

NetworkContext::NetworkContext()
    : NetworkContext(HostResolverRules::FromCommandLine()) {}

// A factory whose loaders may show their headers to one header client.
class NetworkContext::HeaderClientFactory : public mojom::URLLoaderFactory {
 public:
  HeaderClientFactory(
      NetworkContext* context,
      mojo::PendingReceiver<mojom::URLLoaderFactory> receiver,
      mojo::PendingRemote<mojom::TrustedURLLoaderHeaderClient> header_client)
      : context_(context), header_client_(std::move(header_client)) {
    receivers_.Add(this, std::move(receiver));
    receivers_.set_disconnect_handler(base::BindRepeating(
        &HeaderClientFactory::OnDisconnect, weak_factory_.GetWeakPtr()));
  }

  // mojom::URLLoaderFactory:
  void CreateLoaderAndStart(
      mojo::PendingReceiver<mojom::URLLoader> loader,
      int32_t request_id,
      uint32_t options,
      const ResourceRequest& request,
      mojo::PendingRemote<mojom::URLLoaderClient> client,
      const net::MutableNetworkTrafficAnnotationTag&) override {
    // Both are needed: the load must ask for the header client in its options, and the factory
    // must have one.
    const bool use_header_client =
        (options & mojom::kURLLoadOptionUseHeaderClient) &&
        header_client_.is_bound();
    context_->StartLoader(std::move(loader), request_id, request,
                          std::move(client),
                          use_header_client ? header_client_.get() : nullptr);
  }
  void Clone(mojo::PendingReceiver<mojom::URLLoaderFactory> receiver) override {
    // Clones are served by this same object and so share its header client.
    receivers_.Add(this, std::move(receiver));
  }

 private:
  void OnDisconnect() {
    // Runs for each pipe that closes, but the factory goes only with the last. Loads it has
    // started belong to the context and carry on.
    if (receivers_.empty()) {
      // Destroys this factory.
      context_->RemoveHeaderClientFactory(this);
    }
  }

  NetworkContext* const context_;
  mojo::Remote<mojom::TrustedURLLoaderHeaderClient> header_client_;
  mojo::ReceiverSet<mojom::URLLoaderFactory> receivers_;
  base::WeakPtrFactory<HeaderClientFactory> weak_factory_{this};
};

NetworkContext::NetworkContext(HostResolverRules rules)
    : NetworkContext(std::move(rules), nullptr) {}

// A null store is replaced by a fresh one, so that Start can use transport_security_state_ without
// a check.
NetworkContext::NetworkContext(
    HostResolverRules rules,
    std::unique_ptr<net::TransportSecurityState> transport_security_state)
    : rules_(std::move(rules)),
      transport_security_state_(
          transport_security_state
              ? std::move(transport_security_state)
              : std::make_unique<net::TransportSecurityState>()),
      fetcher_(SharedURLLoaderFactory::Create()) {}

NetworkContext::~NetworkContext() = default;

void NetworkContext::CreateURLLoaderFactory(
    mojo::PendingReceiver<mojom::URLLoaderFactory> receiver) {
  receivers_.Add(this, std::move(receiver));
}

void NetworkContext::CreateURLLoaderFactory(
    mojo::PendingReceiver<mojom::URLLoaderFactory> receiver,
    mojo::PendingRemote<mojom::TrustedURLLoaderHeaderClient> header_client) {
  // Without a header client there is no need for a separate factory, and the context itself serves
  // the pipe.
  if (!header_client.is_valid()) {
    CreateURLLoaderFactory(std::move(receiver));
    return;
  }
  auto factory = std::make_unique<HeaderClientFactory>(
      this, std::move(receiver), std::move(header_client));
  // Taken before the move empties the unique_ptr. It is the map key by which the factory later
  // asks to be removed.
  HeaderClientFactory* raw = factory.get();
  header_client_factories_.emplace(raw, std::move(factory));
}

void NetworkContext::CreateLoaderAndStart(
    mojo::PendingReceiver<mojom::URLLoader> loader,
    int32_t request_id,
    uint32_t,
    const ResourceRequest& request,
    mojo::PendingRemote<mojom::URLLoaderClient> client,
    const net::MutableNetworkTrafficAnnotationTag&) {
  // Loads on the context's own pipes have no header client, so their options are not read.
  StartLoader(std::move(loader), request_id, request, std::move(client),
              nullptr);
}

void NetworkContext::StartLoader(
    mojo::PendingReceiver<mojom::URLLoader> loader,
    int32_t request_id,
    const ResourceRequest& request,
    mojo::PendingRemote<mojom::URLLoaderClient> client,
    mojom::TrustedURLLoaderHeaderClient* header_client) {
  auto owned =
      std::make_unique<Loader>(this, request_id, request, std::move(loader),
                               std::move(client), header_client);
  Loader* raw = owned.get();
  // Entered in the map before Start, so that the context owns the loader, and RemoveLoader can
  // find it, however the load ends.
  loaders_.emplace(raw, std::move(owned));
  raw->Start();
}

void NetworkContext::RemoveHeaderClientFactory(HeaderClientFactory* factory) {
  header_client_factories_.erase(factory);
}

void NetworkContext::Clone(
    mojo::PendingReceiver<mojom::URLLoaderFactory> receiver) {
  receivers_.Add(this, std::move(receiver));
}

void NetworkContext::RemoveLoader(Loader* loader) {
  // Erasing the entry destroys the loader, which is the very object whose method made this call.
  loaders_.erase(loader);
}

// Looks the host up on the thread pool and answers once on the calling sequence. Neither callback
// refers to the context, so the answer can still go out if the context is destroyed in the
// meantime.
void NetworkContext::ResolveHost(
    const net::HostPortPair& host,
    const net::NetworkAnonymizationKey&,
    mojom::ResolveHostParametersPtr optional_parameters,
    mojo::PendingRemote<mojom::ResolveHostClient> response_client) {
  // Missing parameters count as not asking for the canonical name.
  const bool include_canonical_name =
      optional_parameters && optional_parameters->include_canonical_name;
  base::ThreadPool::PostTaskAndReplyWithResult(
      FROM_HERE,
      {base::MayBlock(), base::TaskShutdownBehavior::CONTINUE_ON_SHUTDOWN},
      base::BindOnce(
          [](HostResolver resolver, std::string host, uint16_t port,
             bool include_canonical_name) {
            return resolver.ResolveBlocking(host, port,
                                            include_canonical_name);
          },
          host_resolver_, host.host(), host.port(), include_canonical_name),
      base::BindOnce(
          [](mojo::PendingRemote<mojom::ResolveHostClient> pending,
             HostResolver::Result result) {
            // Bound only here, on the sequence that uses it. The pipe closes when this callback
            // returns, after its single answer has been sent.
            mojo::Remote<mojom::ResolveHostClient> client(std::move(pending));
            if (result.net_error != net::OK) {
              client->OnComplete(result.net_error,
                                 net::ResolveErrorInfo(result.net_error),
                                 std::nullopt);
              return;
            }
            client->OnComplete(net::OK, net::ResolveErrorInfo(net::OK),
                               std::move(result.addresses));
          },
          std::move(response_client)));
}

}  // namespace network
