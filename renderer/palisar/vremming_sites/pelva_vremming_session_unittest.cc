/*
 * Exercises sessions from the context down to the levels they report, first for windows and then
 * for workers. Window tests mostly rely on VremmingTestPage to set up the page and its rules; the
 * ones that build a bare frame check what happens when rules or the frame itself are missing.
 * Worker tests replace the browser with a fake mojo host on a second thread and compare the byte
 * it sends with the level the worker sees. Since the session factory is global to the process,
 * tests that install it themselves clear it again.
 */
#include "renderer/palisar/vremming_sites/pelva_vremming_session.h"

#include <stdint.h>

#include <atomic>
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "base/threading/thread.h"
#include "base/values.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "content/public/renderer/render_frame.h"
#include "mojo/public/cpp/bindings/pending_remote.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "renderer/palisar/pelva_content_settings_agent_impl.h"
#include "renderer/palisar/vremming_sites/pelva_worker_rules_client.h"
#include "renderer/palisar/vremming_sites/test/vremming_test_page.h"
#include "third_party/blink/public/mojom/worker/worker_content_settings_proxy.mojom.h"
#include "third_party/blink/renderer/core/frame/local_dom_window.h"
#include "third_party/blink/renderer/core/workers/shared_worker_content_settings_proxy.h"
#include "third_party/blink/renderer/core/workers/worker_global_scope.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace pelva_palisar {
namespace {

using T = ContentSettingsType;
using blink::WebVremmingLevel;

class VremmingSessionTest : public testing::Test {
 protected:
  base::test::TaskEnvironment task_environment_;
};

TEST_F(VremmingSessionTest, TopPagesWithoutRegistrableDomainAreDisabled) {
  // An IP address, a data URL and a bare public suffix such as "com" have no registrable domain to
  // key on, so protection is disabled there.
  static constexpr struct {
    const char* url;
    bool enabled;
  } kCases[] = {
      {"https://a.com/", true},       {"https://sub.a.com/x", true},
      {"http://127.0.0.1/", false},   {"http://[::1]/", false},
      {"data:text/html,page", false}, {"https://com/", false},
  };
  for (const auto& c : kCases) {
    VremmingTestPage page({.url = c.url, .level = VremmingLevel::kMaximum});
    EXPECT_EQ(page.cache().enabled(), c.enabled) << c.url;
    // The page is at maximum, where an enabled cache refuses the feature. Getting it allowed
    // therefore shows that a disabled cache overrides the level.
    EXPECT_EQ(blink::AllowWebFeature(&page.window(), T::PELVA_WEBCOMPAT_CANVAS),
              !c.enabled)
        << c.url;
  }
}

TEST_F(VremmingSessionTest, KeyFollowsTopSiteAndToken) {
  VremmingTestPage a({.url = "https://a.com/", .token = 1});
  const uint64_t seed = a.cache().seed_word();
  // A frame of another site, a reload and a subdomain share the top's key.
  EXPECT_EQ(VremmingTestPage::CacheOf(a.AddFrame("https://b.com/")).seed_word(),
            seed);
  EXPECT_EQ(VremmingTestPage::CacheOf(a.Reload()).seed_word(), seed);
  VremmingTestPage sub({.url = "https://sub.a.com/", .token = 1});
  // The key uses the registrable domain, so sub.a.com and a.com give the same seed.
  EXPECT_EQ(sub.cache().seed_word(), seed);
  // The two unequal cases vary one input each: another site with token 1, then the same site with
  // token 2.
  VremmingTestPage b({.url = "https://b.com/", .token = 1});
  EXPECT_NE(b.cache().seed_word(), seed);
  VremmingTestPage other_token({.url = "https://a.com/", .token = 2});
  EXPECT_NE(other_token.cache().seed_word(), seed);
}

TEST_F(VremmingSessionTest, LevelsComeFromTheFramesAgent) {
  // The third row separates the types: excepting canvas turns only canvas off, while audio stays
  // at maximum.
  static constexpr struct {
    VremmingLevel level;
    bool canvas_excepted;
    WebVremmingLevel canvas;
    WebVremmingLevel audio;
  } kCases[] = {
      {VremmingLevel::kBalanced, false, WebVremmingLevel::kBalanced,
       WebVremmingLevel::kBalanced},
      {VremmingLevel::kMaximum, false, WebVremmingLevel::kMaximum,
       WebVremmingLevel::kMaximum},
      {VremmingLevel::kMaximum, true, WebVremmingLevel::kOff,
       WebVremmingLevel::kMaximum},
      {VremmingLevel::kOff, false, WebVremmingLevel::kOff,
       WebVremmingLevel::kOff},
  };
  for (const auto& c : kCases) {
    VremmingTestPage::Options options{.level = c.level};
    if (c.canvas_excepted) {
      options.excepted = {T::PELVA_WEBCOMPAT_CANVAS};
    }
    VremmingTestPage page(options);
    const int which = static_cast<int>(&c - kCases);
    // The last argument is the fallback level. The rows that expect off or maximum show that it
    // isn't used when the context has a session.
    EXPECT_EQ(blink::GetVremmingLevel(&page.window(), T::PELVA_WEBCOMPAT_CANVAS,
                                      WebVremmingLevel::kBalanced),
              c.canvas)
        << which;
    EXPECT_EQ(blink::GetVremmingLevel(&page.window(), T::PELVA_WEBCOMPAT_AUDIO,
                                      WebVremmingLevel::kBalanced),
              c.audio)
        << which;
    // A subframe whose rules have not arrived asks its parent's agent.
    content::RenderFrame child(&page.main_frame());
    new PelvaContentSettingsAgentImpl(
        &child, std::make_unique<
                    content_settings::ContentSettingsAgentImpl::Delegate>());
    blink::LocalDOMWindow child_window(child.GetWebFrame());
    // Passing true is what sends the search past the child to its parent. With false it would stop
    // at the child's own frame and return whatever client that has.
    EXPECT_EQ(FindContentSettingsClient(&child_window, true),
              page.main_frame().GetWebFrame()->GetContentSettingsClient());
    EXPECT_EQ(blink::GetVremmingLevel(&child_window, T::PELVA_WEBCOMPAT_CANVAS,
                                      WebVremmingLevel::kBalanced),
              c.canvas)
        << which;
  }
}

TEST_F(VremmingSessionTest, NullContextGetsTheFallback) {
  // The page is at maximum so that the balanced answer below can only be the caller's fallback.
  VremmingTestPage page({.level = VremmingLevel::kMaximum});
  EXPECT_EQ(blink::GetVremmingLevel(nullptr, T::PELVA_WEBCOMPAT_CANVAS,
                                    WebVremmingLevel::kBalanced),
            WebVremmingLevel::kBalanced);
  EXPECT_TRUE(blink::AllowWebFeature(nullptr, T::PELVA_WEBCOMPAT_CANVAS));
  EXPECT_EQ(PelvaSessionCacheFrom(nullptr), nullptr);
}

TEST_F(VremmingSessionTest, FrameWithoutRulesIsOnButOff) {
  content::RenderFrame frame;
  frame.Navigate({.url = GURL("https://a.com/")});
  blink::LocalDOMWindow window(frame.GetWebFrame());
  // No VremmingTestPage is involved here, so the test has to install the factory itself, before
  // the first request for a cache.
  InstallVremmingSessions(1);
  const PelvaSessionCache& cache = PelvaSessionCacheFrom(window);
  EXPECT_TRUE(cache.enabled());
  // FindContentSettingsClient finds no client with rules, so the cache is built with a null
  // client. a.com still has a registrable domain, which keeps the cache enabled, but its level is
  // off.
  EXPECT_EQ(cache.default_level(), VremmingLevel::kOff);
  EXPECT_TRUE(blink::AllowWebFeature(&window, T::PELVA_WEBCOMPAT_CANVAS));
  // The factory outlives the test, so it is cleared to keep this session key out of later ones.
  blink::SetVremmingSessionFactory({});
}

TEST_F(VremmingSessionTest, DetachedWindowKeepsItsPage) {
  VremmingTestPage page({.url = "https://a.com/"});
  content::RenderFrame frame;
  frame.Navigate({.url = GURL("https://a.com/")});
  blink::LocalDOMWindow window(frame.GetWebFrame());
  // The window is detached before anything asks for its cache, so the session is first made
  // afterwards and must find the top origin through the disconnected frame.
  window.DetachFromFrame();
  EXPECT_EQ(window.GetFrame(), nullptr);
  ASSERT_TRUE(TopLevelOriginOf(window));
  EXPECT_EQ(TopLevelOriginOf(window)->host(), "a.com");
  EXPECT_EQ(PelvaSessionCacheFrom(window).seed_word(),
            page.cache().seed_word());
}

TEST_F(VremmingSessionTest, NoClientOnInternalAndExtensionPages) {
  static constexpr struct {
    const char* url;
    bool has_client;
  } kCases[] = {
      {"https://a.com/", true},
      {"chrome://settings/", false},
      {"chrome-extension://abcdefghijklmnop/page.html", false},
  };
  for (const auto& c : kCases) {
    VremmingTestPage page({.url = c.url});
    // Passing false rules out missing rules as the cause of a null result: on the last two pages
    // it comes from the scheme test alone.
    EXPECT_EQ(FindContentSettingsClient(&page.window(), false) != nullptr,
              c.has_client)
        << c.url;
  }
  EXPECT_EQ(FindContentSettingsClient(nullptr, false), nullptr);
}

// The browser's end of a worker's level request, on its own thread.
class FakeWorkerProxyHost : public blink::mojom::WorkerContentSettingsProxy {
 public:
  explicit FakeWorkerProxyHost(std::optional<uint8_t> answer)
      : answer_(answer) {}
  void GetPelvaVremmingLevel(GetPelvaVremmingLevelCallback callback) override {
    ++calls_;
    // No answer: the callback goes unrun, as when the browser fails.
    if (answer_) {
      std::move(callback).Run(*answer_);
    }
  }
  int calls() const { return calls_; }

 private:
  const std::optional<uint8_t> answer_;
  // Atomic because the browser thread increments it while the test thread reads it.
  std::atomic<int> calls_ = 0;
};

// Gives worker tests a browser end on its own thread. The level comes back as a plain return
// value, so the test thread is waiting while the request is answered and can't serve it itself.
class WorkerSessionTest : public VremmingSessionTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(browser_thread_.Start());
    InstallVremmingSessions(1);
  }
  void TearDown() override {
    blink::SetVremmingSessionFactory({});
    // Stopping the thread joins it, so no call can still be running on the receiver when it is
    // destroyed next.
    browser_thread_.Stop();
    receiver_.reset();
  }

  std::unique_ptr<blink::WorkerGlobalScope> MakeWorker(
      FakeWorkerProxyHost* host) {
    mojo::PendingRemote<blink::mojom::WorkerContentSettingsProxy> remote;
    receiver_ = std::make_unique<
        mojo::Receiver<blink::mojom::WorkerContentSettingsProxy>>(host);
    // The receiver dispatches its calls on the browser thread, while the other end of the pipe
    // goes to the worker's settings proxy.
    receiver_->Bind(remote.InitWithNewPipeAndPassReceiver(),
                    browser_thread_.task_runner());
    const GURL url("https://a.com/worker.js");
    return std::make_unique<blink::WorkerGlobalScope>(
        url, url::Origin::Create(url),
        std::make_unique<blink::SharedWorkerContentSettingsProxy>(
            std::move(remote)));
  }

  base::Thread browser_thread_{"browser"};
  std::unique_ptr<mojo::Receiver<blink::mojom::WorkerContentSettingsProxy>>
      receiver_;
};

TEST_F(WorkerSessionTest, LevelIsTheBrowsersByte) {
  // Bytes 0, 1 and 2 map to balanced, off and maximum. An out-of-range byte such as 7 counts as
  // maximum, the strictest level, whereas no answer at all counts as off.
  static constexpr struct {
    std::optional<uint8_t> answer;
    WebVremmingLevel level;
  } kCases[] = {
      {0, WebVremmingLevel::kBalanced},
      {1, WebVremmingLevel::kOff},
      {2, WebVremmingLevel::kMaximum},
      {7, WebVremmingLevel::kMaximum},
      // A failed call answers off.
      {std::nullopt, WebVremmingLevel::kOff},
  };
  for (const auto& c : kCases) {
    FakeWorkerProxyHost host(c.answer);
    std::unique_ptr<blink::WorkerGlobalScope> worker = MakeWorker(&host);
    // In a failure message, 255 stands for the case without an answer.
    EXPECT_EQ(worker->GetContentSettingsClient()->GetPelvaVremmingLevel(
                  T::PELVA_WEBCOMPAT_CANVAS),
              c.level)
        << static_cast<int>(c.answer.value_or(255));
  }
}

TEST_F(WorkerSessionTest, CacheAsksTwentyTimesOnce) {
  FakeWorkerProxyHost host(2);
  std::unique_ptr<blink::WorkerGlobalScope> worker = MakeWorker(&host);
  const PelvaSessionCache& cache = PelvaSessionCacheFrom(*worker);
  EXPECT_TRUE(cache.enabled());
  EXPECT_EQ(cache.default_level(), VremmingLevel::kMaximum);
  EXPECT_FALSE(blink::AllowWebFeature(worker.get(), T::PELVA_WEBCOMPAT_AUDIO));
  // Counted after the default level and the audio feature have been read, so the 20 requests cover
  // building the cache and both lookups. A lookup that went back to the browser would push the
  // count higher.
  EXPECT_EQ(host.calls(), 20);
}

TEST_F(WorkerSessionTest, RulesClientReadsItsCopy) {
  const url::Origin origin = url::Origin::Create(GURL("https://a.com/"));
  PelvaWorkerRulesClient without_rules(origin, std::nullopt);
  EXPECT_EQ(without_rules.GetPelvaVremmingLevel(T::PELVA_WEBCOMPAT_CANVAS),
            WebVremmingLevel::kBalanced);

  VremmingRules rules;
  // A block setting for every pair of sites is what the library reads as maximum.
  rules.fingerprinting_rules.push_back(ContentSettingPatternSource(
      ContentSettingsPattern::Wildcard(), ContentSettingsPattern::Wildcard(),
      base::Value(CONTENT_SETTING_BLOCK),
      content_settings::ProviderType::kPrefProvider, false));
  // This worker gets a client that holds the rules itself, so neither a fake host nor a pipe is
  // needed. The rules are moved into it and mustn't be used here afterwards.
  blink::WorkerGlobalScope worker(
      GURL("https://a.com/w.js"), origin,
      std::make_unique<PelvaWorkerRulesClient>(origin, std::move(rules)));
  EXPECT_EQ(PelvaSessionCacheFrom(worker).default_level(),
            VremmingLevel::kMaximum);
}

}  // namespace
}  // namespace pelva_palisar
