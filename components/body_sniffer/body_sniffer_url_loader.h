// Stands between the network's loader and the page's client for one sniffed
// response: reads the body in chunks of at most 65,536 bytes, shows the
// growing prefix to its handlers until each has seen enough (or one cancels
// the load), then sends the response head and the buffered prefix on and
// streams the rest of the body through unchanged. The network's completion
// reaches the client only after the last body byte was written.
//
//   auto [loader, remote, client_receiver] = BodySnifferURLLoader::CreateLoader(
//       weak_throttle, head, std::move(handlers), task_runner);
//   delegate->InterceptResponse(std::move(remote), std::move(client_receiver),
//                               &source_loader, &source_client, &body);
//   loader->Start(std::move(source_loader), std::move(source_client),
//                 std::move(body));
//
// A response with no body is taken as a complete empty one: the handlers see
// it once. A body pipe that answers a read with anything but data, wait or
// end fails the load.
//
// Lifetime: owns itself through its loader receiver; it goes when the page's
// side drops its loader connection. The throttle may go first: then what
// would resume or cancel through it aborts instead.
// Threading: the throttle's sequence; watchers and receivers are bound there.

#ifndef COMPONENTS_BODY_SNIFFER_BODY_SNIFFER_URL_LOADER_H_
#define COMPONENTS_BODY_SNIFFER_BODY_SNIFFER_URL_LOADER_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "components/body_sniffer/body_handler.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "mojo/public/cpp/system/simple_watcher.h"
#include "services/network/public/mojom/url_loader.mojom.h"
#include "services/network/public/mojom/url_loader_completion_status.mojom.h"
#include "services/network/public/mojom/url_response_head.mojom.h"

namespace body_sniffer {

class BodySnifferThrottle;

// The largest read shown to the handlers at once.
inline constexpr size_t kReadBufferSize = 65536;

class BodySnifferURLLoader : public network::mojom::URLLoader,
                             public network::mojom::URLLoaderClient {
 public:
  using Handlers = std::vector<std::unique_ptr<BodyHandler>>;

  enum class State {
    kWaitForBody = 0,
    kSniffing = 1,
    kSending = 2,
    kCompleted = 3,
    kAborted = 4,
  };

  // The loader (owned by the returned loader connection), the connection the
  // page's side calls, and the client receiver that hears what the loader
  // sends the page. None of the three when no data pipe can be made.
  static std::tuple<BodySnifferURLLoader*,
                    mojo::PendingRemote<network::mojom::URLLoader>,
                    mojo::PendingReceiver<network::mojom::URLLoaderClient>>
  CreateLoader(base::WeakPtr<BodySnifferThrottle> throttle,
               const network::mojom::URLResponseHead& response_head,
               Handlers handlers,
               scoped_refptr<base::SequencedTaskRunner> task_runner);

  BodySnifferURLLoader(const BodySnifferURLLoader&) = delete;
  BodySnifferURLLoader& operator=(const BodySnifferURLLoader&) = delete;
  ~BodySnifferURLLoader() override;

  // The network side's loader, its client receiver and its body pipe
  // (invalid for a response without a body).
  void Start(
      mojo::PendingRemote<network::mojom::URLLoader> source_loader,
      mojo::PendingReceiver<network::mojom::URLLoaderClient>
          source_client_receiver,
      mojo::ScopedDataPipeConsumerHandle body);

  State state() const { return state_; }

  // network::mojom::URLLoaderClient, from the network:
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

  // network::mojom::URLLoader, from the page's side:
  void FollowRedirect(
      const std::vector<std::string>& removed_headers,
      const net::HttpRequestHeaders& modified_headers,
      const net::HttpRequestHeaders& modified_cors_exempt_headers,
      const std::optional<GURL>& new_url) override;
  void SetPriority(int priority, int32_t intra_priority_value) override;

 private:
  BodySnifferURLLoader(base::WeakPtr<BodySnifferThrottle> throttle,
                       const network::mojom::URLResponseHead& response_head,
                       Handlers handlers,
                       scoped_refptr<base::SequencedTaskRunner> task_runner);

  void OnBodyReadable(MojoResult result);
  void OnBodyWritable(MojoResult result);
  // Shows the prefix read so far to the active handlers.
  void ShowBodyToHandlers(bool is_complete);
  void CompleteSniffing();
  void SendBufferedBodyToClient();
  void ForwardBodyToClient();
  void CompleteSending();
  // Ends the load with `error_code` through the throttle (or aborts when it
  // is gone).
  void CancelLoad(int error_code);
  void Abort();

  base::WeakPtr<BodySnifferThrottle> throttle_;
  network::mojom::URLResponseHead response_head_;
  Handlers handlers_;
  Handlers complete_handlers_;
  State state_ = State::kWaitForBody;
  std::optional<network::URLLoaderCompletionStatus> complete_status_;
  std::string buffered_body_;
  size_t bytes_remaining_in_buffer_ = 0;
  const scoped_refptr<base::SequencedTaskRunner> task_runner_;

  mojo::Receiver<network::mojom::URLLoader> loader_receiver_{this};
  mojo::Remote<network::mojom::URLLoader> source_url_loader_;
  mojo::Receiver<network::mojom::URLLoaderClient> source_url_client_receiver_{
      this};
  mojo::Remote<network::mojom::URLLoaderClient> destination_url_loader_client_;

  mojo::ScopedDataPipeConsumerHandle body_consumer_handle_;
  mojo::ScopedDataPipeProducerHandle body_producer_handle_;
  // The read side of the new pipe, until the response goes to the client.
  mojo::ScopedDataPipeConsumerHandle body_for_client_;
  mojo::SimpleWatcher body_consumer_watcher_;
  mojo::SimpleWatcher body_producer_watcher_;

  base::WeakPtrFactory<BodySnifferURLLoader> weak_factory_{this};
};

}  // namespace body_sniffer

#endif  // COMPONENTS_BODY_SNIFFER_BODY_SNIFFER_URL_LOADER_H_
