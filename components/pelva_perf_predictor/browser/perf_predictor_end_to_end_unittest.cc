// One page of the shared request corpus through a started browser: its
// blocks go through Palisar's blocked-event dispatch to the profile's real
// registry, its loads through the tab, and the next navigation adds the
// page's estimate to the profile's total, which the next start reads back.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "base/files/file_path.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "browser/pelva_keyed_service_factories.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "chrome/browser/chrome_browser_main.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/startup_data.h"
#include "chrome/browser/ui/tab_helpers.h"
#include "chrome/common/chrome_paths.h"
#include "components/constants/pref_names.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry.h"
#include "components/pelva_perf_predictor/browser/named_third_party_registry_factory.h"
#include "components/pelva_perf_predictor/browser/perf_predictor_tab_helper.h"
#include "components/pelva_perf_predictor/browser/test/corpus_pages.h"
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "ui/base/resource/resource_bundle.h"

namespace pelva_perf_predictor {
namespace {

// The page must have a blocked Google Analytics request, because the test looks that company's
// feature up by name and fails if it is absent.
constexpr char kCorpusPage[] = "https://www.notebookcheck.com";

// Runs browser start-up over a temporary user data directory, so that two starts within one test
// read and write the same stored preferences. The task environment is declared first and so
// destroyed last, after the path override and the directory.
class PerfPredictorEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    chrome::RegisterPathProvider();
    // What the system's extra part does before the first profile.
    RegisterPelvaKeyedServiceFactories();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    user_data_dir_ = temp_dir_.GetPath().Append("user data");
    // The override and the StartupData made in Start() carry the same path, so code that looks the
    // directory up and code that is handed it agree.
    path_override_ = std::make_unique<base::ScopedPathOverride>(
        chrome::DIR_USER_DATA, user_data_dir_);
    ASSERT_TRUE(test::LoadShippedResources(TESSAL_FRAMEWORK_DIR));
  }
  void TearDown() override {
    // Runs whatever is still queued while the shared resource bundle exists; after the clean-up a
    // late task could no longer read from it.
    task_environment_.RunUntilIdle();
    ui::ResourceBundle::CleanupSharedInstance();
  }

  // Takes a browser through its three start-up stages in order, each expected to return 0, and
  // hands the parts to the caller, who ends them with PostMainMessageLoopRun(). The checks are
  // EXPECT because ASSERT cannot be used in a function that returns a value.
  std::unique_ptr<ChromeBrowserMainParts> Start() {
    auto parts = std::make_unique<ChromeBrowserMainParts>(
        false, std::make_unique<StartupData>(user_data_dir_));
    EXPECT_EQ(0, parts->PreEarlyInitialization());
    EXPECT_EQ(0, parts->PreCreateThreads());
    EXPECT_EQ(0, parts->PreMainMessageLoopRun());
    // The registry's list is parsed on the pool.
    task_environment_.RunUntilIdle();
    return parts;
  }

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  base::FilePath user_data_dir_;
  std::unique_ptr<base::ScopedPathOverride> path_override_;
};

TEST_F(PerfPredictorEndToEndTest, ACorpusPagesSavingsReachTheStoredTotal) {
  const std::vector<test::CorpusPage> pages =
      test::ReadCorpusPages(TESSAL_TEST_DATA_DIR);
  auto page =
      std::ranges::find(pages, GURL(kCorpusPage), &test::CorpusPage::url);
  // Without the corpus page there is nothing to replay, so the test is skipped rather than failed.
  if (page == pages.end()) {
    GTEST_SKIP() << "no corpus page " << kCorpusPage << " under "
                 << TESSAL_TEST_DATA_DIR;
  }
  // Lives outside the block because the second start is compared with it after the first browser
  // is gone.
  uint64_t expected = 0;
  {
    // The enclosing block destroys the first browser's parts before the second start, so the last
    // check can only be met by a total that was stored.
    auto parts = Start();
    Profile* profile = parts->profile();
    NamedThirdPartyRegistry* registry =
        NamedThirdPartyRegistryFactory::GetForBrowserContext(profile);
    // The Google Analytics check further down needs the parsed list, so a registry that is not
    // ready stops the test here.
    ASSERT_TRUE(registry && registry->initialized());
    std::unique_ptr<content::WebContents> tab =
        content::WebContentsTester::CreateTestWebContents(profile);
    TabHelpers::AttachTabHelpers(tab.get());
    auto tester = content::WebContentsTester::For(tab.get());
    tester->NavigateAndCommit(GURL(kCorpusPage));
    for (const test::CorpusRequest& request : page->requests) {
      if (request.blocked) {
        pelva_palisar::PelvaPalisarWebContentsObserver::DispatchBlockedEvent(
            GURL(request.url), tab->GetPrimaryMainFrameTreeNodeId(),
            "palisarAds");
      } else {
        tester->TestResourceLoadComplete(tab->GetPrimaryMainFrame(),
                                         request.load);
      }
    }
    const BandwidthSavingsPredictor& predictor =
        PerfPredictorTabHelper::FromWebContents(tab.get())->predictor();
    // A flag rather than a count: it stays 1 however many of the company's requests the page had
    // blocked.
    EXPECT_EQ(1,
              predictor.features().at("thirdParties.Google Analytics.blocked"));
    // Taken before the next navigation, whose start resets the predictor and would leave nothing
    // to compare with.
    expected = EstimateToBytes(predictor.EstimateSavedBytes());
    // With an estimate of 0 the comparisons below would hold even if nothing were recorded.
    ASSERT_GT(expected, 0u);
    PrefService* prefs = profile->GetPrefs();
    const uint64_t before = prefs->GetUint64(kBandwidthSavedBytes);
    // The new navigation has another id than the committed one, which is what makes the helper
    // record the page as it starts.
    tester->NavigateAndCommit(GURL("https://www.example.com/"));
    EXPECT_EQ(before + expected, prefs->GetUint64(kBandwidthSavedBytes));
    // From here on this is the whole stored total, not just one page's share.
    expected += before;
    // The tab goes while its profile still exists, since its helper records into the profile's
    // preferences once more as it is destroyed. The second page had no requests, and the final
    // comparison shows that it added nothing.
    tab.reset();
    parts->PostMainMessageLoopRun();
  }
  auto parts = Start();
  EXPECT_EQ(expected, parts->profile_prefs()->GetUint64(kBandwidthSavedBytes));
  parts->PostMainMessageLoopRun();
}

}  // namespace
}  // namespace pelva_perf_predictor
