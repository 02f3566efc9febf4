// Runs a request's URL-loader throttles around one load made through a
// URL-loader factory, and tells the caller's client what comes of it: the
// throttles see the request before it starts, each redirect and the
// response, and may defer, cancel or take over the response
// (URLLoaderThrottle::Delegate).
//
//   auto loader = blink::ThrottlingURLLoader::CreateLoaderAndStart(
//       factory.get(), std::move(throttles), /*request_id=*/1,
//       network::mojom::kURLLoadOptionNone, &request, &client,
//       base::SequencedTaskRunner::GetCurrentDefault());
//   // client: OnReceiveResponse, then OnComplete; or OnComplete with the
//   // error a throttle cancelled with.
//
// A redirect reaches the client, which answers with FollowRedirect on this
// loader. Destroying the loader ends the load and its throttles.
//
// Threading: the sequence of `task_runner`; `client` outlives the loader.

#ifndef THIRD_PARTY_BLINK_PUBLIC_COMMON_LOADER_THROTTLING_URL_LOADER_H_
#define THIRD_PARTY_BLINK_PUBLIC_COMMON_LOADER_THROTTLING_URL_LOADER_H_

#include <stdint.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/public/mojom/url_loader.mojom.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"
#include "third_party/blink/public/common/loader/url_loader_throttle.h"

namespace blink {

class ThrottlingURLLoader : public network::mojom::URLLoaderClient {
 public:
  static std::unique_ptr<ThrottlingURLLoader> CreateLoaderAndStart(
      network::mojom::URLLoaderFactory* factory,
      std::vector<std::unique_ptr<URLLoaderThrottle>> throttles,
      int32_t request_id,
      uint32_t options,
      network::ResourceRequest* url_request,
      network::mojom::URLLoaderClient* client,
      scoped_refptr<base::SequencedTaskRunner> task_runner);

  ThrottlingURLLoader(const ThrottlingURLLoader&) = delete;
  ThrottlingURLLoader& operator=(const ThrottlingURLLoader&) = delete;
  ~ThrottlingURLLoader() override;

  // The client's answer to OnReceiveRedirect.
  void FollowRedirect(const std::vector<std::string>& removed_headers,
                      const net::HttpRequestHeaders& modified_headers);
  void SetPriority(int priority, int32_t intra_priority_value);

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
  class ForwardingThrottleDelegate;
  struct ThrottleEntry {
    ThrottleEntry(ThrottlingURLLoader* loader,
                  std::unique_ptr<URLLoaderThrottle> throttle);
    ThrottleEntry(ThrottleEntry&&);
    ~ThrottleEntry();
    std::unique_ptr<ForwardingThrottleDelegate> delegate;
    std::unique_ptr<URLLoaderThrottle> throttle;
  };

  ThrottlingURLLoader(std::vector<std::unique_ptr<URLLoaderThrottle>> throttles,
                      network::mojom::URLLoaderClient* client,
                      scoped_refptr<base::SequencedTaskRunner> task_runner);

  void Start(network::mojom::URLLoaderFactory* factory,
             int32_t request_id,
             uint32_t options,
             network::ResourceRequest* url_request);
  void StartNow();
  // Runs `next` once no throttle defers, pausing the network's calls
  // meanwhile.
  void ContinueWhenUndeferred(base::OnceClosure next);
  void SendResponseToClient();
  void CancelWithError(int error_code);
  void ResumeFrom(ForwardingThrottleDelegate* delegate);
  void InterceptResponse(
      mojo::PendingRemote<network::mojom::URLLoader> new_loader,
      mojo::PendingReceiver<network::mojom::URLLoaderClient>
          new_client_receiver,
      mojo::PendingRemote<network::mojom::URLLoader>* original_loader,
      mojo::PendingReceiver<network::mojom::URLLoaderClient>*
          original_client_receiver,
      mojo::ScopedDataPipeConsumerHandle* body);
  void OnClientConnectionError();

  std::vector<ThrottleEntry> throttles_;
  network::mojom::URLLoaderClient* const client_;
  const scoped_refptr<base::SequencedTaskRunner> task_runner_;

  network::mojom::URLLoaderFactory* factory_ = nullptr;
  int32_t request_id_ = 0;
  uint32_t options_ = 0;
  network::ResourceRequest request_;

  mojo::Remote<network::mojom::URLLoader> url_loader_;
  mojo::Receiver<network::mojom::URLLoaderClient> client_receiver_{this};

  std::set<ForwardingThrottleDelegate*> deferring_;
  base::OnceClosure deferred_next_;
  network::mojom::URLResponseHeadPtr response_head_;
  mojo::ScopedDataPipeConsumerHandle response_body_;
  // A throttle took over the response: what the new loader sends next is
  // the page's response.
  bool response_intercepted_ = false;
  bool completed_ = false;

  base::WeakPtrFactory<ThrottlingURLLoader> weak_factory_{this};
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_PUBLIC_COMMON_LOADER_THROTTLING_URL_LOADER_H_
