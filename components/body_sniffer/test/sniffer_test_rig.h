// What the body sniffer's tests and fuzzer run it between: a network that
// answers one load with a body in chosen chunks through a pipe of chosen
// capacity, and a page's client that reads the body as it comes.
//
//   Rig rig;
//   rig.Load(std::move(handlers));
//   rig.network.RespondInChunks(headers, chunks, /*capacity=*/1024);
//   base::RunLoop().RunUntilIdle();
//   // rig.client.body, rig.client.error_code, ...
//
// Threading: one sequence with a task environment; the rig drains its tasks
// as it goes.

#ifndef COMPONENTS_BODY_SNIFFER_TEST_SNIFFER_TEST_RIG_H_
#define COMPONENTS_BODY_SNIFFER_TEST_SNIFFER_TEST_RIG_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/check.h"
#include "base/functional/bind.h"
#include "base/memory/weak_ptr.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"
#include "components/body_sniffer/body_handler.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "mojo/public/cpp/system/simple_watcher.h"
#include "net/base/net_errors.h"
#include "net/http/http_response_headers.h"
#include "net/http/http_util.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"
#include "third_party/blink/public/common/loader/throttling_url_loader.h"

namespace body_sniffer::test {

// The network: answers one load with a head and a body written in the
// chunks it is given, through a pipe of the given capacity, then completes.
class FakeNetwork : public network::mojom::URLLoaderFactory,
                    public network::mojom::URLLoader {
 public:
  void CreateLoaderAndStart(
      mojo::PendingReceiver<network::mojom::URLLoader> loader,
      int32_t,
      uint32_t,
      const network::ResourceRequest& request,
      mojo::PendingRemote<network::mojom::URLLoaderClient> client,
      const net::MutableNetworkTrafficAnnotationTag&) override {
    loader_receiver_.Bind(std::move(loader));
    client_.Bind(std::move(client));
    request_ = request;
  }
  void Clone(mojo::PendingReceiver<URLLoaderFactory>) override {}
  void FollowRedirect(const std::vector<std::string>&,
                      const net::HttpRequestHeaders&,
                      const net::HttpRequestHeaders&,
                      const std::optional<GURL>&) override {}
  void SetPriority(int, int32_t) override {}

  // Writes `body` whole and closes the pipe before the response leaves.
  void RespondAtOnce(const std::string& headers, const std::string& body) {
    mojo::ScopedDataPipeProducerHandle producer;
    mojo::ScopedDataPipeConsumerHandle consumer;
    CHECK_EQ(mojo::CreateDataPipe(0, producer, consumer), MOJO_RESULT_OK);
    size_t written = 0;
    if (!body.empty()) {
      CHECK_EQ(producer->WriteData(base::as_byte_span(body), written),
               MOJO_RESULT_OK);
      CHECK_EQ(written, body.size());
    }
    producer.reset();
    SendHead(headers, std::move(consumer));
    client_->OnComplete(network::URLLoaderCompletionStatus(net::OK));
  }

  void RespondInChunks(const std::string& headers,
                       std::vector<std::string> chunks,
                       size_t capacity) {
    mojo::ScopedDataPipeProducerHandle producer;
    mojo::ScopedDataPipeConsumerHandle consumer;
    CHECK_EQ(mojo::CreateDataPipe(capacity, producer, consumer),
             MOJO_RESULT_OK);
    SendHead(headers, std::move(consumer));
    chunks_ = std::move(chunks);
    producer_ = std::move(producer);
    watcher_.Watch(producer_.get(),
                   MOJO_HANDLE_SIGNAL_WRITABLE | MOJO_HANDLE_SIGNAL_PEER_CLOSED,
                   base::BindRepeating(&FakeNetwork::Pump,
                                       base::Unretained(this)));
    Pump(MOJO_RESULT_OK);
  }

  void RespondWithoutBody(const std::string& headers) {
    SendHead(headers, mojo::ScopedDataPipeConsumerHandle());
    client_->OnComplete(network::URLLoaderCompletionStatus(net::OK));
  }

  // The network stalls before sending chunk `index`.
  void StopBeforeChunk(size_t index) { stop_before_chunk_ = index; }

  // The body end the network handed out, to tell it from a sniffer's.
  const void* sent_body() const { return sent_body_; }
  const network::ResourceRequest& request() const { return request_; }
  mojo::Receiver<network::mojom::URLLoaderFactory>& factory_receiver() {
    return factory_receiver_;
  }

 private:
  void SendHead(const std::string& headers,
                mojo::ScopedDataPipeConsumerHandle body) {
    auto head = std::make_unique<network::mojom::URLResponseHead>();
    head->headers = base::MakeRefCounted<net::HttpResponseHeaders>(
        net::HttpUtil::AssembleRawHeaders(headers));
    head->mime_type = "text/html";
    sent_body_ = body.get();
    client_->OnReceiveResponse(std::move(head), std::move(body), std::nullopt);
  }

  // Each chunk goes on a task of its own, as from a socket.
  void Pump(MojoResult) {
    while (next_chunk_ < chunks_.size()) {
      if (next_chunk_ == stop_before_chunk_) {
        return;
      }
      const std::string& chunk = chunks_[next_chunk_];
      size_t written = 0;
      const MojoResult result = producer_->WriteData(
          base::as_byte_span(chunk).subspan(offset_), written);
      if (result == MOJO_RESULT_SHOULD_WAIT) {
        watcher_.ArmOrNotify();
        return;
      }
      if (result != MOJO_RESULT_OK) {
        break;
      }
      offset_ += written;
      if (offset_ == chunk.size()) {
        ++next_chunk_;
        offset_ = 0;
        base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
            FROM_HERE, base::BindOnce(&FakeNetwork::Pump,
                                      weak_factory_.GetWeakPtr(),
                                      MOJO_RESULT_OK));
        return;
      }
    }
    watcher_.Cancel();
    producer_.reset();
    if (client_.is_connected()) {
      client_->OnComplete(network::URLLoaderCompletionStatus(net::OK));
    }
  }

  mojo::Receiver<network::mojom::URLLoaderFactory> factory_receiver_{this};
  mojo::Receiver<network::mojom::URLLoader> loader_receiver_{this};
  mojo::Remote<network::mojom::URLLoaderClient> client_;
  network::ResourceRequest request_;
  std::vector<std::string> chunks_;
  size_t next_chunk_ = 0;
  size_t offset_ = 0;
  size_t stop_before_chunk_ = SIZE_MAX;
  mojo::ScopedDataPipeProducerHandle producer_;
  mojo::SimpleWatcher watcher_{FROM_HERE,
                               mojo::SimpleWatcher::ArmingPolicy::MANUAL};
  const void* sent_body_ = nullptr;
  base::WeakPtrFactory<FakeNetwork> weak_factory_{this};
};

// The page's side: reads the body as it comes and notes what it held when
// the load completed. `on_done` runs once the load has completed and the
// body (if any) has ended, for loads that cross threads.
class ReadingClient : public network::mojom::URLLoaderClient {
 public:
  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(network::mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle body,
                         std::optional<std::vector<uint8_t>>) override {
    ++responses;
    received_body = body.get();
    body_ = std::move(body);
    if (!body_.is_valid()) {
      return;
    }
    watcher_.Watch(body_.get(),
                   MOJO_HANDLE_SIGNAL_READABLE | MOJO_HANDLE_SIGNAL_PEER_CLOSED,
                   base::BindRepeating(&ReadingClient::OnReadable,
                                       base::Unretained(this)));
    watcher_.ArmOrNotify();
  }
  void OnReceiveRedirect(const net::RedirectInfo&,
                         network::mojom::URLResponseHeadPtr) override {}
  void OnUploadProgress(int64_t, int64_t, base::OnceClosure) override {}
  void OnTransferSizeUpdated(int32_t) override {}
  void OnComplete(const network::URLLoaderCompletionStatus& status) override {
    error_code = status.error_code;
    // Whatever is left must already be in the pipe, its end written.
    body_ended_at_completion = !body_.is_valid() || Drain();
    if (body_ended_at_completion) {
      watcher_.Cancel();
      body_.reset();
      MaybeDone();
    }
  }

  base::OnceClosure on_done;

  // Stops reading after `bytes`, closing the pipe.
  void CloseBodyAfter(size_t bytes) { close_after_ = bytes; }

  int responses = 0;
  std::optional<int> error_code;
  std::string body;
  bool body_ended_at_completion = false;
  const void* received_body = nullptr;

 private:
  void OnReadable(MojoResult) {
    if (!Drain()) {
      if (body_.is_valid()) {
        watcher_.ArmOrNotify();
      }
      return;
    }
    watcher_.Cancel();
    body_.reset();
    MaybeDone();
  }
  void MaybeDone() {
    if (error_code && !body_.is_valid() && on_done) {
      std::move(on_done).Run();
    }
  }
  // True once the body has ended.
  bool Drain() {
    while (body_.is_valid()) {
      char buffer[4096];
      size_t read = 0;
      const MojoResult result =
          body_->ReadData(base::as_writable_byte_span(buffer), read);
      if (result == MOJO_RESULT_OK) {
        body.append(buffer, read);
        if (close_after_ && body.size() >= *close_after_) {
          watcher_.Cancel();
          body_.reset();
        }
        continue;
      }
      return result == MOJO_RESULT_FAILED_PRECONDITION;
    }
    return false;
  }

  mojo::ScopedDataPipeConsumerHandle body_;
  mojo::SimpleWatcher watcher_{FROM_HERE,
                               mojo::SimpleWatcher::ArmingPolicy::MANUAL};
  std::optional<size_t> close_after_;
};

// One load: the network, the page's client and the loader between them.
struct Rig {
  // Starts the load of a page through a body sniffer holding `handlers`.
  void Load(std::vector<std::unique_ptr<BodyHandler>> handlers);

  ~Rig() {
    // The sniffing loader goes when its connection does; let it.
    loader.reset();
    base::RunLoop().RunUntilIdle();
  }
  FakeNetwork network;
  mojo::Remote<network::mojom::URLLoaderFactory> factory;
  ReadingClient client;
  std::unique_ptr<blink::ThrottlingURLLoader> loader;
};

}  // namespace body_sniffer::test

#endif  // COMPONENTS_BODY_SNIFFER_TEST_SNIFFER_TEST_RIG_H_
