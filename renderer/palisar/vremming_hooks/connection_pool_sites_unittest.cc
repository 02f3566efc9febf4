/*
 * Opens real channel and event source objects in test pages and checks when the per-site budgets,
 * 30 sockets and 250 event sources, turn one away. A test fills a pool, tries one more, and then
 * frees slots or switches to another site to see who shares the budget. A refused socket learns of
 * it only once the run loop has run, whereas a refused event source is already closed when its
 * constructor returns. The registry behind the pools is shared, so tests release what they opened
 * before reusing a site.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "base/task/single_thread_task_runner.h"
#include "base/test/scoped_feature_list.h"
#include "renderer/palisar/vremming/connection_pool.h"
#include "renderer/palisar/vremming/vremming_features.h"
#include "renderer/palisar/vremming_hooks/test/site_hooks_test_base.h"
#include "renderer/palisar/vremming_sites/pelva_worker_rules_client.h"
#include "renderer/palisar/vremming_sites/test/vremming_test_page.h"
#include "third_party/blink/renderer/core/workers/worker_global_scope.h"
#include "third_party/blink/renderer/modules/eventsource/event_source.h"
#include "third_party/blink/renderer/modules/websockets/websocket_channel_impl.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva_palisar {
namespace {

using L = VremmingLevel;
using T = ContentSettingsType;

// A page's WebSocket object: what it heard of its channel.
class RecordingSocket : public blink::WebSocketChannelClient {
 public:
  explicit RecordingSocket(blink::ExecutionContext& context)
      : channel_(&context,
                 this,
                 base::SingleThreadTaskRunner::GetCurrentDefault()) {}

  // Returns whether the attempt started, which is true even for a socket the pool refuses;
  // connecting() has the real outcome once the loop has run.
  bool Connect() { return channel_.Connect(GURL("wss://chat.a.com/")); }
  void Disconnect() { channel_.Disconnect(); }
  bool connecting() const { return channel_.connecting(); }
  const std::vector<std::string>& events() const { return events_; }

  void DidError() override { events_.push_back("error"); }
  // Puts all three arguments into one string, so a single comparison covers the order of events
  // and their contents.
  void DidClose(bool was_clean,
                uint16_t code,
                const std::string& reason) override {
    events_.push_back("close " + std::to_string(code) + " clean " +
                      std::to_string(was_clean) + " '" + reason + "'");
  }

 private:
  // Declared before `channel_`, so the list is built first and destroyed last, and exists for as
  // long as the channel does.
  std::vector<std::string> events_;
  blink::WebSocketChannelImpl channel_;
};

class ConnectionPoolSitesTest : public SiteHooksTestBase {
 protected:
  // Opens `count` sockets in `context`, each connecting.
  void OpenSockets(blink::ExecutionContext& context, size_t count) {
    // An ASSERT that fails here leaves only this helper; the calling test goes on.
    for (size_t i = 0; i < count; ++i) {
      sockets_.push_back(std::make_unique<RecordingSocket>(context));
      ASSERT_TRUE(sockets_.back()->Connect());
      ASSERT_TRUE(sockets_.back()->connecting()) << i;
    }
  }

  // Whether one more socket of `context` connects; it stays open.
  bool OneMoreConnects(blink::ExecutionContext& context) {
    // The socket is kept even when refused. An admitted one goes on holding its slot, so two calls
    // in a row can give different answers.
    sockets_.push_back(std::make_unique<RecordingSocket>(context));
    EXPECT_TRUE(sockets_.back()->Connect());
    // A refusal arrives through a posted task; without this the socket would be judged too early.
    base::RunLoop().RunUntilIdle();
    return sockets_.back()->connecting();
  }

  // Clearing this destroys the sockets, which the tests use to empty a pool between cases.
  std::vector<std::unique_ptr<RecordingSocket>> sockets_;
};

TEST_F(ConnectionPoolSitesTest, ThirtyFirstSocketFailsWith1006) {
  VremmingTestPage page({.url = "https://a.com/"});
  OpenSockets(page.window(), 30);
  // Kept out of `sockets_`, so the loop below can expect every socket in there to be still
  // connecting.
  auto refused = std::make_unique<RecordingSocket>(page.window());
  EXPECT_TRUE(refused->Connect());  // reported as started
  // The page must not hear of the failure from inside Connect().
  EXPECT_TRUE(refused->events().empty());
  base::RunLoop().RunUntilIdle();
  EXPECT_FALSE(refused->connecting());
  // 1006 is the WebSocket code for an abnormal closure, one without a close frame, hence not clean
  // and with an empty reason.
  EXPECT_EQ(refused->events(),
            (std::vector<std::string>{"error", "close 1006 clean 0 ''"}));
  for (const auto& open : sockets_) {
    EXPECT_TRUE(open->connecting());
    EXPECT_TRUE(open->events().empty());
  }
  // A closing frees a slot.
  sockets_.front()->Disconnect();
  // Exactly one slot came free: the first attempt takes it and the second finds the pool full
  // again.
  EXPECT_TRUE(OneMoreConnects(page.window()));
  EXPECT_FALSE(OneMoreConnects(page.window()));
}

TEST_F(ConnectionPoolSitesTest, BudgetsFollowTheTopSite) {
  // The third case differs only in the port, which doesn't separate budgets; the fourth differs in
  // the address, which does.
  static const struct {
    const char* name;
    const char* first;
    const char* second;
    bool shared;
  } kCases[] = {
      {"subdomains share", "https://a.com/", "https://sub.a.com/", true},
      {"other sites do not", "https://a.com/", "https://b.com/", false},
      {"an IP host by its host", "http://127.0.0.1/", "http://127.0.0.1:81/",
       true},
      {"two IP hosts", "http://127.0.0.1/", "http://127.0.0.2/", false},
  };
  for (const auto& c : kCases) {
    VremmingTestPage first({.url = c.first});
    VremmingTestPage second({.url = c.second});
    OpenSockets(first.window(), 30);
    // The first page has used all 30 slots, so the second connects only if it draws on another
    // budget.
    EXPECT_EQ(OneMoreConnects(second.window()), !c.shared) << c.name;
    // Gives the slots back before the next case, as several cases start from the same first page.
    sockets_.clear();
  }
}

TEST_F(ConnectionPoolSitesTest, FrameCountsForItsTopPage) {
  VremmingTestPage a({.url = "https://a.com/"});
  blink::LocalDOMWindow& frame = a.AddFrame("https://b.com/");
  OpenSockets(frame, 30);
  // The sockets were opened by a b.com frame, yet a.com's budget is the one used up.
  EXPECT_FALSE(OneMoreConnects(a.window()));
  VremmingTestPage b({.url = "https://b.com/"});
  // As a top page, b.com has a budget of its own that the frame left untouched.
  EXPECT_TRUE(OneMoreConnects(b.window()));
}

TEST_F(ConnectionPoolSitesTest, WorkersCountForTheirSite) {
  VremmingTestPage page({.url = "https://a.com/"});
  const url::Origin origin = url::Origin::Create(GURL("https://sub.a.com/"));
  blink::WorkerGlobalScope worker(
      GURL("https://sub.a.com/w.js"), origin,
      std::make_unique<PelvaWorkerRulesClient>(origin, std::nullopt));
  // 15 + 15 fills the pool of 30 only if the worker at sub.a.com and the page at a.com are counted
  // together, which is why both are refused next.
  OpenSockets(worker, 15);
  OpenSockets(page.window(), 15);
  EXPECT_FALSE(OneMoreConnects(worker));
  EXPECT_FALSE(OneMoreConnects(page.window()));
  // Destroys the sockets while the worker and the page, both locals of this test, still exist.
  sockets_.clear();
}

TEST_F(ConnectionPoolSitesTest, UncountedWhereNoLimitApplies) {
  static const struct {
    const char* name;
    bool feature;
    std::vector<T> excepted;
  } kCases[] = {
      {"pool level off", true, {T::PELVA_WEBCOMPAT_WEB_SOCKETS_POOL}},
      {"feature off", false, {}},
  };
  for (const auto& c : kCases) {
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kRestrictWebSocketsPool, c.feature);
    VremmingTestPage page({.url = "https://a.com/", .excepted = c.excepted});
    // Forty is well past the limit of 30, so a pool still being enforced would show.
    OpenSockets(page.window(), 40);
    EXPECT_TRUE(OneMoreConnects(page.window())) << c.name;
    // The key is a digit for the kind of pool followed by the site: 0 for sockets, 1 for event
    // sources. A count of 0 shows that the sockets took no slots at all, rather than slots in a
    // pool without a limit.
    EXPECT_EQ(GetConnectionPoolRegistry().CountForTesting(u"0a.com"), 0)
        << c.name;
    sockets_.clear();
  }
}

TEST_F(ConnectionPoolSitesTest, EventSourcePool) {
  VremmingTestPage page({.url = "https://a.com/"});
  std::vector<std::unique_ptr<blink::EventSource>> sources;
  for (int i = 0; i < 250; ++i) {
    sources.push_back(std::make_unique<blink::EventSource>(
        &page.window(), GURL("https://a.com/feed")));
    // Having a loader is the sign that the source was admitted.
    ASSERT_TRUE(sources.back()->has_loader()) << i;
  }
  // No run loop is needed here: the closed state and the error event are there as soon as the
  // object is built.
  blink::EventSource refused(&page.window(), GURL("https://a.com/feed"));
  EXPECT_EQ(refused.readyState(), blink::EventSource::kClosed);
  EXPECT_FALSE(refused.has_loader());
  EXPECT_EQ(refused.dispatched_events(), std::vector<std::string>{"error"});

  // A source waiting to reconnect keeps its slot and reconnects into the
  // full pool it is part of.
  blink::EventSource& waiting = *sources.back();
  waiting.DidReceiveResponse();
  waiting.DidFail(/*reconnect=*/true);
  EXPECT_TRUE(waiting.holds_pool_slot());
  // The pool is full at this point, so a reconnect that asked for a new slot would be refused.
  waiting.Reconnect();
  EXPECT_TRUE(waiting.has_loader());
  EXPECT_EQ(waiting.readyState(), blink::EventSource::kConnecting);

  // A final failure, a failed redirect check and close() give slots back.
  sources[0]->DidFail(/*reconnect=*/false);
  sources[1]->DidFailRedirectCheck();
  sources[2]->close();
  // All three ways of ending must give up the slot and leave the source closed.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(sources[i]->holds_pool_slot()) << i;
    EXPECT_EQ(sources[i]->readyState(), blink::EventSource::kClosed) << i;
  }
  // 250 admitted less the three ended. The refused source was never counted, and the reconnected
  // one counts once.
  EXPECT_EQ(GetConnectionPoolRegistry().CountForTesting(u"1a.com"), 247);
  blink::EventSource admitted(&page.window(), GURL("https://a.com/feed"));
  EXPECT_TRUE(admitted.has_loader());
}

TEST_F(ConnectionPoolSitesTest, EventSourcesUncountedAtLevelOff) {
  VremmingTestPage page({.url = "https://a.com/",
                         .excepted = {T::PELVA_WEBCOMPAT_EVENT_SOURCE_POOL}});
  std::vector<std::unique_ptr<blink::EventSource>> sources;
  // Ten more than the limit of 250.
  for (int i = 0; i < 260; ++i) {
    sources.push_back(std::make_unique<blink::EventSource>(
        &page.window(), GURL("https://a.com/feed")));
    ASSERT_TRUE(sources.back()->has_loader()) << i;
  }
  // As with sockets, an exempt page leaves no trace in the registry.
  EXPECT_EQ(GetConnectionPoolRegistry().CountForTesting(u"1a.com"), 0);
}

}  // namespace
}  // namespace pelva_palisar
