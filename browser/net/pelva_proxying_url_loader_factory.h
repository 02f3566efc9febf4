// Puts the request pipeline between every URL-loader factory of a browser
// context and its callers. Each request through the proxy runs the
// handler's stages (before the URL request, before the transaction, on
// response and redirect headers) and acts on their answers: blocked (-20),
// answered by a local stub, turned into an internal 307, or let through
// with changed headers and referrer.
//
//   // From the browser client's factory hook:
//   PelvaProxyingURLLoaderFactory::MaybeProxyRequest(
//       context, render_process_id, frame_tree_node_id, builder, type,
//       navigation_response_task_runner, navigation_id);
//
// The factory lives while it has receivers or requests; the per-context
// data that owns the factories and the handler lives with the context.
// Threading: the UI thread; every stage completes on a later task.

#ifndef BROWSER_NET_PELVA_PROXYING_URL_LOADER_FACTORY_H_
#define BROWSER_NET_PELVA_PROXYING_URL_LOADER_FACTORY_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/ref_counted.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "base/time/time.h"
#include "content/public/browser/content_browser_client.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/receiver_set.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "net/base/completion_once_callback.h"
#include "net/http/http_request_headers.h"
#include "net/http/http_response_headers.h"
#include "net/url_request/redirect_info.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/cpp/url_loader_factory_builder.h"
#include "services/network/public/mojom/trusted_header_client.mojom.h"
#include "services/network/public/mojom/url_loader.mojom.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"
#include "url/gurl.h"

namespace content {
class BrowserContext;
class NavigationRequest;
}  // namespace content

namespace mojo {
class DataPipeProducer;
}

namespace pelva {

class PelvaRequestHandler;
struct PelvaRequestInfo;

inline constexpr char kTotalRequestTimeHistogram[] =
    "Pelva.ProxyingURLLoader.TotalRequestTime";
inline constexpr char kUnexpectedFollowRedirect[] = "Unexpected FollowRedirect";
inline constexpr char kUnexpectedNewUrl[] =
    "Unexpected new_url in FollowRedirect";
inline constexpr char kNewUrlWithCredentials[] =
    "new_url with credentials in FollowRedirect";

// The request identifiers of one browser context: 1, 2, 3, ...
class RequestIDGenerator : public base::RefCounted<RequestIDGenerator> {
 public:
  RequestIDGenerator() = default;
  RequestIDGenerator(const RequestIDGenerator&) = delete;
  RequestIDGenerator& operator=(const RequestIDGenerator&) = delete;

  uint64_t Generate() { return ++id_; }

 private:
  friend class base::RefCounted<RequestIDGenerator>;
  ~RequestIDGenerator() = default;

  uint64_t id_ = 0;
};

class PelvaProxyingURLLoaderFactory
    : public network::mojom::URLLoaderFactory,
      public network::mojom::TrustedURLLoaderHeaderClient {
 public:
  using FactoryType = content::ContentBrowserClient::URLLoaderFactoryType;
  using DisconnectCallback =
      base::OnceCallback<void(PelvaProxyingURLLoaderFactory*)>;

  // One request through the proxy: a loader to the page's client, a client
  // of the real loader.
  class InProgressRequest : public network::mojom::URLLoader,
                            public network::mojom::URLLoaderClient,
                            public network::mojom::TrustedHeaderClient {
   public:
    InProgressRequest(
        PelvaProxyingURLLoaderFactory* factory,
        uint64_t request_identifier,
        int32_t request_id,
        uint32_t options,
        const network::ResourceRequest& request,
        mojo::PendingReceiver<network::mojom::URLLoader> loader_receiver,
        mojo::PendingRemote<network::mojom::URLLoaderClient> client,
        const net::MutableNetworkTrafficAnnotationTag& traffic_annotation);
    InProgressRequest(const InProgressRequest&) = delete;
    InProgressRequest& operator=(const InProgressRequest&) = delete;
    // Tells the handler, so a pending stage's completion is dropped.
    ~InProgressRequest() override;

    void Restart();
    // The network's loader of this request will show its headers here.
    void BindHeaderClient(
        mojo::PendingReceiver<network::mojom::TrustedHeaderClient> receiver);
    int32_t network_request_id() const { return network_request_id_; }

    // network::mojom::URLLoader:
    void FollowRedirect(
        const std::vector<std::string>& removed_headers,
        const net::HttpRequestHeaders& modified_headers,
        const net::HttpRequestHeaders& modified_cors_exempt_headers,
        const std::optional<GURL>& new_url) override;
    void SetPriority(int priority, int32_t intra_priority_value) override;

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

    // network::mojom::TrustedHeaderClient: the headers-received stage runs
    // here, before the network acts on the headers, so that what the
    // network keeps of them (HSTS) is what the page will get.
    void OnHeadersReceived(const std::string& headers,
                           OnHeadersReceivedCallback callback) override;

   private:
    struct FollowRedirectParams {
      FollowRedirectParams();
      FollowRedirectParams(const FollowRedirectParams&);
      ~FollowRedirectParams();

      std::vector<std::string> removed_headers;
      net::HttpRequestHeaders modified_headers;
      net::HttpRequestHeaders modified_cors_exempt_headers;
      std::optional<GURL> new_url;
    };
    using Continuation = base::RepeatingCallback<void(int)>;

    void ContinueToBeforeSendHeaders(int error);
    void ContinueToStartRequest(int error);
    void ContinueToResponseStarted(int error);
    void ContinueToBeforeRedirect(const net::RedirectInfo& redirect_info,
                                  int error);
    // Runs the headers-received stage over `headers`: net::OK when it is
    // skipped (`done` is dropped), else ERR_IO_PENDING and `done` runs
    // later.
    int RunHeadersStage(const net::HttpResponseHeaders* headers,
                        net::CompletionOnceCallback done);
    void HandleResponseOrRedirectHeaders(Continuation continuation);
    void OnHeaderClientStageDone(int error);
    void ServeStub();
    void OnStubWritten(int64_t body_size, MojoResult result);
    // Drops the real loader's pipes and hands `redirect_info` to the page.
    void SynthesizeRedirect(const net::RedirectInfo& redirect_info);
    // Reports the page's protocol misuse (not for the factory types the
    // browser itself drives), then fails with -4.
    void FailBadFollowRedirect(const char* message);
    void OnRequestError(const network::URLLoaderCompletionStatus& status);
    void PauseClient();
    void ResumeClient();
    std::shared_ptr<PelvaRequestInfo> MakeInfo();
    // The frame's current navigation when this factory loads it; else null.
    content::NavigationRequest* CurrentNavigation() const;

    PelvaProxyingURLLoaderFactory* const factory_;
    std::shared_ptr<PelvaRequestInfo> ctx_;
    base::TimeTicks start_time_;
    network::ResourceRequest request_;
    const uint64_t request_identifier_;
    const int32_t request_id_;
    // The id the network's loader gets: unique within the context, so that
    // its header client finds this request.
    const int32_t network_request_id_;
    const uint32_t options_;
    const net::MutableNetworkTrafficAnnotationTag traffic_annotation_;

    mojo::Receiver<network::mojom::URLLoader> proxied_loader_receiver_;
    mojo::Remote<network::mojom::URLLoaderClient> target_client_;
    mojo::Receiver<network::mojom::URLLoaderClient> proxied_client_receiver_{
        this};
    mojo::Remote<network::mojom::URLLoader> target_loader_;
    mojo::Receiver<network::mojom::TrustedHeaderClient> header_client_receiver_{
        this};
    // The stage run for the header client: its headers (alive while the
    // stage reads them), its answer, and the result waiting for the
    // response or redirect that follows.
    scoped_refptr<net::HttpResponseHeaders> header_client_headers_;
    OnHeadersReceivedCallback header_client_callback_;
    std::optional<int> header_client_result_;

    network::mojom::URLResponseHeadPtr current_response_;
    mojo::ScopedDataPipeConsumerHandle current_body_;
    std::optional<std::vector<uint8_t>> current_cached_metadata_;
    scoped_refptr<net::HttpResponseHeaders> override_headers_;
    GURL redirect_url_;
    std::optional<GURL> pending_redirect_url_;
    bool request_completed_ = false;
    std::optional<FollowRedirectParams> pending_follow_redirect_params_;
    std::unique_ptr<mojo::DataPipeProducer> stub_producer_;
    base::WeakPtrFactory<InProgressRequest> weak_factory_{this};
  };

  // Splices a proxy into `factory_builder` for `browser_context`, creating
  // the context's handler (with the system's callbacks) on first use. When
  // `header_client` is given and still unset, the proxy becomes the
  // network's header client.
  static void MaybeProxyRequest(
      content::BrowserContext* browser_context,
      int render_process_id,
      int frame_tree_node_id,
      network::URLLoaderFactoryBuilder& factory_builder,
      FactoryType loader_factory_type,
      scoped_refptr<base::SequencedTaskRunner> navigation_response_task_runner,
      std::optional<int64_t> navigation_id,
      mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>*
          header_client = nullptr);

  // `request_handler` and `browser_context` outlive the factory;
  // `on_disconnect` (may be null) destroys it once it has neither
  // receivers nor requests.
  PelvaProxyingURLLoaderFactory(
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
          header_client_receiver = {});
  PelvaProxyingURLLoaderFactory(const PelvaProxyingURLLoaderFactory&) = delete;
  PelvaProxyingURLLoaderFactory& operator=(
      const PelvaProxyingURLLoaderFactory&) = delete;
  ~PelvaProxyingURLLoaderFactory() override;

  // network::mojom::URLLoaderFactory:
  void CreateLoaderAndStart(
      mojo::PendingReceiver<network::mojom::URLLoader> loader_receiver,
      int32_t request_id,
      uint32_t options,
      const network::ResourceRequest& request,
      mojo::PendingRemote<network::mojom::URLLoaderClient> client,
      const net::MutableNetworkTrafficAnnotationTag& traffic_annotation)
      override;
  void Clone(mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver)
      override;

  // network::mojom::TrustedURLLoaderHeaderClient:
  void OnLoaderCreated(
      int32_t request_id,
      mojo::PendingReceiver<network::mojom::TrustedHeaderClient> header_client)
      override;

  size_t request_count_for_testing() const { return requests_.size(); }

 private:
  void OnTargetFactoryError();
  void OnProxyBindingError();
  void RemoveRequest(InProgressRequest* request);
  void MaybeRemoveProxy();

  PelvaRequestHandler& request_handler_;
  content::BrowserContext* const browser_context_;
  const int render_process_id_;
  const int frame_tree_node_id_;
  const FactoryType loader_factory_type_;
  const std::optional<int64_t> navigation_id_;
  mojo::ReceiverSet<network::mojom::URLLoaderFactory> proxy_receivers_;
  mojo::Remote<network::mojom::URLLoaderFactory> target_factory_;
  mojo::Receiver<network::mojom::TrustedURLLoaderHeaderClient>
      header_client_receiver_{this};
  std::map<InProgressRequest*, std::unique_ptr<InProgressRequest>> requests_;
  scoped_refptr<RequestIDGenerator> request_id_generator_;
  DisconnectCallback on_disconnect_;
  scoped_refptr<base::SequencedTaskRunner> navigation_response_task_runner_;
  base::WeakPtrFactory<PelvaProxyingURLLoaderFactory> weak_factory_{this};
};

}  // namespace pelva

#endif  // BROWSER_NET_PELVA_PROXYING_URL_LOADER_FACTORY_H_
