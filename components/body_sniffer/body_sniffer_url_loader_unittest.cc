/*
 * Runs whole page loads between a fake network and a reading client, then checks both ends: which
 * prefixes the handler was shown, and which response, bytes and error code reached the client. A
 * scripted handler supplies the answers and notes what it saw in a log that the test body owns.
 * The order matters: Load() starts the request, a Respond call on the network answers it, and
 * RunUntilIdle() carries the pipes and watchers through before the results are read. The last test
 * needs no load and calls the throttle's request hook directly.
 */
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

#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "components/body_sniffer/body_sniffer_throttle.h"
#include "components/body_sniffer/test/sniffer_test_rig.h"
#include "net/base/net_errors.h"

namespace body_sniffer {
namespace {

using test::FakeNetwork;
using test::ReadingClient;
using test::Rig;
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

  // `log` must outlive the handler, whose destructor still writes to it.
  ScriptedHandler(Log* log, OnBody on_body, bool keep_at_response = true)
      : log_(log),
        on_body_(std::move(on_body)),
        keep_at_response_(keep_at_response) {}
  ~ScriptedHandler() override { log_->destroyed = true; }

  bool OnRequest(network::ResourceRequest* request) override { return true; }
  bool OnResponse(const GURL&,
                  network::mojom::URLResponseHead*,
                  bool* defer) override {
    // Set even when the handler then drops out, so the keep=false test also covers a deferral
    // asked for by a handler that did not stay.
    log_->saw_response = true;
    *defer = true;
    return keep_at_response_;
  }
  Action OnBodyUpdated(std::string_view body, bool is_complete) override {
    // The size is that of the whole prefix so far, so the difference between two neighbouring
    // entries is what was read in between.
    log_->updates.emplace_back(body.size(), is_complete);
    return on_body_(body, is_complete);
  }

 private:
  Log* const log_;
  OnBody on_body_;
  const bool keep_at_response_;
};

constexpr char kHtml[] = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n";

std::string Body(size_t size) {
  std::string body(size, '\0');
  for (size_t i = 0; i < size; ++i) {
    // 7919 leaves 15 modulo 26, so the letters run a, p, e, t and pass through all 26 before
    // repeating. Bytes lost, doubled or swapped therefore show up unless the shift is a multiple
    // of 26.
    body[i] = static_cast<char>('a' + (i * 7919) % 26);
  }
  return body;
}

class BodySnifferTest : public testing::Test {
 protected:
  void Load(std::vector<std::unique_ptr<BodyHandler>> handlers) {
    rig_->Load(std::move(handlers));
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

  // Declared before the rig, so it is there when the rig's watchers and receivers are built and
  // still there when ~Rig() runs the loop.
  base::test::TaskEnvironment task_environment_;
  std::unique_ptr<Rig> rig_ = std::make_unique<Rig>();
};

// The end of the body counts as enough whatever its size; otherwise a handler with a threshold
// beyond the body would never answer kComplete.
Action CompleteAt(std::string_view body, bool complete, size_t enough) {
  return complete || body.size() >= enough ? Action::kComplete
                                           : Action::kContinue;
}

TEST_F(BodySnifferTest, ClientGetsExactlyTheNetworkBytesWhateverTheChunking) {
  // `enough` sets where sniffing gives way to plain streaming: 1 stops at the first update that
  // holds data, while 1u << 30 is larger than every body here, so only the end of the body
  // completes the handler.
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
  // The fixed seed cuts the same chunks on every run, so a failing case can be repeated.
  std::mt19937 random(1234);
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "body " << c.body_size << ", capacity "
                                    << c.capacity << ", chunk " << c.max_chunk
                                    << ", enough " << c.enough);
    // The fake network answers one load and the client appends to what it already has, so each
    // case needs a new rig.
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
      // substr() stops at the end of the body, so a prefix with extra bytes fails as well as one
      // with wrong bytes.
      EXPECT_EQ(seen, std::string_view(body).substr(0, seen.size()));
      return CompleteAt(seen, complete, c.enough);
    }));
    network().RespondInChunks(kHtml, std::move(chunks), c.capacity);
    base::RunLoop().RunUntilIdle();

    EXPECT_EQ(client().error_code, net::OK);
    EXPECT_EQ(client().responses, 1);
    EXPECT_EQ(client().body.size(), body.size());
    // Compared as a bool, so that a failure does not print two bodies of up to a mebibyte.
    EXPECT_TRUE(client().body == body);
    EXPECT_TRUE(client().body_ended_at_completion);
    ASSERT_FALSE(log.updates.empty());
    // Chunks of at most 65,536 bytes, and no read once the handler has
    // seen enough.
    size_t shown = 0;
    // `shown` is what the handler had seen before this update. With `enough` at 196608, updates at
    // 65536, 131072 and 196608 pass, but a further one at 200000 would start from 196608 and fail
    // the second check. A shrinking prefix would wrap the unsigned difference and fail the first.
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
  // Answering kCancel makes the load fail if the body is shown to the handler after all.
  Load(One(&log, [](std::string_view, bool) { return Action::kCancel; }));
  network().RespondAtOnce(
      "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
      "Content-Disposition: attachment; filename=\"a.html\"\r\n",
      "<html amp>");
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(log.saw_response);
  EXPECT_TRUE(log.destroyed);
  // The client holds the very pipe end the network handed out, so no second pipe was put in
  // between.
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
  // The network closed its pipe before sending the head, so data and end arrive as one update of
  // 10 bytes, not as an unfinished one and then a final one. The final update releases the
  // response even though the handler answers kContinue.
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
  // Only the last update is fixed; how many come before it depends on how the 65,536-byte pipe
  // fills and drains.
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
  // The head is held back until sniffing ends, so a cancelled load gives the client an error and
  // no response at all.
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
  // The client reads up to 4096 bytes at a time and closes once it has 10 or more, so it ends with
  // at most 9 + 4096 = 4105 bytes, far short of the 300000 sent.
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
  // Must come before RespondInChunks(), which starts writing at once. The stalled network leaves
  // its pipe open, so the sniffer sees neither more data nor an end and stays in the middle of
  // sniffing.
  network().StopBeforeChunk(1);
  network().RespondInChunks(kHtml, {Body(1000), Body(1000)}, 100);
  base::RunLoop().RunUntilIdle();
  rig_->loader.reset();
  // The sniffer learns of the dropped connection through a task, so it and its handler go only in
  // this second run.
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
  // Starts at the number of handlers added, and each destructor takes one off. It is declared
  // before the throttle because the handlers that stay count down when the throttle goes.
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
  // Every handler sets this same header, so it proves that the hook reached the request, not which
  // handler did.
  EXPECT_TRUE(request.headers.HasHeader("X-Seen"));
}

}  // namespace
}  // namespace body_sniffer
