#include "components/body_sniffer/body_sniffer_url_loader.h"

#include <gtest/gtest.h>
#include <stdint.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/memory/weak_ptr.h"
#include "base/memory/scoped_refptr.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/task_environment.h"
#include "components/body_sniffer/body_sniffer_throttle.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "mojo/public/cpp/system/data_pipe.h"
#include "mojo/public/cpp/system/simple_watcher.h"
#include "net/base/net_errors.h"
#include "net/http/http_response_headers.h"
#include "net/http/http_util.h"
#include "services/network/public/mojom/url_loader_factory.mojom.h"
#include "third_party/blink/public/common/loader/throttling_url_loader.h"

namespace body_sniffer {
namespace {

using Action = BodyHandler::Action;

// A handler whose answers the test scripts; it records what it was shown.
class ScriptedHandler : public BodyHandler {
 public:
  struct Log {
    bool saw_response = false;
    std::vector<std::pair<size_t, bool>> updates;  // body size, is complete
    bool destroyed = false;
  };
  using OnBody = std::function<Action(std::string_view body, bool complete)>;

  ScriptedHandler(Log* log, OnBody on_body, bool keep_at_response = true)
      : log_(log),
        on_body_(std::move(on_body)),
        keep_at_response_(keep_at_response) {}
  ~ScriptedHandler() override { log_->destroyed = true; }

  bool OnRequest(network::ResourceRequest* request) override { return true; }
  bool OnResponse(const GURL&,
                  network::mojom::URLResponseHead*,
                  bool* defer) override {
    log_->saw_response = true;
    *defer = true;
    return keep_at_response_;
  }
  Action OnBodyUpdated(std::string_view body, bool is_complete) override {
    log_->updates.emplace_back(body.size(), is_complete);
    return on_body_(body, is_complete);
  }

 private:
  Log* const log_;
  OnBody on_body_;
  const bool keep_at_response_;
};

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
    ASSERT_EQ(mojo::CreateDataPipe(0, producer, consumer), MOJO_RESULT_OK);
    size_t written = 0;
    if (!body.empty()) {
      ASSERT_EQ(producer->WriteData(base::as_byte_span(body), written),
                MOJO_RESULT_OK);
      ASSERT_EQ(written, body.size());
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
    ASSERT_EQ(mojo::CreateDataPipe(capacity, producer, consumer),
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
// the load completed.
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
  }

  // Stops reading after `bytes`, closing the pipe.
  void CloseBodyAfter(size_t bytes) { close_after_ = bytes; }

  int responses = 0;
  std::optional<int> error_code;
  std::string body;
  bool body_ended_at_completion = false;
  const void* received_body = nullptr;

 private:
  void OnReadable(MojoResult) {
    if (!Drain() && body_.is_valid()) {
      watcher_.ArmOrNotify();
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

constexpr char kHtml[] = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n";

std::string Body(size_t size) {
  std::string body(size, '\0');
  for (size_t i = 0; i < size; ++i) {
    body[i] = static_cast<char>('a' + (i * 7919) % 26);
  }
  return body;
}

// One load: the network, the page's client and the loader between them.
struct Rig {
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

class BodySnifferTest : public testing::Test {
 protected:
  void Load(std::vector<std::unique_ptr<BodyHandler>> handlers) {
    auto sniffer = std::make_unique<BodySnifferThrottle>(
        base::SequencedTaskRunner::GetCurrentDefault());
    for (auto& handler : handlers) {
      sniffer->AddHandler(std::move(handler));
    }
    std::vector<std::unique_ptr<blink::URLLoaderThrottle>> throttles;
    throttles.push_back(std::move(sniffer));
    rig_->factory.Bind(
        rig_->network.factory_receiver().BindNewPipeAndPassRemote());
    network::ResourceRequest request;
    request.url = GURL("https://pub.example/page");
    rig_->loader = blink::ThrottlingURLLoader::CreateLoaderAndStart(
        rig_->factory.get(), std::move(throttles), 1,
        network::mojom::kURLLoadOptionNone, &request, &rig_->client,
        base::SequencedTaskRunner::GetCurrentDefault());
    base::RunLoop().RunUntilIdle();
  }
  std::vector<std::unique_ptr<BodyHandler>> One(ScriptedHandler::Log* log,
                                                ScriptedHandler::OnBody on_body,
                                                bool keep = true) {
    std::vector<std::unique_ptr<BodyHandler>> handlers;
    handlers.push_back(
        std::make_unique<ScriptedHandler>(log, std::move(on_body), keep));
    return handlers;
  }
  FakeNetwork& network() { return rig_->network; }
  ReadingClient& client() { return rig_->client; }

  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<Rig> rig_ = std::make_unique<Rig>();
};

Action CompleteAt(std::string_view body, bool complete, size_t enough) {
  return complete || body.size() >= enough ? Action::kComplete
                                           : Action::kContinue;
}

TEST_F(BodySnifferTest, ClientGetsExactlyTheNetworkBytesWhateverTheChunking) {
  struct Case {
    size_t body_size;
    size_t capacity;
    size_t max_chunk;
    size_t enough;  // what the handler wants to see
  } const kCases[] = {
      {1, 1, 1, 1},
      {1000, 1, 7, 100},
      {70000, 4096, 65536, 1},
      {200000, 65536, 30000, 196608},
      {300000, 1000, 5000, 1u << 30},  // continues to the end
      {1 << 20, 65536, 65536, 65536},
      {1 << 20, 64 * 1024, 1 << 20, 1u << 30},
      {5000, 64, 1, 2500},
  };
  std::mt19937 random(1234);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "body " << c.body_size << ", capacity "
                                    << c.capacity << ", chunk " << c.max_chunk
                                    << ", enough " << c.enough);
    rig_ = std::make_unique<Rig>();

    const std::string body = Body(c.body_size);
    std::vector<std::string> chunks;
    for (size_t at = 0; at < body.size();) {
      const size_t size = std::min<size_t>(
          body.size() - at,
          std::uniform_int_distribution<size_t>(1, c.max_chunk)(random));
      chunks.push_back(body.substr(at, size));
      at += size;
    }
    ScriptedHandler::Log log;
    Load(One(&log, [&](std::string_view seen, bool complete) {
      EXPECT_EQ(seen, std::string_view(body).substr(0, seen.size()));
      return CompleteAt(seen, complete, c.enough);
    }));
    network().RespondInChunks(kHtml, std::move(chunks), c.capacity);
    base::RunLoop().RunUntilIdle();

    EXPECT_EQ(client().error_code, net::OK);
    EXPECT_EQ(client().responses, 1);
    EXPECT_EQ(client().body.size(), body.size());
    EXPECT_TRUE(client().body == body);
    EXPECT_TRUE(client().body_ended_at_completion);
    ASSERT_FALSE(log.updates.empty());
    // Chunks of at most 65,536 bytes, and no read once the handler has
    // seen enough.
    size_t shown = 0;
    for (const auto& [size, complete] : log.updates) {
      EXPECT_LE(size - shown, kReadBufferSize);
      EXPECT_LT(shown, c.enough);
      shown = size;
    }
    EXPECT_TRUE(log.destroyed);
  }
}

TEST_F(BodySnifferTest, AttachmentPassesUntouchedAndNoHandlerSeesIt) {
  ScriptedHandler::Log log;
  Load(One(&log, [](std::string_view, bool) { return Action::kCancel; }));
  network().RespondAtOnce(
      "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
      "Content-Disposition: attachment; filename=\"a.html\"\r\n",
      "<html amp>");
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(log.saw_response);
  EXPECT_TRUE(log.destroyed);
  EXPECT_EQ(client().received_body, network().sent_body());
  EXPECT_EQ(client().body, "<html amp>");
  EXPECT_EQ(client().error_code, net::OK);
}

TEST_F(BodySnifferTest, HandlersDroppingOutAtTheResponseInsertNoLoader) {
  ScriptedHandler::Log log;
  Load(One(
      &log, [](std::string_view, bool) { return Action::kCancel; },
      /*keep=*/false));
  network().RespondAtOnce(kHtml, "page");
  base::RunLoop().RunUntilIdle();
  EXPECT_TRUE(log.saw_response);
  EXPECT_TRUE(log.updates.empty());
  EXPECT_EQ(client().received_body, network().sent_body());
  EXPECT_EQ(client().body, "page");
}

TEST_F(BodySnifferTest, ShortBodyIsShownOnceComplete) {
  ScriptedHandler::Log log;
  Load(One(&log, [](std::string_view, bool) { return Action::kContinue; }));
  network().RespondAtOnce(kHtml, "short page");
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(log.updates, (std::vector<std::pair<size_t, bool>>{{10, true}}));
  EXPECT_NE(client().received_body, network().sent_body());
  EXPECT_EQ(client().body, "short page");
  EXPECT_TRUE(client().body_ended_at_completion);
}

TEST_F(BodySnifferTest, BodyEndingWhileAHandlerWantsMoreIsDeliveredWhole) {
  const std::string body = Body(150000);
  ScriptedHandler::Log log;
  Load(One(&log, [](std::string_view, bool) { return Action::kContinue; }));
  network().RespondInChunks(kHtml, {body.substr(0, 70000), body.substr(70000)},
                           65536);
  base::RunLoop().RunUntilIdle();
  ASSERT_FALSE(log.updates.empty());
  EXPECT_EQ(log.updates.back(), std::make_pair(body.size(), true));
  EXPECT_TRUE(client().body == body);
  EXPECT_EQ(client().error_code, net::OK);
}

TEST_F(BodySnifferTest, HandlerCancelEndsTheLoadAbortedWithNoBody) {
  ScriptedHandler::Log log;
  Load(One(&log, [](std::string_view, bool) { return Action::kCancel; }));
  network().RespondInChunks(kHtml, {Body(100000)}, 4096);
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(client().error_code, net::ERR_ABORTED);
  EXPECT_EQ(client().responses, 0);
  EXPECT_TRUE(client().body.empty());
  EXPECT_EQ(log.updates.size(), 1u);
}

TEST_F(BodySnifferTest, ResponseWithoutBodyIsACompleteEmptyOne) {
  ScriptedHandler::Log log;
  Load(One(&log, [](std::string_view, bool) { return Action::kContinue; }));
  network().RespondWithoutBody(kHtml);
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(log.updates, (std::vector<std::pair<size_t, bool>>{{0, true}}));
  EXPECT_EQ(client().responses, 1);
  EXPECT_EQ(client().error_code, net::OK);
  EXPECT_TRUE(client().body.empty());
  EXPECT_TRUE(client().body_ended_at_completion);
}

TEST_F(BodySnifferTest, ClientClosingItsBodyAbortsTheSniffer) {
  ScriptedHandler::Log log;
  Load(One(&log, [](std::string_view, bool) { return Action::kComplete; }));
  client().CloseBodyAfter(10);
  network().RespondInChunks(kHtml, {Body(300000)}, 1024);
  base::RunLoop().RunUntilIdle();
  EXPECT_GE(client().body.size(), 10u);
  EXPECT_LT(client().body.size(), 300000u);
  EXPECT_TRUE(log.destroyed);
}

TEST_F(BodySnifferTest, LoadGoingMidSniffTakesTheSnifferWithIt) {
  ScriptedHandler::Log log;
  Load(One(&log, [](std::string_view, bool) { return Action::kContinue; }));
  network().StopBeforeChunk(1);
  network().RespondInChunks(kHtml, {Body(1000), Body(1000)}, 100);
  base::RunLoop().RunUntilIdle();
  rig_->loader.reset();
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(log.updates.empty());
  EXPECT_TRUE(log.destroyed);
  EXPECT_EQ(client().responses, 0);
}

TEST(BodySnifferThrottleTest, RequestHookDropsHandlersThatDecline) {
  struct Handler : BodyHandler {
    Handler(bool keep, int* count) : keep(keep), count(count) {}
    ~Handler() override { --*count; }
    bool OnRequest(network::ResourceRequest* request) override {
      request->headers.SetHeader("X-Seen", "1");
      return keep;
    }
    bool OnResponse(const GURL&, network::mojom::URLResponseHead*,
                    bool*) override {
      return true;
    }
    Action OnBodyUpdated(std::string_view, bool) override {
      return Action::kComplete;
    }
    bool keep;
    int* count;
  };
  base::test::TaskEnvironment task_environment;
  int alive = 3;
  BodySnifferThrottle throttle(base::SequencedTaskRunner::GetCurrentDefault());
  throttle.AddHandler(std::make_unique<Handler>(true, &alive));
  throttle.AddHandler(std::make_unique<Handler>(false, &alive));
  throttle.AddHandler(std::make_unique<Handler>(true, &alive));
  network::ResourceRequest request;
  bool defer = false;
  throttle.WillStartRequest(&request, &defer);
  EXPECT_EQ(throttle.handler_count(), 2u);
  EXPECT_EQ(alive, 2);
  EXPECT_FALSE(defer);
  EXPECT_TRUE(request.headers.HasHeader("X-Seen"));
}

}  // namespace
}  // namespace body_sniffer
