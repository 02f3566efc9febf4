// The catalog lists' enable state over local state: the one-time regional
// step, feature defaults, hidden and other-platform lists, the update
// request and its timer, and the usage metric.

#include "components/pelva_palisar/browser/ad_block_component_service_manager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/json/json_writer.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "base/test/test_future.h"
#include "components/component_updater/component_updater_service.h"
#include "components/pelva_component_updater/browser/pelva_on_demand_updater.h"
#include "components/pelva_palisar/browser/ad_block_component_installer.h"
#include "components/pelva_palisar/browser/ad_block_filter_list_catalog_provider.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/filter_list_usage_recorder.h"
#include "components/prefs/testing_pref_service.h"
#include "gtest/gtest.h"

namespace pelva_palisar {
namespace {

using Priority = component_updater::OnDemandUpdater::Priority;

// Records each request and answers it, later, with `answer`.
class RecordingUpdater : public component_updater::OnDemandUpdater {
 public:
  struct Call {
    std::vector<std::string> ids;
    Priority priority;
  };

  void OnDemandUpdate(const std::vector<std::string>& ids,
                      Priority priority,
                      component_updater::Callback callback) override {
    calls.push_back({ids, priority});
    // BindOnce copies `answer` at this point, so a test has to set it before it makes the request.
    // Posting the reply keeps the callback from running inside the caller's own stack.
    base::SequencedTaskRunner::GetCurrentDefault()->PostTask(
        FROM_HERE, base::BindOnce(std::move(callback), answer));
  }
  // Forwards to the list overload, so `calls` has one shape whichever overload was used.
  void OnDemandUpdate(const std::string& id,
                      Priority priority,
                      component_updater::Callback callback) override {
    OnDemandUpdate(std::vector<std::string>{id}, priority,
                   std::move(callback));
  }

  std::vector<Call> calls;
  update_client::Error answer = update_client::Error::NONE;
};

// The component id is derived from the uuid: "a" gives "component-a", which is what the update
// test looks for in the requested ids. Fields not set here keep the struct's defaults until a test
// changes them.
FilterListCatalogEntry Entry(const std::string& uuid,
                             std::vector<std::string> langs = {}) {
  FilterListCatalogEntry entry;
  entry.uuid = uuid;
  entry.title = "List " + uuid;
  entry.langs = std::move(langs);
  entry.component_id = "component-" + uuid;
  return entry;
}

// The record stored for each list. Tests use it both to write state and as the expected value, so
// a stored record with any further key would fail the comparison.
base::Value Enabled(bool enabled) {
  base::Value::Dict dict;
  dict.Set("enabled", enabled);
  return base::Value(std::move(dict));
}

class AdBlockComponentServiceManagerTest : public testing::Test {
 protected:
  AdBlockComponentServiceManagerTest() {
    // The prefs have to be registered before a test or the manager reads or writes them. The
    // manager itself is not built here, so each test can first set up state and features.
    RegisterPrefsForAdBlockService(local_state_.registry());
    pelva_component_updater::GetOnDemandUpdateService()
        ->SetOnDemandUpdateService(&updater_);
  }
  ~AdBlockComponentServiceManagerTest() override {
    // The manager goes first, while the updater is still installed. The global service is then
    // cleared before the `updater_` member it points to is destroyed.
    manager_.reset();
    pelva_component_updater::GetOnDemandUpdateService()
        ->ClearOnDemandUpdateService();
  }

  // Builds the manager on the first call and returns the same one afterwards, so `locale` counts
  // only on a call that builds it. A test that needs another start has to reset `manager_` first.
  AdBlockComponentServiceManager& Manager(const std::string& locale = "en-US") {
    if (!manager_) {
      manager_ = std::make_unique<AdBlockComponentServiceManager>(
          &local_state_, locale, nullptr, &catalog_provider_, &recorder_);
    }
    return *manager_;
  }

  // Null means that the list has no entry, which the tests keep apart from an entry stored as
  // false. The pointer leads into the pref's own dictionary, so read it before the next write.
  const base::Value* State(const std::string& uuid) {
    return local_state_.GetDict(kAdBlockRegionalFilters).Find(uuid);
  }
  void SetState(const std::string& uuid, bool enabled) {
    // SetDict replaces the whole pref, so the new entry is added to a copy that still holds the
    // other lists.
    base::Value::Dict filters =
        local_state_.GetDict(kAdBlockRegionalFilters).Clone();
    filters.Set(uuid, Enabled(enabled));
    local_state_.SetDict(kAdBlockRegionalFilters, std::move(filters));
  }

  // Mock time lets the timer test jump over minutes. Being declared first, the environment
  // outlives the members below, and `manager_`, declared last, is destroyed before the objects
  // whose addresses it was given.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  TestingPrefServiceSimple local_state_;
  RecordingUpdater updater_;
  AdBlockFilterListCatalogProvider catalog_provider_{nullptr};
  FilterListUsageRecorder recorder_{&local_state_};
  std::unique_ptr<AdBlockComponentServiceManager> manager_;
};

TEST_F(AdBlockComponentServiceManagerTest, FreshProfileTurnsOnRegionalListsOnce) {
  AdBlockComponentServiceManager& manager = Manager("de-DE");
  // Both German lists match the locale and get an entry. The French one gets none at all, rather
  // than one stored as false.
  manager.SetFilterListCatalog(
      {Entry("de-1", {"de"}), Entry("fr", {"fr"}), Entry("de-2", {"de"})});
  EXPECT_EQ(Enabled(true), *State("de-1"));
  EXPECT_EQ(Enabled(true), *State("de-2"));
  EXPECT_EQ(nullptr, State("fr"));
  EXPECT_TRUE(local_state_.GetBoolean(kAdBlockCheckedAllDefaultRegions));

  // The flag checked above is set by now, so "de-3" stays without an entry although its language
  // matches, and the earlier choices stay as they were.
  manager.SetFilterListCatalog({Entry("de-1", {"de"}), Entry("de-2", {"de"}),
                                Entry("de-3", {"de"})});
  EXPECT_EQ(nullptr, State("de-3"));
  EXPECT_FALSE(manager.IsFilterListEnabled("de-3"));
  EXPECT_TRUE(manager.IsFilterListEnabled("de-2"));
}

// A profile of an earlier version, which turned on the first regional list
// only: the others follow unless the user chose one of them.
TEST_F(AdBlockComponentServiceManagerTest, CheckedDefaultRegionCases) {
  struct Case {
    const char* name;
    // An unset value leaves the list without a pref entry. The first list's state decides the
    // outcome: stored on, both lists end up on, even where the second was stored off; stored off
    // or unset, neither is on.
    std::optional<bool> first;
    std::optional<bool> second;
    bool expect_first;
    bool expect_second;
  } const kCases[] = {
      {"first on, second off", true, false, true, true},
      {"first on, second unset", true, std::nullopt, true, true},
      {"both on already", true, true, true, true},
      {"first off", false, std::nullopt, false, false},
      {"first unset", std::nullopt, std::nullopt, false, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    local_state_.ClearPref(kAdBlockRegionalFilters);
    // The older flag set and the newer one clear make up the earlier profile. Both are written in
    // each pass, because handling the catalog sets the newer flag to true.
    local_state_.SetBoolean(kAdBlockCheckedDefaultRegion, true);
    local_state_.SetBoolean(kAdBlockCheckedAllDefaultRegions, false);
    if (c.first) {
      SetState("de-1", *c.first);
    }
    if (c.second) {
      SetState("de-2", *c.second);
    }
    // Without the reset, Manager() would return the previous case's object instead of one that
    // starts from this case's prefs.
    manager_.reset();
    AdBlockComponentServiceManager& manager = Manager("de-DE");
    manager.SetFilterListCatalog({Entry("de-1", {"de"}), Entry("de-2", {"de"})});
    EXPECT_EQ(c.expect_first, manager.IsFilterListEnabled("de-1"));
    EXPECT_EQ(c.expect_second, manager.IsFilterListEnabled("de-2"));
    EXPECT_TRUE(local_state_.GetBoolean(kAdBlockCheckedAllDefaultRegions));
  }
}

TEST_F(AdBlockComponentServiceManagerTest, EnableStateRules) {
  base::test::ScopedFeatureList features;
  features.InitAndEnableFeature(features::kPelvaAdblockCookieListDefault);
  // A hidden list ignores its stored state: "hidden" is stored off below and still counts as on.
  FilterListCatalogEntry hidden = Entry("hidden");
  hidden.hidden = true;
  hidden.default_enabled = true;
  // For a visible list the stored choice beats the default, so stored off stays off.
  FilterListCatalogEntry visible_default = Entry("visible-default");
  visible_default.default_enabled = true;
  // The platform beats everything else: this list is on by default and stored on, yet it is
  // expected to be off.
  FilterListCatalogEntry other_platform = Entry("linux-only");
  other_platform.platforms = {"LINUX"};
  other_platform.default_enabled = true;
  SetState("hidden", false);
  SetState("visible-default", false);
  SetState("linux-only", true);
  SetState("not-in-catalog", true);
  // Created before the manager, so samples from its construction and from the catalog's arrival
  // are counted. The check below allows a single cookie list sample in all, so the
  // IsFilterListEnabled() calls must not add any.
  base::HistogramTester histograms;
  AdBlockComponentServiceManager& manager = Manager();
  manager.SetFilterListCatalog({hidden, visible_default, other_platform});

  struct Case {
    const char* uuid;
    bool expected;
  } const kCases[] = {
      // 37 characters, not in the catalog, no pref entry: on by its feature.
      {kCookieListUuid, true},
      {"hidden", true},
      {"visible-default", false},
      {"linux-only", false},
      {"not-in-catalog", true},
      {"unknown", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.expected, manager.IsFilterListEnabled(c.uuid)) << c.uuid;
  }
  // Pins the length of the constant, so an edit that adds or drops a character fails here.
  EXPECT_EQ(37u, std::string(kCookieListUuid).size());
  histograms.ExpectUniqueSample(kCookieListEnabledHistogram, true, 1);
  // The feature's default is applied when the state is read; it is not written to the pref.
  EXPECT_EQ(nullptr, State(kCookieListUuid));

  // Without a catalog entry, enabling or disabling it changes nothing.
  manager.EnableFilterList(kCookieListUuid, false);
  EXPECT_EQ(nullptr, State(kCookieListUuid));
  manager.EnableFilterList("unknown", true);
  EXPECT_EQ(nullptr, State("unknown"));
  // The four entries are the ones stored at the start of the test; neither the catalog nor the two
  // refused changes added one.
  EXPECT_EQ(4u, local_state_.GetDict(kAdBlockRegionalFilters).size());
}

TEST_F(AdBlockComponentServiceManagerTest, CookieListInTheCatalogCanBeTurnedOff) {
  base::test::ScopedFeatureList features;
  features.InitAndEnableFeature(features::kPelvaAdblockCookieListDefault);
  AdBlockComponentServiceManager& manager = Manager();
  manager.SetFilterListCatalog({Entry(kCookieListUuid)});
  // On through the feature alone, as nothing is stored yet. Once the list has a catalog entry, the
  // stored false below overrides the feature.
  EXPECT_TRUE(manager.IsFilterListEnabled(kCookieListUuid));
  manager.EnableFilterList(kCookieListUuid, false);
  EXPECT_EQ(Enabled(false), *State(kCookieListUuid));
  EXPECT_FALSE(manager.IsFilterListEnabled(kCookieListUuid));
}

TEST_F(AdBlockComponentServiceManagerTest, EnablingTwiceWritesOnce) {
  AdBlockComponentServiceManager& manager = Manager();
  manager.SetFilterListCatalog({Entry("a")});
  // Starts after the catalog was set, so only samples caused by the changes below are counted.
  base::HistogramTester histograms;
  manager.EnableFilterList("a", true);
  // The list is on already, so this call must not report again: both histograms stay at one
  // sample.
  manager.EnableFilterList("a", true);
  EXPECT_EQ(Enabled(true), *State("a"));
  histograms.ExpectTotalCount(kFilterListsHistogram, 1);
  histograms.ExpectTotalCount(kCookieListEnabledHistogram, 1);

  manager.EnableFilterList("a", false);
  manager.EnableFilterList("a", false);
  EXPECT_EQ(Enabled(false), *State("a"));
  // The count runs on from the start of the test: one sample for turning the list on and one for
  // turning it off, with none for the repeated calls.
  histograms.ExpectTotalCount(kFilterListsHistogram, 2);
}

TEST_F(AdBlockComponentServiceManagerTest, UpdateWithoutListsAsksNothing) {
  AdBlockComponentServiceManager& manager = Manager();
  base::test::TestFuture<bool> accepted;
  manager.UpdateFilterLists(accepted.GetCallback());
  // Get() would run the task loop and so hide a late answer. Checking IsReady() first proves that
  // the callback ran inside the call.
  ASSERT_TRUE(accepted.IsReady()) << "answered at once";
  EXPECT_TRUE(accepted.Get());
  EXPECT_TRUE(updater_.calls.empty());
}

TEST_F(AdBlockComponentServiceManagerTest, UpdateAsksOneForegroundUpdate) {
  AdBlockComponentServiceManager& manager = Manager();
  // "off" is never enabled, so its component must be missing from the request. "b" comes before
  // "a" both here and when enabled, yet the request lists "component-a" first, so its order
  // follows neither.
  manager.SetFilterListCatalog({Entry("b"), Entry("a"), Entry("off")});
  manager.EnableFilterList("b", true);
  manager.EnableFilterList("a", true);
  struct Case {
    // An update that is already running counts as accepted, just like one that starts without an
    // error.
    update_client::Error answer;
    bool expected;
  } const kCases[] = {
      {update_client::Error::NONE, true},
      {update_client::Error::UPDATE_IN_PROGRESS, true},
      {update_client::Error::INVALID_ARGUMENT, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // One updater serves all the cases, so earlier calls are dropped before the count of one is
    // checked.
    updater_.calls.clear();
    updater_.answer = c.answer;
    base::test::TestFuture<bool> accepted;
    manager.UpdateFilterLists(accepted.GetCallback());
    // Get() runs the loop until the updater's posted answer arrives.
    EXPECT_EQ(c.expected, accepted.Get());
    ASSERT_EQ(1u, updater_.calls.size());
    EXPECT_EQ(Priority::FOREGROUND, updater_.calls[0].priority);
    EXPECT_EQ((std::vector<std::string>{kAdBlockResourceComponentId,
                                        kAdBlockFilterListCatalogComponentId,
                                        "component-a", "component-b"}),
              updater_.calls[0].ids);
  }
}

TEST_F(AdBlockComponentServiceManagerTest, TimerRestartsWithEachCatalog) {
  AdBlockComponentServiceManager& manager = Manager();
  // The list matches the en-US locale, so the regional step turns it on. With no list on, an
  // update would ask nothing and the timer could not be observed.
  const std::string catalog = R"([{"uuid": "a", "langs": ["en"]}])";
  manager.OnFilterListCatalogLoaded(catalog);
  ASSERT_TRUE(manager.IsFilterListEnabled("a")) << "regional list of en-US";
  task_environment_.FastForwardBy(base::Minutes(99));
  EXPECT_TRUE(updater_.calls.empty());
  // At minute 99 the wait of 100 minutes starts again. The first timer would have fired at minute
  // 100, but minute 198 still shows no call, and the first one comes at minute 199.
  manager.OnFilterListCatalogLoaded(catalog);
  task_environment_.FastForwardBy(base::Minutes(99));
  EXPECT_TRUE(updater_.calls.empty()) << "the second catalog restarted it";
  task_environment_.FastForwardBy(base::Minutes(1));
  EXPECT_EQ(1u, updater_.calls.size());
  // Another 100 minutes bring a second call without a new catalog, so the timer repeats.
  task_environment_.FastForwardBy(base::Minutes(100));
  EXPECT_EQ(2u, updater_.calls.size());
}

TEST_F(AdBlockComponentServiceManagerTest, UsageMetric) {
  FilterListCatalogEntry default_list = Entry("default");
  default_list.default_enabled = true;
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, bool>> lists;
    bool subscription;
    // An enabled list that is not on by default adds 1 and an enabled subscription adds 2, so both
    // give 3. A default list adds nothing.
    int expected;
  } const kCases[] = {
      {"nothing on", {}, false, 0},
      {"default only", {{"default", true}}, false, 0},
      {"non-default on", {{"other", true}}, false, 1},
      {"non-default off", {{"other", false}}, false, 0},
      {"default and subscription", {{"default", true}}, true, 2},
      {"non-default and subscription", {{"other", true}}, true, 3},
  };
  FilterListUsageRecorder recorder(&local_state_);
  // The recorder needs the catalog to tell default lists from others. "other" is missing from it
  // and counts as a non-default list.
  recorder.OnFilterListCatalogLoaded({default_list});
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    local_state_.ClearPref(kAdBlockRegionalFilters);
    for (const auto& [uuid, enabled] : c.lists) {
      SetState(uuid, enabled);
    }
    base::Value::Dict subscriptions;
    // The record is present in every case and only its enabled value changes, so a subscription
    // that is stored but off must not count.
    subscriptions.Set("https://lists.test/a.txt", Enabled(c.subscription));
    // A value that is not a dictionary has to be skipped without changing the result.
    subscriptions.Set("https://lists.test/b.txt", "not a record");
    local_state_.SetDict(kAdBlockListSubscriptions, std::move(subscriptions));
    // A new tester for each case leaves out the samples of the cases before it.
    base::HistogramTester histograms;
    recorder.ReportFilterListUsage();
    histograms.ExpectUniqueSample(kFilterListsHistogram, c.expected, 1);
  }
}

TEST_F(AdBlockComponentServiceManagerTest, FilterListsValueForTheSettingsPage) {
  FilterListCatalogEntry shown = Entry("shown");
  shown.url = "https://lists.test/shown.txt";
  shown.desc = "Shown list";
  shown.support_url = "https://lists.test/support";
  shown.base64_public_key = "KEY";
  FilterListCatalogEntry hidden = Entry("hidden");
  hidden.hidden = true;
  FilterListCatalogEntry other_platform = Entry("linux-only");
  other_platform.platforms = {"LINUX"};
  FilterListCatalogEntry mac = Entry("mac");
  // Naming platforms does not by itself remove a list: "MAC" is expected to be shown while "LINUX"
  // is not, so these expectations depend on the platform the test runs on.
  mac.platforms = {"MAC"};
  AdBlockComponentServiceManager& manager = Manager();
  manager.SetFilterListCatalog({shown, hidden, other_platform, mac});
  manager.EnableFilterList("mac", true);

  base::Value::List lists = manager.GetFilterListsValue();
  // Two of the four entries remain: the hidden one and the one for the other platform are left
  // out, and "shown" still comes before "mac".
  ASSERT_EQ(2u, lists.size());
  std::vector<std::string> keys;
  // Comparing the full set of keys also catches a catalog field, such as `langs` or `hidden`, that
  // starts to reach the page.
  for (const auto [key, value] : lists[0].GetDict()) {
    keys.push_back(key);
  }
  // The dictionary sorts its keys; the page reads them by name.
  EXPECT_EQ((std::vector<std::string>{"base64_public_key", "component_id",
                                      "desc", "enabled", "support_url",
                                      "title", "url", "uuid"}),
            keys);
  EXPECT_EQ("shown", *lists[0].GetDict().FindString("uuid"));
  EXPECT_EQ("https://lists.test/shown.txt",
            *lists[0].GetDict().FindString("url"));
  EXPECT_EQ("Shown list", *lists[0].GetDict().FindString("desc"));
  EXPECT_EQ("KEY", *lists[0].GetDict().FindString("base64_public_key"));
  // FindBool() returns an optional, so a missing key would fail here instead of passing as false.
  EXPECT_EQ(false, lists[0].GetDict().FindBool("enabled"));
  EXPECT_EQ("mac", *lists[1].GetDict().FindString("uuid"));
  EXPECT_EQ(true, lists[1].GetDict().FindBool("enabled"));
}

}  // namespace
}  // namespace pelva_palisar
