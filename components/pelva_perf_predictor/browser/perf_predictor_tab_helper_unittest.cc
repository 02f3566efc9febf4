// A tab's pages through the web-contents stand-in and the page-load tracker,
// with the system's per-tab set-up and hooks installed.

#include "components/pelva_perf_predictor/browser/perf_predictor_tab_helper.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include "base/files/scoped_temp_dir.h"
#include "base/logging.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "base/values.h"
#include "browser/pelva_keyed_service_factories.h"
#include "chrome/browser/ui/tab_helpers.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/page_load_metrics/browser/metrics_web_contents_observer.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry_factory.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/mock_navigation_handle.h"
#include "content/public/test/web_contents_tester.h"
#include "ui/base/resource/data_pack.h"
#include "ui/base/resource/resource_bundle.h"

namespace pelva_perf_predictor {
namespace {

using network::mojom::RequestDestination;

// Just two companies, so a test can block a request of a listed one and a request of one that is
// not listed.
constexpr char kEntities[] = R"([
  {"name": "Google Analytics", "domains": ["google-analytics.com"]},
  {"name": "Facebook", "domains": ["facebook.net"]}
])";
// The company's name from the list is part of the feature's name, so this has to match the first
// entry's spelling.
constexpr char kGa[] = "thirdParties.Google Analytics.blocked";
const GURL kPage("https://www.news.com/article");
const GURL kNextPage("https://www.other.com/");

// The two sizes are kept apart because they end up in different features: `body` in the resource
// sizes, `received` in the transfer size.
blink::mojom::ResourceLoadInfo Info(const std::string& url,
                                    RequestDestination destination,
                                    int64_t body,
                                    int64_t received) {
  blink::mojom::ResourceLoadInfo info;
  info.final_url = GURL(url);
  info.request_destination = destination;
  info.raw_body_bytes = body;
  info.total_received_bytes = received;
  return info;
}

// Gives each test a profile whose registry reads the small list above, and one tab with the
// system's helpers attached. Tests drive the tab through the methods below and read results from
// the predictor's features, the stored total or the log.
class PerfPredictorTabHelperTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    const base::FilePath pack = temp_dir_.GetPath().Append("resources.pak");
    // The list is put in a resource pack because that is where the registry gets it; the pack must
    // be loaded before the profile is created.
    ASSERT_TRUE(ui::DataPack::WritePack(
        pack, {{IDR_PELVA_THIRD_PARTY_ENTITIES_JSON, kEntities}}));
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        pack, ui::kScaleFactorNone);
    // As start-up does before the first profile.
    RegisterPelvaKeyedServiceFactories();
    profile_ = std::make_unique<TestingProfile>();
    // Lets the parsing of the list finish on the pool, so that the first blocked request of a test
    // can already be matched to a company.
    task_environment_.RunUntilIdle();
    // The pattern covers both the tab helper and the page metrics observer, whose messages at
    // levels 2 and 3 the tests search for.
    logging::SetVModule("perf_predictor_*=3");
    tab_ = NewTab(profile_.get());
  }
  void TearDown() override {
    // The tab's helper writes to the profile's preferences as it goes, so the tab must be
    // destroyed before the profile.
    tab_.reset();
    profile_.reset();
    task_environment_.RunUntilIdle();
    // The setting is process-wide and would otherwise carry over into the next test.
    logging::SetVModule("");
    ui::ResourceBundle::CleanupSharedInstance();
  }

  // The tab is returned before any navigation, so its helpers see its first page from the start.
  std::unique_ptr<content::WebContents> NewTab(Profile* profile) {
    auto tab = content::WebContentsTester::CreateTestWebContents(profile);
    TabHelpers::AttachTabHelpers(tab.get());
    return tab;
  }
  // Null stands for the fixture's own tab, here and in the other methods that take a tab.
  PerfPredictorTabHelper* helper(content::WebContents* tab = nullptr) {
    return PerfPredictorTabHelper::FromWebContents(tab ? tab : tab_.get());
  }
  // 0 while absent.
  double Feature(std::string_view name, content::WebContents* tab = nullptr) {
    const FeatureMap& features = helper(tab)->predictor().features();
    auto it = features.find(name);
    return it == features.end() ? 0 : it->second;
  }
  // Tells a feature that is absent from one that is 0, which Feature() cannot.
  bool Has(std::string_view name) {
    return helper()->predictor().features().contains(name);
  }
  uint64_t Total(Profile* profile = nullptr) {
    return (profile ? profile : profile_.get())
        ->GetPrefs()
        ->GetUint64(kBandwidthSavedBytes);
  }
  void Navigate(const GURL& url, content::WebContents* tab = nullptr) {
    content::WebContentsTester::For(tab ? tab : tab_.get())
        ->NavigateAndCommit(url);
  }
  // Without a frame the load is reported for the tab's main frame. A null frame therefore cannot
  // be passed on through here; a test that wants one calls the tester itself.
  void Load(const blink::mojom::ResourceLoadInfo& info,
            content::WebContents* tab = nullptr,
            content::RenderFrameHost* frame = nullptr) {
    content::WebContents* contents = tab ? tab : tab_.get();
    content::WebContentsTester::For(contents)->TestResourceLoadComplete(
        frame ? frame : contents->GetPrimaryMainFrame(), info);
  }
  // A page that qualifies for an estimate: one blocked ad, one script.
  void FillPage(content::WebContents* tab = nullptr) {
    helper(tab)->OnBlockedSubresource("https://ads.example.net/ad.js");
    Load(Info("https://cdn.example.org/a.js", RequestDestination::kScript, 2000,
              2500),
         tab);
  }
  // Sends both the start and the finish whatever the handle's flags say, so it is left to the
  // helper to tell which navigations count.
  void Run(content::MockNavigationHandle& handle) {
    tab_->DidStartNavigation(&handle);
    tab_->DidFinishNavigation(&handle);
  }

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<TestingProfile> profile_;
  std::unique_ptr<content::WebContents> tab_;
  base::test::ScopedLogCapture log_;
};

TEST_F(PerfPredictorTabHelperTest, APageIsRecordedWhenItsTabCloses) {
  Navigate(kPage);
  // The helper had no committed page when this navigation started, so there was nothing to record.
  EXPECT_FALSE(log_.Contains("Saving computed"));
  FillPage();
  // Read while the tab is open; closing it resets the predictor and destroys it along with the
  // helper.
  const uint64_t expected =
      EstimateToBytes(helper()->predictor().EstimateSavedBytes());
  ASSERT_GT(expected, 0u);
  // Filling a page changes only the predictor. The total moves when the page is left.
  EXPECT_EQ(0u, Total());
  tab_.reset();
  EXPECT_EQ(expected, Total());
  EXPECT_TRUE(log_.Contains("Web contents destroyed, savings recorded"));
  EXPECT_TRUE(
      log_.Contains("Saving computed bw saving = " + std::to_string(expected)));
}

TEST_F(PerfPredictorTabHelperTest, TheNextMainFrameNavigationRecordsThePage) {
  Navigate(kPage);
  FillPage();
  const uint64_t first =
      EstimateToBytes(helper()->predictor().EstimateSavedBytes());
  Navigate(kNextPage);
  EXPECT_EQ(first, Total());
  // Nothing of the first page may remain, or the second estimate would count it again.
  EXPECT_TRUE(helper()->predictor().features().empty());
  FillPage();
  const uint64_t second =
      EstimateToBytes(helper()->predictor().EstimateSavedBytes());
  Navigate(kPage);
  // The exact sum shows that each page was added once: the reset at commit follows a recording at
  // start without causing another.
  EXPECT_EQ(first + second, Total());
}

TEST_F(PerfPredictorTabHelperTest, NavigationsThatAreNotANewPage) {
  // `records` says whether the start of the navigation adds the estimate to the total, `resets`
  // whether its commit clears the page's features. They differ for the navigation that never
  // commits, which records at its start and has no commit to reset at.
  const struct {
    const char* what;
    bool main_frame;
    bool same_document;
    bool committed;
    bool download;
    bool records;
    bool resets;
  } kCases[] = {
      {"a fragment change", true, true, true, false, true, true},
      {"a subframe navigation", false, false, true, false, false, false},
      {"a download", true, false, false, true, false, false},
      {"a main-frame navigation that never commits", true, false, false, false,
       true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    // The subframe and download cases leave their page's features in place, so this navigation
    // records them for the case before. That is why `before` is read only after it.
    Navigate(kPage);
    FillPage();
    const uint64_t before = Total();
    // Taken ahead of Run(), which may reset the predictor.
    const uint64_t estimate =
        EstimateToBytes(helper()->predictor().EstimateSavedBytes());
    content::MockNavigationHandle handle(GURL("https://www.news.com/#x"),
                                         tab_.get());
    handle.set_is_in_main_frame(c.main_frame);
    handle.set_is_same_document(c.same_document);
    handle.set_has_committed(c.committed);
    handle.set_is_download(c.download);
    Run(handle);
    EXPECT_EQ(before + (c.records ? estimate : 0), Total());
    // Recording clears the features as well, so they are expected to be gone if either flag is
    // set.
    EXPECT_EQ(c.resets || c.records, !Has("adblockRequests"));
  }
}

// A download is ignored at its start and at its finish, so the helper keeps the id of the page
// that is still showing. The real navigation that follows has a different id and records that
// page.
TEST_F(PerfPredictorTabHelperTest, AnUncommittedNavigationKeepsThePageId) {
  Navigate(kPage);
  content::MockNavigationHandle download(kNextPage, tab_.get());
  download.set_is_download(true);
  download.set_has_committed(false);
  Run(download);
  // The page goes on; the next real navigation records it.
  FillPage();
  const uint64_t estimate =
      EstimateToBytes(helper()->predictor().EstimateSavedBytes());
  Navigate(kNextPage);
  EXPECT_EQ(estimate, Total());
}

TEST_F(PerfPredictorTabHelperTest, BlockedRequests) {
  Navigate(kPage);
  // Ten requests to one company raise the request count to 10 but leave the company's feature at
  // 1.
  for (int i = 0; i < 10; ++i) {
    helper()->OnBlockedSubresource("https://www.google-analytics.com/ga.js");
  }
  EXPECT_EQ(10, Feature("adblockRequests"));
  EXPECT_EQ(1, Feature(kGa));
  // An unlisted host and a text that is no URL both count as blocked requests, taking the count
  // from 10 to 12, yet add no company feature. Two features remain: the count and the one for
  // Google Analytics.
  helper()->OnBlockedSubresource("https://unknown.example.net/x.js");
  helper()->OnBlockedSubresource("not a url");
  EXPECT_EQ(12, Feature("adblockRequests"));
  EXPECT_EQ(2u, helper()->predictor().features().size());
}

TEST_F(PerfPredictorTabHelperTest, ResourceLoadsByDestinationAndParty) {
  const struct {
    const char* url;
    RequestDestination destination;
    const char* type;
    bool third_party;
  } kCases[] = {
      {"https://www.news.com/a.png", RequestDestination::kImage, "image",
       false},
      {"https://img.news.com/a.png", RequestDestination::kImage, "image",
       false},
      {"https://news.other.com/a.png", RequestDestination::kImage, "image",
       true},
      {"https://cdn.com/a.js", RequestDestination::kScript, "script", true},
      {"https://cdn.com/a.css", RequestDestination::kStyle, "stylesheet", true},
      {"https://cdn.com/a.woff", RequestDestination::kFont, "font", true},
      {"https://cdn.com/a.mp3", RequestDestination::kAudio, "media", true},
      {"https://cdn.com/a.vtt", RequestDestination::kTrack, "media", true},
      {"https://cdn.com/a.mp4", RequestDestination::kVideo, "media", true},
      {"https://cdn.com/d", RequestDestination::kDocument, "document", true},
      {"https://cdn.com/i", RequestDestination::kIframe, "document", true},
      {"https://cdn.com/f", RequestDestination::kFrame, "other", true},
      {"https://cdn.com/e", RequestDestination::kEmbed, "other", true},
      {"https://cdn.com/o", RequestDestination::kObject, "other", true},
      {"https://cdn.com/w", RequestDestination::kWorker, "other", true},
      {"https://cdn.com/m", RequestDestination::kManifest, "other", true},
      {"https://cdn.com/x", RequestDestination::kEmpty, "other", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    // Starts each case with empty features, so a count of 1 belongs to this load alone.
    Navigate(kPage);
    Load(Info(c.url, c.destination, 100, 130));
    const std::string type = c.type;
    EXPECT_EQ(1, Feature("resources." + type + ".requestCount"));
    EXPECT_EQ(100, Feature("resources." + type + ".size"));
    EXPECT_EQ(1, Feature("resources.total.requestCount"));
    EXPECT_EQ(100, Feature("resources.total.size"));
    // The transfer size takes the 130 bytes received, where the resource sizes above take the 100
    // of the raw body.
    EXPECT_EQ(130, Feature("transfer.total.size"));
    EXPECT_EQ(c.third_party ? 1 : 0,
              Feature("resources.third-party.requestCount"));
    EXPECT_EQ(c.third_party ? 100 : 0, Feature("resources.third-party.size"));
    EXPECT_EQ(kPage, helper()->predictor().main_frame_url());
  }
}

// A subframe's load belongs to the page that contains it. A load reported without a frame is
// dropped by the helper, so the count stays at 1 after the second image.
TEST_F(PerfPredictorTabHelperTest, ASubframesImageCountsAndNoFrameNothing) {
  Navigate(kPage);
  content::RenderFrameHost* sub =
      content::WebContentsTester::For(tab_.get())
          ->AppendChild(tab_->GetPrimaryMainFrame(), GURL("https://ads.com/"));
  Load(Info("https://ads.com/a.png", RequestDestination::kImage, 10, 20),
       nullptr, sub);
  EXPECT_EQ(1, Feature("resources.image.requestCount"));
  content::WebContentsTester::For(tab_.get())
      ->TestResourceLoadComplete(
          nullptr,
          Info("https://ads.com/b.png", RequestDestination::kImage, 10, 20));
  EXPECT_EQ(1, Feature("resources.image.requestCount"));
}

// A page that is neither http nor https gathers no features from its loads and leaves the
// predictor without a main-frame URL.
TEST_F(PerfPredictorTabHelperTest, NonHttpPagesAndNegativeCounts) {
  for (const char* page : {"tessal://settings/", "file:///home/a.html"}) {
    Navigate(GURL(page));
    Load(Info("https://cdn.com/a.js", RequestDestination::kScript, 5, 5));
    EXPECT_TRUE(helper()->predictor().features().empty()) << page;
    EXPECT_TRUE(helper()->predictor().main_frame_url().is_empty()) << page;
  }
  Navigate(kPage);
  // Negative sizes count as 0 bytes, but the request itself is still counted.
  Load(Info("https://cdn.com/a.js", RequestDestination::kScript, -5, -7));
  EXPECT_EQ(1, Feature("resources.script.requestCount"));
  EXPECT_EQ(0, Feature("resources.script.size"));
  EXPECT_EQ(0, Feature("transfer.total.size"));
}

// Feature values are milliseconds with their fraction: 1500 microseconds become 1.5 and 2250
// become 2.25.
TEST_F(PerfPredictorTabHelperTest, TimingReachesThePredictorThroughTheTracker) {
  Navigate(kPage);
  page_load_metrics::mojom::PageLoadTiming timing;
  timing.document_timing.dom_content_loaded_event_start =
      base::Microseconds(1500);
  // DOMContentLoaded alone reaches no observer.
  auto* metrics =
      page_load_metrics::MetricsWebContentsObserver::FromWebContents(
          tab_.get());
  metrics->OnTimingUpdated(timing);
  EXPECT_FALSE(Has("metrics.observedDomContentLoaded"));
  timing.paint_timing.first_contentful_paint = base::Microseconds(2250);
  // The first contentful paint is a milestone the observer listens for, and the DOMContentLoaded
  // time set earlier arrives in the same structure.
  metrics->OnTimingUpdated(timing);
  EXPECT_EQ(1.5, Feature("metrics.observedDomContentLoaded"));
  EXPECT_EQ(2.25, Feature("metrics.observedFirstVisualChange"));
  // The largest TimeDelta stands for an unbounded time and comes out as infinity, not as a very
  // large number.
  timing.paint_timing.first_meaningful_paint = base::TimeDelta::Max();
  timing.document_timing.load_event_start = base::Milliseconds(4000);
  metrics->OnTimingUpdated(timing);
  EXPECT_EQ(std::numeric_limits<double>::infinity(),
            Feature("metrics.firstMeaningfulPaint"));
  EXPECT_EQ(4000, Feature("metrics.observedLoad"));
}

// A tab without the helper shows which loads the observer followed: it
// logs at commit, unless it stopped at a prerender's start.
TEST_F(PerfPredictorTabHelperTest, ObservedLoadsOfATabWithoutTheHelper) {
  // Given only the metrics observer and not the usual tab helpers, so each followed load that
  // commits fails to find the helper and logs it.
  auto tab = content::WebContentsTester::CreateTestWebContents(profile_.get());
  page_load_metrics::MetricsWebContentsObserver::CreateForWebContents(
      tab.get());
  content::MockNavigationHandle prerender(kNextPage, tab.get());
  // Outside the primary tree and not a fenced frame, the navigation is taken for a prerender, and
  // its observer stops before commit.
  prerender.set_is_in_primary_tree(false);
  tab->DidStartNavigation(&prerender);
  tab->DidFinishNavigation(&prerender);
  EXPECT_FALSE(log_.Contains("could not get PerfPredictorTabHelper"));

  content::MockNavigationHandle fenced(kNextPage, tab.get());
  fenced.set_is_in_primary_tree(false);
  // This flag is the one difference from the prerender above. The observer goes on for a fenced
  // frame, so it reaches commit and logs.
  fenced.set_is_in_fenced_frame_tree(true);
  tab->DidStartNavigation(&fenced);
  tab->DidFinishNavigation(&fenced);
  // The message opens with the navigation's id, which ties it to the fenced load.
  EXPECT_TRUE(log_.Contains(std::to_string(fenced.GetNavigationId()) +
                            " could not get PerfPredictorTabHelper"));

  // The next check searches without an id and would otherwise find the fenced load's message.
  log_.Clear();
  Navigate(kPage, tab.get());
  EXPECT_TRUE(log_.Contains(" could not get PerfPredictorTabHelper"));
  auto* metrics =
      page_load_metrics::MetricsWebContentsObserver::FromWebContents(tab.get());
  // Finding no helper at commit ends the observation, so the committed load keeps no observer.
  EXPECT_EQ(0u, metrics->committed_load()->observer_count());
}

// The tab helper works in an off-the-record tab too: it counts requests and loads and records
// savings. What is missing is the company's name and the page timing, the latter because the
// metrics observer stops at commit.
TEST_F(PerfPredictorTabHelperTest, AnOffTheRecordTab) {
  Profile* otr = profile_->GetPrimaryOTRProfile(/*create_if_needed=*/true);
  std::unique_ptr<content::WebContents> tab = NewTab(otr);
  Navigate(kPage, tab.get());
  helper(tab.get())->OnBlockedSubresource(
      "https://www.google-analytics.com/ga.js");
  Load(Info("https://cdn.com/a.js", RequestDestination::kScript, 2000, 2500),
       tab.get());
  page_load_metrics::mojom::PageLoadTiming timing;
  timing.document_timing.load_event_start = base::Milliseconds(10);
  page_load_metrics::MetricsWebContentsObserver::FromWebContents(tab.get())
      ->OnTimingUpdated(timing);
  EXPECT_EQ(1, Feature("adblockRequests", tab.get()));
  // The same request sets this feature to 1 in a regular tab.
  EXPECT_EQ(0, Feature(kGa, tab.get()));
  EXPECT_EQ(1, Feature("resources.script.requestCount", tab.get()));
  EXPECT_EQ(0, Feature("metrics.observedLoad", tab.get()));
  const uint64_t estimate =
      EstimateToBytes(helper(tab.get())->predictor().EstimateSavedBytes());
  ASSERT_GT(estimate, 0u);
  // Read from the off-the-record profile and compared with the same profile afterwards, so the
  // check holds whatever total it began with.
  const uint64_t before = Total(otr);
  tab.reset();
  EXPECT_EQ(before + estimate, Total(otr));
}

// The conversion depends on nothing but its argument, so it runs without the fixture. Infinity
// becomes 0 while 1e30, finite but too large, becomes the largest count; the last case is 2^64
// exactly, the first double that no longer fits.
TEST(PerfPredictorSavingsTest, EstimatesBecomeWholeBytes) {
  const struct {
    double estimate;
    uint64_t bytes;
  } kCases[] = {
      {999.9, 999},
      {0.99, 0},
      {0, 0},
      {-5, 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
      {std::numeric_limits<double>::infinity(), 0},
      {1e30, std::numeric_limits<uint64_t>::max()},
      {18446744073709551616.0, std::numeric_limits<uint64_t>::max()},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.bytes, EstimateToBytes(c.estimate)) << c.estimate;
  }
}

// The total is stored as decimal text, so a stored text of 12345 is added to and gives 13345,
// while the number 12345 counts as 0 and gives 1000. Text with trailing letters or a minus sign
// counts as 0 too. The last two cases would pass the largest count and stop at it.
TEST_F(PerfPredictorTabHelperTest, AddingToTheStoredTotal) {
  const struct {
    std::optional<base::Value> stored;
    uint64_t add;
    const char* total;
  } kCases[] = {
      {base::Value("12345"), 1000, "13345"},
      {base::Value(12345), 1000, "1000"},
      {base::Value("12abc"), 7, "7"},
      {base::Value("-3"), 7, "7"},
      {std::nullopt, 999, "999"},
      {base::Value("18446744073709551615"), 5, "18446744073709551615"},
      {base::Value("18446744073709551610"), 100, "18446744073709551615"},
  };
  for (const auto& c : kCases) {
    auto* prefs = profile_->GetTestingPrefService();
    // No stored value means that the preference is cleared, which also removes what the case
    // before left behind.
    if (c.stored) {
      prefs->SetUserPref(kBandwidthSavedBytes, c.stored->Clone());
    } else {
      prefs->ClearPref(kBandwidthSavedBytes);
    }
    AddBandwidthSavings(prefs, c.add);
    // Read back as a string, because the text form is part of what is being checked.
    EXPECT_EQ(c.total, prefs->GetString(kBandwidthSavedBytes))
        << (c.stored ? c.stored->DebugString() : "none") << " + " << c.add;
  }
}

}  // namespace
}  // namespace pelva_perf_predictor
