// The filter-list service over real engines built from small lists: the
// merging of the two engines, the engine wrapper's translations and tags,
// the rebuild pipeline and the custom and localhost providers.

#include "components/pelva_palisar/browser/ad_block_service.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/metrics/field_trial_params.h"
#include "base/task/thread_pool.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider_manager.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/engine_source_observer.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/testing_pref_service.h"
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"
#include "services/network/public/cpp/features.h"
#include "url/origin.h"
#include "gtest/gtest.h"

namespace pelva_palisar {
namespace {

using blink::mojom::ResourceType;

// A list for one engine. In manual mode answers wait until Answer(), so a
// test can deliver them in any order.
class TestListProvider : public AdBlockFiltersProvider {
 public:
  // Tests keep the provider themselves and never pass it to the service, whose observers are given
  // the shared provider manager.
  TestListProvider(bool is_default_engine, std::string list)
      : AdBlockFiltersProvider(is_default_engine), list_(std::move(list)) {}

  void SetList(std::string list) {
    // The text is swapped before the observers hear of it, since a load they start at once reads
    // `list_`.
    list_ = std::move(list);
    NotifyObservers(is_default_engine());
  }
  void set_initialized(bool initialized) { initialized_ = initialized; }
  void set_manual(bool manual) { manual_ = manual; }
  size_t waiting() const { return waiting_.size(); }
  // Answers the `index`-th waiting load with the list it was asked for.
  void Answer(size_t index) {
    // The entry stays in `waiting_` after it has run, so the other indexes do not shift. The
    // callback can run once, so an index must not be answered twice.
    auto& [callback, list] = waiting_[index];
    std::move(callback).Run(AddListCallback(list, 0));
  }

  void LoadFilterSet(FilterSetLoadedCallback callback) override {
    if (manual_) {
      // The text is stored with the callback, so a later SetList() does not change what this load
      // will answer.
      waiting_.emplace_back(std::move(callback), list_);
      return;
    }
    std::move(callback).Run(AddListCallback(list_, 0));
  }
  std::string GetNameForDebugging() override { return "TestListProvider"; }
  bool IsInitialized() const override { return initialized_; }

 private:
  std::string list_;
  bool initialized_ = true;
  bool manual_ = false;
  std::vector<std::pair<FilterSetLoadedCallback, std::string>> waiting_;
};

class AdBlockServiceTest : public testing::Test {
 protected:
  AdBlockServiceTest() {
    // Has to precede StartService(), which writes the custom filters pref and hands the store to
    // the service.
    RegisterPrefsForAdBlockService(local_state_.registry());
  }
  ~AdBlockServiceTest() override {
    // Resetting the service only posts the deletion of the engines to their runner. The idle run
    // carries it out while the task environment and the test provider are still alive.
    service_.reset();
    task_environment_.RunUntilIdle();
  }

  // The default engine's lists come from a test provider, the additional
  // engine's from the custom filters.
  void StartService(const std::string& default_list,
                    const std::string& additional_list) {
    // The pref and the test provider are set up before the service is constructed, so its first
    // builds already find both lists.
    local_state_.SetString(kAdBlockCustomFilters, additional_list);
    default_provider_ =
        std::make_unique<TestListProvider>(/*is_default_engine=*/true,
                                           default_list);
    service_ = std::make_unique<AdBlockService>(
        &local_state_, "en-US", nullptr,
        base::ThreadPool::CreateSequencedTaskRunner(
            {base::MayBlock(), base::TaskPriority::USER_BLOCKING,
             base::TaskShutdownBehavior::SKIP_ON_SHUTDOWN}),
        AdBlockSubscriptionDownloadManager::DownloadManagerGetter(),
        base::FilePath());
    // Lets the first builds finish, so that a test starts with its rules loaded.
    task_environment_.RunUntilIdle();
  }

  // Runs `query` on the ad-block task runner and returns its answer.
  template <typename Result>
  Result OnRunner(base::OnceCallback<Result(AdBlockService*)> query) {
    // The task writes to this local through a raw pointer, which is valid because RunUntilIdle()
    // runs the task before the function returns. The optional also spares `Result` a default
    // constructor.
    std::optional<Result> result;
    service_->GetTaskRunner()->PostTask(
        FROM_HERE, base::BindOnce(
                       [](AdBlockService* service,
                          base::OnceCallback<Result(AdBlockService*)> query,
                          std::optional<Result>* result) {
                         *result = std::move(query).Run(service);
                       },
                       service_.get(), std::move(query), &result));
    task_environment_.RunUntilIdle();
    return std::move(*result);
  }

  // Goes through the merge of both engines with all three "previously" flags false, so the answer
  // depends on the two lists and the mode alone.
  RequestMatchResult Check(const std::string& url,
                           const std::string& source_host,
                           bool aggressive,
                           ResourceType type = ResourceType::kXhr) {
    return OnRunner(base::BindOnce(
        [](GURL url, std::string source_host, bool aggressive,
           ResourceType type, AdBlockService* service) {
          return service->ShouldStartRequest(url, type, source_host,
                                             aggressive, false, false, false);
        },
        GURL(url), source_host, aggressive, type));
  }

  // Bypasses the service's merge and its standard-mode rules, so a test sees what one engine holds
  // by itself.
  RequestMatchResult CheckEngine(AdBlockEngine* engine,
                                 const std::string& url,
                                 const std::string& source_host,
                                 ResourceType type) {
    return OnRunner(base::BindOnce(
        [](AdBlockEngine* engine, GURL url, std::string source_host,
           ResourceType type, AdBlockService*) {
          return engine->ShouldStartRequest(url, type, source_host, false,
                                            false, false);
        },
        engine, GURL(url), source_host, type));
  }

  // Declared first and so destroyed last, because the other members may still use runners and
  // tasks that belong to it.
  base::test::TaskEnvironment task_environment_;
  TestingPrefServiceSimple local_state_;
  std::unique_ptr<TestListProvider> default_provider_;
  std::unique_ptr<AdBlockService> service_;
};

// Two resources that tell the engines' redirects apart.
constexpr char kResources[] =
    R"([{"name":"a.js","aliases":[],"kind":{"mime":"application/javascript"},)"
    R"("content":"YQ=="},)"
    R"({"name":"b.js","aliases":[],"kind":{"mime":"application/javascript"},)"
    R"("content":"Yg=="}])";

TEST_F(AdBlockServiceTest, MergesTheTwoEnginesAnswers) {
  StartService(
      "||same.com^$important\n"
      "||cross.com^$important\n"
      "$removeparam=utm\n"
      "||both.com^$redirect=a.js\n"
      "||one.com^$redirect=a.js\n",
      "||same.com^\n"
      "@@||cross.com^\n"
      "|https://t.com/p?a=1|\n"
      "||both.com^$redirect=b.js\n");
  // A redirect rule names a resource, so both engines need these two before a.js or b.js can
  // become a data URL.
  OnRunner(base::BindOnce([](AdBlockService* service) {
    service->default_engine_for_testing()->UseResources(kResources);
    service->additional_engine_for_testing()->UseResources(kResources);
    // OnRunner() keeps the answer in an optional, which cannot hold void, so a lambda run for its
    // effect returns a filler.
    return 0;
  }));

  struct Case {
    const char* name;
    const char* url;
    const char* source_host;
    bool aggressive;
    bool matched;
    bool important;
    bool has_exception;
    std::optional<std::string> redirect;
    std::optional<std::string> rewritten_url;
  };
  // Rows that leave out `redirect` and `rewritten_url` expect neither. On same.com the default
  // match is discarded, so `important` is false although the default rule carries it, and
  // `matched` comes from the additional rule. On both.com each engine offers a redirect and b.js
  // wins; one.com has no additional rule, so a.js stays.
  const Case kCases[] = {
      // Same site in standard mode: only the additional engine counts, even
      // over an important default match.
      {"same site", "https://cdn.same.com/a.js", "same.com", false,
       true, false, false},
      // Cross-site important default match: returned as it is; the
      // additional engine (whose exception would show) is not asked.
      {"cross-site important", "https://cross.com/a.js", "page.com",
       false, true, true, false},
      // Standard mode drops the default engine's rewrite.
      {"standard rewrite", "https://t.com/p?a=1&utm=2", "page.com",
       false, false, false, false},
      // Aggressive mode asks the additional engine about the rewritten URL.
      {"aggressive rewrite", "https://t.com/p?a=1&utm=2", "page.com",
       true, true, false, false, std::nullopt, "https://t.com/p?a=1"},
      {"both redirect: additional wins", "https://both.com/x.js",
       "page.com", false, true, false, false,
       "data:application/javascript;base64,Yg=="},
      {"default redirect kept", "https://one.com/x.js", "page.com",
       false, true, false, false, "data:application/javascript;base64,YQ=="},
  };
  for (const Case& c : kCases) {
    RequestMatchResult result = Check(c.url, c.source_host, c.aggressive);
    EXPECT_EQ(result.matched, c.matched) << c.name;
    EXPECT_EQ(result.important, c.important) << c.name;
    EXPECT_EQ(result.has_exception, c.has_exception) << c.name;
    EXPECT_EQ(result.redirect, c.redirect) << c.name;
    EXPECT_EQ(result.rewritten_url, c.rewritten_url) << c.name;
  }
}

TEST_F(AdBlockServiceTest, CspDirectivesOfBothEngines) {
  // The default list has "a" for two hosts and the additional list has "b" for one of them, which
  // covers both, one and neither. Where both apply, "a" comes second because GetCspDirectives()
  // passes the default part as `into`.
  StartService("||both.example^$csp=a\n||one.example^$csp=a\n",
               "||both.example^$csp=b\n");
  struct Case {
    const char* url;
    std::optional<std::string> expected;
  } const kCases[] = {
      {"https://both.example/", "b, a"},
      {"https://one.example/", "a"},
      {"https://none.example/", std::nullopt},
  };
  for (const Case& c : kCases) {
    std::optional<std::string> csp = OnRunner(base::BindOnce(
        [](GURL url, AdBlockService* service) {
          return service->GetCspDirectives(url, ResourceType::kMainFrame,
                                           "page.example");
        },
        GURL(c.url)));
    EXPECT_EQ(csp, c.expected) << c.url;
  }
}

TEST_F(AdBlockServiceTest, CosmeticResourcesDropHasOnlyFromTheDefaultEngine) {
  // :has( first, after another parenthesis and beside other ones.
  StartService(
      "page.example##.plain\npage.example##div:has(.ad)\n"
      "page.example##:has(.q)\npage.example##a:not(.b):has(.c)\n"
      "page.example##li:nth-child(2)\n",
      "page.example##span:has(.x)\n");
  // Three of the five default rules use ":has(" and are missing in standard mode.
  // "li:nth-child(2)" stays, which shows that a parenthesis alone does not get a selector dropped.
  // Aggressive mode returns all five.
  struct Case {
    bool aggressive;
    std::vector<std::string> hide;
  } const kCases[] = {
      {false, {".plain", "li:nth-child(2)"}},
      {true,
       {".plain", ":has(.q)", "a:not(.b):has(.c)", "div:has(.ad)",
        "li:nth-child(2)"}},
  };
  for (const Case& c : kCases) {
    base::Value::Dict resources = OnRunner(base::BindOnce(
        [](bool aggressive, AdBlockService* service) {
          return service->UrlCosmeticResources("https://page.example/",
                                               aggressive);
        },
        c.aggressive));
    std::vector<std::string> hide;
    for (const base::Value& v : *resources.FindList("hide_selectors")) {
      hide.push_back(v.GetString());
    }
    // The order in which the engine lists selectors does not matter here. The expected lists are
    // written in byte order, with "." before ":" and both before letters.
    std::sort(hide.begin(), hide.end());
    EXPECT_EQ(hide, c.hide) << "aggressive " << c.aggressive;
    const base::Value::List* force = resources.FindList("force_hide_selectors");
    ASSERT_TRUE(force);
    ASSERT_EQ(force->size(), 1u);
    EXPECT_EQ((*force)[0].GetString(), "span:has(.x)");
  }
  // No rule names this site, yet the key is expected, because MergeResourcesInto() creates the
  // list in a forced merge.
  base::Value::Dict other = OnRunner(base::BindOnce([](AdBlockService* s) {
    return s->UrlCosmeticResources("https://other.example/", false);
  }));
  const base::Value::List* force = other.FindList("force_hide_selectors");
  ASSERT_TRUE(force) << "present even when empty";
  EXPECT_TRUE(force->empty());
}

TEST_F(AdBlockServiceTest, RequestTypeWords) {
  // "$image" rules see favicons; rules of no type see the typeless kinds.
  StartService("||img.example^$image\n||any.example^$other\n", "");
  AdBlockEngine* engine = service_->default_engine_for_testing();
  struct Case {
    ResourceType type;
    const char* word;
  } const kCases[] = {
      {ResourceType::kFavicon, "image"},
      {ResourceType::kImage, "image"},
      {ResourceType::kWorker, ""},
      {ResourceType::kSharedWorker, ""},
      {ResourceType::kPrefetch, ""},
      {ResourceType::kSubResource, "other"},
      {ResourceType::kPing, "ping"},
      {static_cast<ResourceType>(15), ""},
  };
  for (const Case& c : kCases) {
    // Compares the characters, not the pointers, as RequestTypeWord() gives a C string.
    EXPECT_STREQ(RequestTypeWord(c.type), c.word)
        << static_cast<int>(c.type);
  }
  // The same address is tried as a favicon and then as a script; the second answer shows that the
  // type decides, not just the host.
  EXPECT_TRUE(CheckEngine(engine, "https://img.example/f.ico", "page.example",
                          ResourceType::kFavicon)
                  .matched);
  EXPECT_FALSE(CheckEngine(engine, "https://img.example/f.ico", "page.example",
                           ResourceType::kScript)
                   .matched);
}

// The third-party test compares registrable domains (private registries
// included) of the request's origin and of https://source_host:80; network
// URLs take a shorter way to the same answer.
TEST(IsThirdPartyRequestTest, ComparesOriginsByRegistrableDomain) {
  // blogspot.com counts as a registry here, so a.blogspot.com and b.blogspot.com are two sites,
  // while x.a.blogspot.com and a.blogspot.com share one. co.uk is itself a registry and does not
  // equal a.co.uk. IP addresses and localhost have no registrable domain and are compared as whole
  // hosts. Scheme and port do not count.
  struct Case {
    const char* url;
    const char* source_host;
    bool third_party;
  } const kCases[] = {
      {"https://a.example.com/x", "a.example.com", false},
      {"https://cdn.example.com/x", "www.example.com", false},
      {"http://example.com:8080/x", "example.com", false},
      {"wss://live.example.com/s", "example.com", false},
      {"https://other.org/x", "example.com", true},
      {"https://a.blogspot.com/x", "b.blogspot.com", true},
      {"https://x.a.blogspot.com/x", "a.blogspot.com", false},
      {"https://10.0.0.1/x", "10.0.0.1", false},
      {"https://10.0.0.1/x", "10.0.0.2", true},
      {"http://localhost/x", "localhost", false},
      {"https://co.uk/x", "a.co.uk", true},
      {"https://example.com/x", "", true},
      {"https://example.com/x", "EXAMPLE.com", true},
      {"blob:https://cdn.example.com/1234", "example.com", false},
      {"data:text/plain,x", "example.com", true},
      {"ftp://files.example.com/x", "example.com", false},
      {"not a url", "example.com", true},
  };
  for (const Case& c : kCases) {
    // A blob URL takes the origin of the URL inside it, while a data URL or unparsable text has an
    // opaque origin that matches no host. The source host is expected to be normalised already,
    // which is why EXAMPLE.com does not equal example.com.
    const GURL url(c.url);
    EXPECT_EQ(IsThirdPartyRequest(url, c.source_host), c.third_party)
        << c.url << " from " << c.source_host;
    // Spells out the full origin comparison for the same row, so a change to the shorter way that
    // alters one of these answers shows up.
    EXPECT_EQ(
        IsThirdPartyRequest(url, c.source_host),
        !net::registry_controlled_domains::SameDomainOrHost(
            url::Origin::Create(url),
            url::Origin::CreateFromNormalizedTuple("https", c.source_host, 80),
            net::registry_controlled_domains::INCLUDE_PRIVATE_REGISTRIES))
        << c.url << " from " << c.source_host;
  }
}

TEST_F(AdBlockServiceTest, TagsReachTheDefaultEngineAndSurviveRebuilds) {
  StartService("||a.example^$tag=ta\n||b.example^$tag=tb\n",
               "||c.example^$tag=ta\n");
  // Enabling "ta" twice and switching off a tag that was never on must both leave the other tags
  // working.
  service_->EnableTag("ta", true);
  service_->EnableTag("ta", true);
  service_->EnableTag("tb", true);
  service_->EnableTag("unknown", false);
  task_environment_.RunUntilIdle();
  // The page is on a different site from the URLs tried. That matters in standard mode, where
  // ShouldStartRequest() discards default matches for same-site requests.
  auto blocked = [&](const char* url) {
    return Check(url, "page.example", false).matched;
  };
  EXPECT_TRUE(blocked("https://a.example/x.js"));
  EXPECT_TRUE(blocked("https://b.example/x.js"));
  // The additional list has this rule under "ta", which is on by now, so a match would mean that
  // the tag had reached that engine.
  EXPECT_FALSE(blocked("https://c.example/x.js")) << "additional gets no tags";

  // A rebuild re-applies the tags.
  default_provider_->SetList(
      "||a.example^$tag=ta\n||b.example^$tag=tb\n||d.example^\n");
  task_environment_.RunUntilIdle();
  // Only the new list has d.example, so a match proves that the rebuild took place before the
  // tagged rules are tried again.
  EXPECT_TRUE(blocked("https://d.example/x.js"));
  EXPECT_TRUE(blocked("https://a.example/x.js"));
  EXPECT_TRUE(blocked("https://b.example/x.js"));

  service_->EnableTag("ta", false);
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(blocked("https://a.example/x.js"));
}

TEST_F(AdBlockServiceTest, AFailedRebuildKeepsTheOldRulesAndIsTimed) {
  StartService("||old.example^\n", "");
  // Created after StartService(), so the first build is not counted and the total of 1 below is
  // the failed rebuild alone.
  base::HistogramTester histograms;
  base::test::ScopedLogCapture log;
  // The bytes 0xff 0xfe are not valid UTF-8 and spoil the whole list: new.example on the sound
  // first line is not blocked either, while old.example still is.
  default_provider_->SetList("||new.example^\n\xff\xfe");
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(Check("https://old.example/x.js", "page.example", false).matched);
  EXPECT_FALSE(
      Check("https://new.example/x.js", "page.example", false).matched);
  EXPECT_TRUE(log.Contains("AdBlockEngine::OnFilterSetLoaded failed: "));
  histograms.ExpectTotalCount(kMakeEngineWithRulesDefaultHistogram, 1);
}

TEST_F(AdBlockServiceTest, UnreadableResourcesKeepTheRules) {
  StartService("||old.example^\n", "");
  // Set up before the call, as the failure is logged on the task runner while OnRunner() waits.
  // The check of old.example then shows that failed resources leave the list rules working.
  base::test::ScopedLogCapture log;
  OnRunner(base::BindOnce([](AdBlockService* service) {
    service->default_engine_for_testing()->UseResources("");
    return 0;
  }));
  EXPECT_TRUE(log.Contains("AdBlockEngine::UseResources failed"));
  EXPECT_TRUE(Check("https://old.example/x.js", "page.example", false).matched);
}

// The feature's policy, parameters or their defaults, reaches both engines
// and is kept across a rebuild; without the feature the engines keep their
// own.
TEST_F(AdBlockServiceTest, RegexDiscardPolicyFromTheFeature) {
  struct Case {
    const char* name;
    bool enabled;
    base::FieldTrialParams params;
    std::optional<std::pair<uint64_t, uint64_t>> policy;
  } const kCases[] = {
      {"feature off", false, {}, std::nullopt},
      {"defaults", true, {}, std::make_pair(0u, 180u)},
      {"parameters",
       true,
       {{features::kAdblockCleanupIntervalSecParam, "30"},
        {features::kAdblockDiscardUnusedSecParam, "5"}},
       std::make_pair(30u, 5u)},
  };
  for (const Case& c : kCases) {
    // Opened for each row before StartService(), because the service reads the feature once, in
    // its constructor. The "feature off" row relies on the feature being off by default.
    base::test::ScopedFeatureList feature;
    if (c.enabled) {
      feature.InitAndEnableFeatureWithParameters(
          features::kAdblockOverrideRegexDiscardPolicy, c.params);
    }
    StartService("||a.example^\n", "||b.example^\n");
    // Rebuilds the default engine. c.example is in no earlier list, so the assertion below makes
    // sure the policy is read after the rebuild and not before it.
    default_provider_->SetList("||c.example^\n");
    task_environment_.RunUntilIdle();
    ASSERT_TRUE(Check("https://c.example/x.js", "page.example", false).matched)
        << c.name << ": rebuilt";
    for (AdBlockEngine* engine : {service_->default_engine_for_testing(),
                                  service_->additional_engine_for_testing()}) {
      std::optional<std::pair<uint64_t, uint64_t>> policy =
          OnRunner(base::BindOnce(
              [](AdBlockEngine* engine, AdBlockService*) {
                const auto& kept = engine->regex_discard_policy_for_testing();
                return kept ? std::make_optional(std::make_pair(
                                  kept->cleanup_interval_sec,
                                  kept->discard_unused_sec))
                            : std::nullopt;
              },
              engine));
      EXPECT_EQ(policy, c.policy)
          << c.name << (engine->IsDefaultEngine() ? " default" : " additional");
    }
    // The service and its engines have to be gone before `feature` leaves scope and before the
    // next row replaces the test provider.
    service_.reset();
    task_environment_.RunUntilIdle();
  }
}

TEST_F(AdBlockServiceTest, DebugInfoOfBothEngines) {
  StartService("", "");
  base::test::TestFuture<base::Value::Dict, base::Value::Dict> future;
  service_->GetDebugInfoAsync(future.GetCallback());
  // Runs the loop through both round trips of GetDebugInfoAsync(); the callback fires after the
  // second.
  ASSERT_TRUE(future.Wait());
  for (const base::Value::Dict* info :
       {&std::get<0>(future.Get()), &std::get<1>(future.Get())}) {
    // An engine with no rules reports zero and an empty list, not missing keys.
    EXPECT_EQ(info->FindInt("compiled_regex_count"), 0);
    ASSERT_TRUE(info->FindList("regex_data"));
    EXPECT_TRUE(info->FindList("regex_data")->empty());
  }
}

TEST_F(AdBlockServiceTest, CustomRulesAppendExactlyAndRebuildOnce) {
  StartService("", "");
  AdBlockCustomFiltersProvider* custom = service_->custom_filters_provider();
  // Starts counting after the first build, so the totals are rebuilds caused by custom rules: 1
  // after the first addition and 3 after two more.
  base::HistogramTester histograms;
  EXPECT_TRUE(custom->AddHostCosmeticFilter(".ad", "page.example"));
  task_environment_.RunUntilIdle();
  histograms.ExpectTotalCount(kMakeEngineWithRulesAdditionalHistogram, 1);
  EXPECT_TRUE(custom->AddFirstPartyException("blocked.example"));
  // The identical rule is appended a second time rather than recognised, and it brings a rebuild
  // of its own.
  EXPECT_TRUE(custom->AddFirstPartyException("blocked.example"));
  task_environment_.RunUntilIdle();
  histograms.ExpectTotalCount(kMakeEngineWithRulesAdditionalHistogram, 3);
  // A rule is written with a newline before and after it, so it starts on its own line even when
  // the text before it has no final newline.
  EXPECT_EQ(local_state_.GetString(kAdBlockCustomFilters),
            "\npage.example##.ad\n"
            "\n@@||blocked.example^$first-party\n"
            "\n@@||blocked.example^$first-party\n");

  const std::string stored = local_state_.GetString(kAdBlockCustomFilters);
  // Texts that would start a rule of their own are refused and unwritten.
  const char* const kRefusedSelectors[] = {
      ".ad\n||evil.example^$redirect=a.js", ".ad\r##+js(x)", ".ad\t", ".ad\x7f"};
  // These selectors all hold a control character. The first would turn one addition into two
  // lines: page.example##.ad and a separate network rule for evil.example.
  for (const char* selector : kRefusedSelectors) {
    EXPECT_FALSE(custom->AddHostCosmeticFilter(selector, "page.example"))
        << selector;
  }
  const char* const kRefusedHosts[] = {
      "page.example\n||evil.example^", "page.example$important",
      "page.example/x", "a|b", "[::1", ""};
  // Several of these characters have a meaning in a rule: "$" would begin its options, and "|" is
  // an anchor. Both functions put the host into the rule text, so both have to refuse it.
  for (const char* host : kRefusedHosts) {
    EXPECT_FALSE(custom->AddHostCosmeticFilter(".ad", host)) << host;
    EXPECT_FALSE(custom->AddFirstPartyException(host)) << host;
  }
  task_environment_.RunUntilIdle();
  // Still 3, as a refused text must not cause a rebuild.
  histograms.ExpectTotalCount(kMakeEngineWithRulesAdditionalHistogram, 3);
  EXPECT_EQ(local_state_.GetString(kAdBlockCustomFilters), stored);
}

// The parameter says whether the features that bring in the localhost provider are on.
class LocalhostTest : public AdBlockServiceTest,
                      public testing::WithParamInterface<bool> {};

TEST_P(LocalhostTest, BadfilterCancelsOnlyTheDefaultEnginesCopy) {
  const bool with_provider = GetParam();
  base::test::ScopedFeatureList features;
  if (with_provider) {
    // Meets all three conditions of LocalhostExceptionsWanted(). It has to happen before
    // StartService(), as the service decides on the provider in its constructor.
    features.InitWithFeaturesAndParameters(
        {{network::features::kLocalNetworkAccessChecks,
          {{"LocalNetworkAccessChecksWarn", "false"}}},
         {network::features::kLocalNetworkAccessChecksWebSockets, {}}},
        {});
  }
  // Both engines get exactly this text, because a $badfilter rule cancels only a rule that is
  // otherwise identical, options included. The checks come from page.example, which is third-party
  // and not among the excluded domains, so the rule applies unless cancelled.
  constexpr char kRule[] =
      "||127.0.0.1^$third-party,domain=~localhost|~[::1]|~[::ffff:7f00:1]";
  StartService(std::string(kRule) + "\n||localhost^$third-party\n", kRule);
  auto check = [&](AdBlockEngine* engine, const char* url) {
    return CheckEngine(engine, url, "page.example", ResourceType::kXhr)
        .matched;
  };
  // Blocked when the provider is absent and let through when it is present.
  EXPECT_EQ(check(service_->default_engine_for_testing(),
                  "http://127.0.0.1/x"),
            !with_provider);
  // The additional engine keeps its copy in both runs, so a rule from the custom filters is not
  // undone by the provider.
  EXPECT_TRUE(
      check(service_->additional_engine_for_testing(), "http://127.0.0.1/x"));
  // Differs from the cancelled rule in its options: stays.
  EXPECT_TRUE(
      check(service_->default_engine_for_testing(), "http://localhost/x"));
}

INSTANTIATE_TEST_SUITE_P(All, LocalhostTest, testing::Bool());

}  // namespace
}  // namespace pelva_palisar
