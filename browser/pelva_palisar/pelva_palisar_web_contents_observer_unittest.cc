/*
 * Exercises the per-tab observer on test web contents, with a fake renderer at the far end of each
 * frame's pipe. The fixture builds a tab with the observer, the tab data controller and the
 * predictor helper, then throws away what was sent during set-up, so that tests start from an
 * empty record. Tests feed in blocked events, script reports or navigations and read the results
 * from the tab data, the predictor's features, the profile's counters and the texts the frames
 * received. Messages travel asynchronously, so pending tasks must run before a result that crossed
 * a pipe is checked.
 */
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/task/thread_pool.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/pelva_palisar/test/fake_ad_block_reply.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/pelva_palisar/core/common/test/recording_pelva_palisar.h"
#include "components/pelva_perf_predictor/browser/perf_predictor_tab_helper.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/mock_navigation_handle.h"
#include "content/public/test/web_contents_tester.h"
#include "mojo/public/cpp/bindings/associated_receiver.h"
#include "mojo/public/cpp/bindings/associated_remote.h"

namespace pelva_palisar {
namespace {

using content::RenderFrameHost;
using pelva_perf_predictor::PerfPredictorTabHelper;

constexpr char kSite[] = "https://site.example/page";
constexpr char kAd[] = "https://ads.example/ad.js";

// Stands for the renderer's agents: writes down what each frame was sent
// (RecordingPelvaPalisar's texts, and "closed" when its pipe closes).
class FakeRenderer {
 public:
  // Runs when a frame is asked for its PelvaPalisar interface. A second request to the same frame
  // replaces its agent together with the texts recorded so far.
  void Bind(RenderFrameHost* frame,
            mojo::ScopedInterfaceEndpointHandle handle) {
    agents_[frame] = std::make_unique<Agent>(
        mojo::PendingAssociatedReceiver<mojom::PelvaPalisar>(
            std::move(handle)));
  }
  // What `frame`'s agent got since the last call.
  std::vector<std::string> Take(RenderFrameHost* frame) {
    // Moving the texts out leaves the agent's record empty for the next call. A frame that never
    // bound an agent gives the same empty result as a silent one.
    auto it = agents_.find(frame);
    return it == agents_.end() ? std::vector<std::string>()
                               : std::move(it->second->calls);
  }

 private:
  class Agent : public mojom::RecordingPelvaPalisar {
   public:
    explicit Agent(mojo::PendingAssociatedReceiver<mojom::PelvaPalisar> pending)
        : receiver_(this, std::move(pending)) {
      // The handler holds a bare pointer to `calls`, a base-class member, which outlives
      // `receiver_` and with it the handler.
      receiver_.set_disconnect_handler(base::BindOnce(
          [](std::vector<std::string>* calls) { calls->push_back("closed"); },
          &calls));
    }

   private:
    mojo::AssociatedReceiver<mojom::PelvaPalisar> receiver_;
  };

  // Entries stay after their frame is gone, which is how a test can still read the "closed" of a
  // detached frame.
  std::map<RenderFrameHost*, std::unique_ptr<Agent>> agents_;
};

class CountingObserver : public PalisarTabDataController::Observer {
 public:
  void OnResourcesChanged() override { ++resources; }
  int resources = 0;
};

class PelvaPalisarWebContentsObserverTest : public testing::Test {
 protected:
  void SetUp() override {
    contents_ = NewTab(&profile_);
    // Added after NewTab so that notices raised during the first navigation are not counted.
    controller()->AddObserver(&data_changes_);
  }
  void TearDown() override {
    // The controller is found through `contents_`, so the observer is removed before the tab is
    // destroyed. The final run lets tasks left by the teardown finish while the fixture's members
    // still exist.
    controller()->RemoveObserver(&data_changes_);
    contents_.reset();
    task_environment_.RunUntilIdle();
  }

  // A tab with the Palisar per-tab objects in the set-up's order, its frames
  // served by `renderer_`, showing kSite.
  std::unique_ptr<content::WebContents> NewTab(Profile* profile) {
    auto contents = content::WebContents::Create(
        content::WebContents::CreateParams(profile));
    PelvaPalisarWebContentsObserver::CreateForWebContents(contents.get());
    PalisarTabDataController::CreateForWebContents(contents.get());
    PerfPredictorTabHelper::CreateForWebContents(contents.get());
    auto tester = content::WebContentsTester::For(contents.get());
    // Set before the navigation, so that requests for the interface made from then on find the
    // fake. Unretained relies on `renderer_` outliving the tab.
    tester->SetRendererBinder(
        mojom::PelvaPalisar::Name_,
        base::BindRepeating(&FakeRenderer::Bind,
                            base::Unretained(&renderer_)));
    tester->NavigateAndCommit(GURL(kSite));
    task_environment_.RunUntilIdle();
    renderer_.Take(contents->GetPrimaryMainFrame());
    return contents;
  }

  PelvaPalisarWebContentsObserver* observer() {
    return PelvaPalisarWebContentsObserver::FromWebContents(contents_.get());
  }
  PalisarTabDataController* controller() {
    return PalisarTabDataController::FromWebContents(contents_.get());
  }
  // The tab's predictor feature "adblockRequests", 0 while absent.
  double AdblockRequests() {
    const auto& features = PerfPredictorTabHelper::FromWebContents(
                               contents_.get())
                               ->predictor()
                               .features();
    auto it = features.find("adblockRequests");
    return it == features.end() ? 0 : it->second;
  }
  RenderFrameHost* main_frame() { return contents_->GetPrimaryMainFrame(); }
  int main_node() { return main_frame()->GetFrameTreeNodeId(); }
  uint64_t Counter(const char* name) {
    return profile_.GetPrefs()->GetUint64(name);
  }
  // Lets the new frame's first settings arrive and discards them; a test of those settings has to
  // call AppendChild itself.
  RenderFrameHost* AddSubframe() {
    RenderFrameHost* frame =
        content::WebContentsTester::For(contents_.get())
            ->AppendChild(main_frame(), GURL("https://sub.example/"));
    task_environment_.RunUntilIdle();
    renderer_.Take(frame);
    return frame;
  }
  // Runs pending tasks first, because messages sent through the pipe reach the agent only then.
  std::vector<std::string> Sent(RenderFrameHost* frame) {
    task_environment_.RunUntilIdle();
    return renderer_.Take(frame);
  }

  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  FakeRenderer renderer_;
  std::unique_ptr<content::WebContents> contents_;
  CountingObserver data_changes_;
};

TEST_F(PelvaPalisarWebContentsObserverTest,
       AnAdReportedThriceReachesEveryoneThriceAndCountsOnce) {
  for (int i = 0; i < 3; ++i) {
    PelvaPalisarWebContentsObserver::DispatchBlockedEvent(GURL(kAd),
                                                          main_node(),
                                                          "palisarAds");
  }
  // Three notices and three predictor requests, but one list entry and one count: the observer's
  // set of counted URLs holds back the counter alone.
  EXPECT_EQ(3, data_changes_.resources);
  EXPECT_EQ(1u, controller()->resource_list_blocked_ads().count(GURL(kAd)));
  EXPECT_EQ(3, AdblockRequests());
  EXPECT_EQ(1u, Counter(kAdsBlocked));
}

TEST_F(PelvaPalisarWebContentsObserverTest, EachKindRaisesItsOwnCounterOnly) {
  const char* const kCounters[] = {kAdsBlocked, kHttpsUpgrades,
                                   kJavascriptBlocked, kFingerprintingBlocked};
  const struct {
    // The last two cases pair a delivered event with no counter. "PalisarAds" differs from
    // "palisarAds" in case alone, so the match must be exact.
    const char* kind;
    // Index into kCounters; -1 for none.
    int counter;
  } kCases[] = {
      {"palisarAds", 0},
      {"httpUpgradableResources", 1},
      {"javascript", 2},
      {"fingerprintingV2", 3},
      {"referrers", -1},
      {"PalisarAds", -1},
  };
  // A subframe's node counts for its tab too.
  const int node = AddSubframe()->GetFrameTreeNodeId();
  int url = 0;
  for (const auto& c : kCases) {
    std::vector<uint64_t> before;
    for (const char* counter : kCounters) {
      before.push_back(Counter(counter));
    }
    const int changes = data_changes_.resources;
    // A new URL for each case, since a repeated one would be skipped by the once-per-page rule.
    PelvaPalisarWebContentsObserver::DispatchBlockedEvent(
        GURL("https://r.example/" + std::to_string(url++)), node, c.kind);
    EXPECT_EQ(changes + 1, data_changes_.resources) << c.kind;
    for (size_t i = 0; i < std::size(kCounters); ++i) {
      EXPECT_EQ(before[i] + (static_cast<int>(i) == c.counter ? 1 : 0),
                Counter(kCounters[i]))
          << c.kind << " " << kCounters[i];
    }
  }
}

TEST_F(PelvaPalisarWebContentsObserverTest,
       AnOffTheRecordTabCountsIntoItsRegularProfile) {
  // The off-the-record tab has its own observer and thus its own set of counted URLs, but the
  // count is read from `profile_`, the regular profile.
  std::unique_ptr<content::WebContents> otr_tab =
      NewTab(profile_.GetPrimaryOTRProfile(/*create_if_needed=*/true));
  PelvaPalisarWebContentsObserver::DispatchBlockedEvent(
      GURL(kAd), otr_tab->GetPrimaryMainFrameTreeNodeId(), "palisarAds");
  EXPECT_EQ(1u, Counter(kAdsBlocked));
  otr_tab.reset();
}

TEST_F(PelvaPalisarWebContentsObserverTest, AnEventOfNoTabReachesNobody) {
  RenderFrameHost* sub = AddSubframe();
  // The id is read while the frame exists. After the detach it belongs to no tab, and neither does
  // -1.
  const int gone_node = sub->GetFrameTreeNodeId();
  content::WebContentsTester::For(contents_.get())->DetachFrame(sub);
  for (int node : {gone_node, -1}) {
    PelvaPalisarWebContentsObserver::DispatchBlockedEvent(GURL(kAd), node,
                                                          "palisarAds");
  }
  EXPECT_EQ(0, data_changes_.resources);
  EXPECT_EQ(0u, Counter(kAdsBlocked));
  EXPECT_EQ(0, AdblockRequests());
}

TEST_F(PelvaPalisarWebContentsObserverTest,
       ThePipelinesBlockedRepliesArriveOnTheUIThread) {
  FakeAdBlockReply reply;
  // main_node() is evaluated here, on the test's thread, when the task is bound. The bare pointer
  // to `reply` holds because RunUntilIdle() finishes the task before `reply` leaves scope.
  base::ThreadPool::PostTask(
      FROM_HERE, base::BindOnce(
                     [](const FakeAdBlockReply* reply, int node) {
                       reply->OnShouldBlockRequestResult(GURL(kAd), node, true);
                       // A result of false is not a block, so this URL must appear neither in the
                       // list nor in the counter.
                       reply->OnShouldBlockRequestResult(
                           GURL("https://fine.example/"), node, false);
                     },
                     &reply, main_node()));
  task_environment_.RunUntilIdle();
  EXPECT_EQ(PalisarTabDataController::ResourceList{GURL(kAd)},
            controller()->resource_list_blocked_ads());
  EXPECT_EQ(1u, Counter(kAdsBlocked));
}

TEST_F(PelvaPalisarWebContentsObserverTest,
       FrameScriptReportsReachTheDataButNoCounter) {
  RenderFrameHost* sub = AddSubframe();
  mojo::AssociatedRemote<mojom::PelvaPalisarHost> host;
  PelvaPalisarWebContentsObserver::BindPelvaPalisarHost(
      host.BindNewEndpointAndPassReceiver(), sub);
  // The accented letter travels as one UTF-16 unit and is expected below as the two UTF-8 bytes c3
  // a9, which checks the conversion in the host method.
  host->OnJavaScriptBlocked(u"https://s.example/caf\u00e9.js");
  host->OnJavaScriptAllowedOnce(u"https://s.example/once.js");
  task_environment_.RunUntilIdle();
  EXPECT_EQ(PalisarTabDataController::ResourceList{GURL(
                "https://s.example/caf\xc3\xa9.js")},
            controller()->resource_list_blocked_js());
  EXPECT_EQ(PalisarTabDataController::ResourceList{GURL(
                "https://s.example/once.js")},
            controller()->resource_list_allowed_once_js());
  EXPECT_EQ(0u, Counter(kJavascriptBlocked));
  EXPECT_TRUE(host.is_connected());
}

TEST_F(PelvaPalisarWebContentsObserverTest,
       HostBindingsOfADeadFrameOrAnUnobservedTabAreDropped) {
  RenderFrameHost* dead = AddSubframe();
  // The frame stays attached but is no longer live, a state in which its receiver must not be
  // kept.
  content::WebContentsTester::For(contents_.get())
      ->SetRenderFrameLive(dead, false);
  mojo::AssociatedRemote<mojom::PelvaPalisarHost> from_dead;
  PelvaPalisarWebContentsObserver::BindPelvaPalisarHost(
      from_dead.BindNewEndpointAndPassReceiver(), dead);

  // A tab without an observer: the binder returns early, and destroying the receiver closes the
  // pipe.
  auto bare = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  mojo::AssociatedRemote<mojom::PelvaPalisarHost> from_bare;
  PelvaPalisarWebContentsObserver::BindPelvaPalisarHost(
      from_bare.BindNewEndpointAndPassReceiver(), bare->GetPrimaryMainFrame());
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(from_dead.is_connected());
  EXPECT_FALSE(from_bare.is_connected());

  // A frame that goes closes its host.
  RenderFrameHost* sub = AddSubframe();
  mojo::AssociatedRemote<mojom::PelvaPalisarHost> from_sub;
  PelvaPalisarWebContentsObserver::BindPelvaPalisarHost(
      from_sub.BindNewEndpointAndPassReceiver(), sub);
  content::WebContentsTester::For(contents_.get())->DetachFrame(sub);
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(from_sub.is_connected());
}

// One navigation about to commit and what it should clear. Two separate results are needed because
// a normal reload clears the counted URLs yet keeps the scripts allowed once.
struct CommitCase {
  // Becomes the last part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  content::ReloadType reload_type;
  bool main_frame;
  bool same_document;
  bool clears_allowed_once;
  bool clears_counted;
};

// Only a main-frame navigation to another document resets anything. The last two rows use
// ReloadType::NONE, which would otherwise clear both, so they show that the frame and document
// checks come before the reload type.
const CommitCase kCommitCases[] = {
    {"NewLoad", content::ReloadType::NONE, true, false, true, true},
    {"NormalReload", content::ReloadType::NORMAL, true, false, false, true},
    {"ReloadBypassingCache", content::ReloadType::BYPASSING_CACHE, true, false,
     false, false},
    {"ReloadOfOriginalURL", content::ReloadType::ORIGINAL_REQUEST_URL, true,
     false, false, false},
    {"SameDocument", content::ReloadType::NONE, true, true, false, false},
    {"Subframe", content::ReloadType::NONE, false, false, false, false},
};

class PelvaPalisarCommitTest
    : public PelvaPalisarWebContentsObserverTest,
      public testing::WithParamInterface<CommitCase> {};

TEST_P(PelvaPalisarCommitTest, ResetsPerPageStateByKindAndResendsToAllFrames) {
  const CommitCase& c = GetParam();
  RenderFrameHost* sub = AddSubframe();
  observer()->AddScriptsAllowedOnce({"https://cdn.example"});
  PelvaPalisarWebContentsObserver::DispatchBlockedEvent(GURL(kAd), main_node(),
                                                        "palisarAds");

  content::MockNavigationHandle handle(GURL(kSite), contents_.get());
  handle.set_reload_type(c.reload_type);
  handle.set_is_in_main_frame(c.main_frame);
  handle.set_is_same_document(c.same_document);
  contents_->ReadyToCommitNavigation(&handle);

  const std::vector<std::string> list =
      c.clears_allowed_once ? std::vector<std::string>()
                            : std::vector<std::string>{"https://cdn.example"};
  EXPECT_EQ(list, observer()->allowed_script_origins());
  // A cleared list is still sent, as a text without entries; a frame told of the origin before
  // would otherwise not learn that it is gone.
  const std::string sent = c.clears_allowed_once
                               ? "allowed once:"
                               : "allowed once: https://cdn.example";
  // Both frames must be told in every row, even when the navigation resets nothing or concerns a
  // single frame.
  for (RenderFrameHost* frame : {main_frame(), sub}) {
    EXPECT_EQ((std::vector<std::string>{sent, "reduce language on"}),
              Sent(frame));
  }
  PelvaPalisarWebContentsObserver::DispatchBlockedEvent(GURL(kAd), main_node(),
                                                        "palisarAds");
  // The same URL again: after a reset it counts anew and gives 2, otherwise the set still holds it
  // and the counter stays at 1.
  EXPECT_EQ(c.clears_counted ? 2u : 1u, Counter(kAdsBlocked));
}

INSTANTIATE_TEST_SUITE_P(,
                         PelvaPalisarCommitTest,
                         testing::ValuesIn(kCommitCases),
                         [](const testing::TestParamInfo<CommitCase>& info) {
                           return info.param.name;
                         });

TEST_F(PelvaPalisarWebContentsObserverTest,
       NewFramesLearnTheListOnlyWhenItHasEntries) {
  // AppendChild is called directly because AddSubframe() would discard the settings under test.
  // With no entries the list message is left out and only the flag arrives.
  RenderFrameHost* first = content::WebContentsTester::For(contents_.get())
                               ->AppendChild(main_frame());
  EXPECT_EQ(std::vector<std::string>{"reduce language on"}, Sent(first));

  observer()->AddScriptsAllowedOnce({"https://a.example", "https://a.example"});
  RenderFrameHost* second = content::WebContentsTester::For(contents_.get())
                                ->AppendChild(main_frame());
  EXPECT_EQ((std::vector<std::string>{
                "allowed once: https://a.example https://a.example",
                "reduce language on"}),
            Sent(second));

  // A replaced host hands its node's remote on: the old one closes, the new
  // host learns the list.
  RenderFrameHost* replaced =
      content::WebContentsTester::For(contents_.get())->ReplaceFrame(second);
  task_environment_.RunUntilIdle();
  EXPECT_EQ((std::vector<std::string>{
                "allowed once: https://a.example https://a.example",
                "reduce language on"}),
            Sent(replaced));
  // Detaching erases the frame's remote, and the agent records the close. Its earlier text was
  // already taken, so "closed" stands alone.
  content::WebContentsTester::For(contents_.get())->DetachFrame(first);
  EXPECT_EQ(std::vector<std::string>{"closed"}, Sent(first));
}

TEST_F(PelvaPalisarWebContentsObserverTest,
       BlockingScriptsAllowedOnceMatchesOriginsOrExactTexts) {
  // The first two entries share an origin, the third differs from them by its port, and z.js
  // occurs twice to show that all equal entries go.
  const std::vector<std::string> kList = {
      "https://a.example",          "https://a.example/x.js",
      "https://a.example:8443/y.js", "https://b.example/z.js",
      "https://b.example/z.js",      "not a url"};
  const struct {
    const char* text;
    std::vector<std::string> left;
  } kCases[] = {
      // An origin removes every entry of that origin, nothing of another
      // port.
      {"https://a.example",
       {"https://a.example:8443/y.js", "https://b.example/z.js",
        "https://b.example/z.js", "not a url"}},
      // A URL removes only entries equal to it, each of them.
      {"https://b.example/z.js",
       {"https://a.example", "https://a.example/x.js",
        "https://a.example:8443/y.js", "not a url"}},
      // Not the origin's serialisation: taken as a text.
      {"https://a.example/",
       {"https://a.example", "https://a.example/x.js",
        "https://a.example:8443/y.js", "https://b.example/z.js",
        "https://b.example/z.js", "not a url"}},
      // Not a URL: taken as a text.
      {"not a url",
       {"https://a.example", "https://a.example/x.js",
        "https://a.example:8443/y.js", "https://b.example/z.js",
        "https://b.example/z.js"}},
  };
  for (const auto& c : kCases) {
    // A copy is needed: the accessor returns a reference to the very list that the next call
    // erases from. On the first round it is empty and removes nothing.
    const std::vector<std::string> all = observer()->allowed_script_origins();
    // Blocking every entry by its own text empties the list between cases, so each one starts from
    // kList alone.
    observer()->BlockScriptsAllowedOnce(all);
    ASSERT_TRUE(observer()->allowed_script_origins().empty());
    observer()->AddScriptsAllowedOnce(kList);
    observer()->BlockScriptsAllowedOnce({c.text});
    EXPECT_EQ(c.left, observer()->allowed_script_origins()) << c.text;
  }
}

TEST_F(PelvaPalisarWebContentsObserverTest,
       ReduceLanguageNeedsTheFeatureAndThePreference) {
  const struct {
    bool feature;
    bool pref;
    const char* sent;
  } kCases[] = {
      {false, true, "reduce language off"},
      {true, false, "reduce language off"},
      {true, true, "reduce language on"},
  };
  for (const auto& c : kCases) {
    // Scoped to the loop body, so the feature override ends before the next case sets its own.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kPelvaReduceLanguage, c.feature);
    profile_.GetPrefs()->SetBoolean(kReduceLanguageEnabled, c.pref);
    RenderFrameHost* frame = AddSubframe();
    content::MockNavigationHandle handle(GURL(kSite), contents_.get());
    // A subframe commit resets nothing but resends to the tab's frames, which is enough to read
    // the flag. No scripts are allowed once here, hence the bare "allowed once:".
    handle.set_is_in_main_frame(false);
    contents_->ReadyToCommitNavigation(&handle);
    EXPECT_EQ((std::vector<std::string>{"allowed once:", c.sent}), Sent(frame))
        << c.feature << c.pref;
  }
}

TEST_F(PelvaPalisarWebContentsObserverTest,
       AllowingScriptsOnceRecordsAppendsAndReloads) {
  base::HistogramTester histograms;
  // One call has three effects: it adds both origins to the observer's list in order, reloads the
  // tab once and records one sample of true.
  controller()->AllowScriptsOnce({"https://a.example", "https://b.example"});
  EXPECT_EQ((std::vector<std::string>{"https://a.example", "https://b.example"}),
            observer()->allowed_script_origins());
  EXPECT_EQ(1, contents_->GetController().reload_count());
  histograms.ExpectUniqueSample("Pelva.Palisar.AllowScriptOnce", true, 1);

  // A tab without the host observer: nothing at all.
  auto bare = content::WebContents::Create(
      content::WebContents::CreateParams(&profile_));
  PalisarTabDataController::CreateForWebContents(bare.get());
  // With no observer to hold the list, the call neither reloads nor records, so the histogram
  // total stays at the 1 from above.
  PalisarTabDataController::FromWebContents(bare.get())
      ->AllowScriptsOnce({"https://a.example"});
  EXPECT_EQ(0, bare->GetController().reload_count());
  histograms.ExpectTotalCount("Pelva.Palisar.AllowScriptOnce", 1);
}

}  // namespace
}  // namespace pelva_palisar
