// One page of the shared request corpus through a started browser: its
// blocks go through Palisar's blocked-event dispatch to the profile's real
// registry, its loads through the tab, and the next navigation adds the
// page's estimate to the profile's total, which the next start reads back.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/strings/string_split.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/values.h"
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
#include "components/prefs/pref_service.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "ui/base/resource/resource_bundle.h"

namespace pelva_perf_predictor {
namespace {

using network::mojom::RequestDestination;

constexpr char kCorpusPage[] = "https://www.notebookcheck.com";

struct CorpusRequest {
  GURL url;
  std::string type;
  bool blocked;
};

// The corpus lines of `page`: a line listing a rule that is no exception
// is a block, any other a load.
std::vector<CorpusRequest> ReadPage(const base::FilePath& corpus,
                                    const std::string& page) {
  std::string text;
  std::vector<CorpusRequest> requests;
  if (!base::ReadFileToString(corpus, &text)) {
    return requests;
  }
  for (std::string_view line : base::SplitStringPiece(
           text, "\n", base::TRIM_WHITESPACE, base::SPLIT_WANT_NONEMPTY)) {
    std::optional<base::Value::Dict> record = base::JSONReader::ReadDict(line);
    if (!record || !record->FindString("sourceUrl") ||
        *record->FindString("sourceUrl") != page) {
      continue;
    }
    bool blocked = false;
    if (const base::Value::List* filters = record->FindList("filters")) {
      for (const base::Value& filter : *filters) {
        if (filter.is_string() && !filter.GetString().starts_with("@@")) {
          blocked = true;
        }
      }
    }
    const std::string* url = record->FindString("url");
    const std::string* type = record->FindString("type");
    requests.push_back({GURL(url ? *url : ""), type ? *type : "", blocked});
  }
  return requests;
}

RequestDestination DestinationOf(const std::string& type) {
  if (type == "script") return RequestDestination::kScript;
  if (type == "image") return RequestDestination::kImage;
  if (type == "stylesheet") return RequestDestination::kStyle;
  if (type == "font") return RequestDestination::kFont;
  if (type == "media") return RequestDestination::kVideo;
  if (type == "document") return RequestDestination::kIframe;
  return RequestDestination::kEmpty;
}

class PerfPredictorEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    chrome::RegisterPathProvider();
    // What the system's extra part does before the first profile.
    RegisterPelvaKeyedServiceFactories();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    user_data_dir_ = temp_dir_.GetPath().Append("user data");
    path_override_ = std::make_unique<base::ScopedPathOverride>(
        chrome::DIR_USER_DATA, user_data_dir_);
    ui::ResourceBundle::InitSharedInstanceWithLocale("en-US");
    ui::ResourceBundle::GetSharedInstance().AddDataPackFromPath(
        base::FilePath(TESSAL_FRAMEWORK_DIR)
            .Append("Resources")
            .Append("pelva_resources.pak"),
        ui::kScaleFactorNone);
  }
  void TearDown() override {
    task_environment_.RunUntilIdle();
    ui::ResourceBundle::CleanupSharedInstance();
  }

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
  const base::FilePath corpus = base::FilePath(TESSAL_TEST_DATA_DIR)
                                    .Append("requests")
                                    .Append("annotated-dev.jsonl");
  const std::vector<CorpusRequest> requests = ReadPage(corpus, kCorpusPage);
  if (requests.empty()) {
    GTEST_SKIP() << "no corpus page " << kCorpusPage << " in " << corpus;
  }
  uint64_t expected = 0;
  {
    auto parts = Start();
    Profile* profile = parts->profile();
    NamedThirdPartyRegistry* registry =
        NamedThirdPartyRegistryFactory::GetForBrowserContext(profile);
    ASSERT_TRUE(registry && registry->initialized());
    std::unique_ptr<content::WebContents> tab =
        content::WebContentsTester::CreateTestWebContents(profile);
    TabHelpers::AttachTabHelpers(tab.get());
    auto tester = content::WebContentsTester::For(tab.get());
    tester->NavigateAndCommit(GURL(kCorpusPage));
    for (const CorpusRequest& request : requests) {
      if (request.blocked) {
        pelva_palisar::PelvaPalisarWebContentsObserver::DispatchBlockedEvent(
            request.url, tab->GetPrimaryMainFrameTreeNodeId(), "palisarAds");
        continue;
      }
      blink::mojom::ResourceLoadInfo info;
      info.final_url = request.url;
      info.request_destination = DestinationOf(request.type);
      // The corpus has no sizes: each load is a small, fixed one.
      info.raw_body_bytes = 4000;
      info.total_received_bytes = 4500;
      tester->TestResourceLoadComplete(tab->GetPrimaryMainFrame(), info);
    }
    const BandwidthSavingsPredictor& predictor =
        PerfPredictorTabHelper::FromWebContents(tab.get())->predictor();
    EXPECT_EQ(1, predictor.features().at("thirdParties.Google Analytics.blocked"));
    expected = EstimateToBytes(predictor.EstimateSavedBytes());
    ASSERT_GT(expected, 0u);
    PrefService* prefs = profile->GetPrefs();
    const uint64_t before = prefs->GetUint64(kBandwidthSavedBytes);
    tester->NavigateAndCommit(GURL("https://www.example.com/"));
    EXPECT_EQ(before + expected, prefs->GetUint64(kBandwidthSavedBytes));
    expected += before;
    tab.reset();
    parts->PostMainMessageLoopRun();
  }
  auto parts = Start();
  EXPECT_EQ(expected, parts->profile_prefs()->GetUint64(kBandwidthSavedBytes));
  parts->PostMainMessageLoopRun();
}

}  // namespace
}  // namespace pelva_perf_predictor
