// A profile's embed preferences as tags of the default engine, and the
// proxy configuration its preference sets.

#include "components/pelva_palisar/browser/ad_block_pref_service.h"

#include <memory>
#include <optional>
#include <string>

#include "base/functional/bind.h"
#include "base/task/single_thread_task_runner.h"
#include "base/task/thread_pool.h"
#include "base/test/task_environment.h"
#include "components/constants/pref_names.h"
#include "components/pelva_palisar/browser/ad_block_filters_provider.h"
#include "components/pelva_palisar/browser/ad_block_local_state_prefs.h"
#include "components/pelva_palisar/browser/ad_block_service.h"
#include "components/pelva_palisar/browser/ad_block_test_util.h"
#include "components/prefs/testing_pref_service.h"
#include "components/proxy_config/pref_proxy_config_tracker_impl.h"
#include "components/proxy_config/proxy_config_pref_names.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "gtest/gtest.h"

namespace pelva_palisar {
namespace {

using blink::mojom::ResourceType;

// Rules that block only while their tag is on.
class TaggedListProvider : public AdBlockFiltersProvider {
 public:
  TaggedListProvider() : AdBlockFiltersProvider(/*is_default_engine=*/true) {}
  // Answers synchronously, within the call. Each rule carries one of the tags that
  // AdBlockPrefService switches, so whether a host is blocked shows the state of its tag.
  void LoadFilterSet(FilterSetLoadedCallback callback) override {
    std::move(callback).Run(AddListCallback(
        "||fb.test^$tag=fb-embeds\n"
        "||twitter.test^$tag=twitter-embeds\n"
        "||linkedin.test^$tag=linked-in-embeds\n",
        0));
  }
  std::string GetNameForDebugging() override { return "TaggedListProvider"; }
};

// Holds a real ad-block service with the tagged list and a profile's preferences. The service
// under test is left out until StartService(), so that a test can look at the engine before it
// exists. Members are destroyed in reverse order, which keeps the task environment alive longest
// and the preferences alive longer than both services.
class AdBlockPrefServiceTest : public testing::Test {
 protected:
  AdBlockPrefServiceTest() {
    RegisterPrefsForAdBlockService(local_state_.registry());
    // The defaults differ on purpose of coverage: two embeds start on and one off, so both
    // outcomes are visible before a test sets anything.
    prefs_.registry()->RegisterBooleanPref(kFBEmbedControlType, true);
    prefs_.registry()->RegisterBooleanPref(kTwitterEmbedControlType, true);
    prefs_.registry()->RegisterBooleanPref(kLinkedInEmbedControlType, false);
    PrefProxyConfigTrackerImpl::RegisterProfilePrefs(prefs_.registry());
    ad_block_service_ = std::make_unique<AdBlockService>(
        &local_state_, "en-US", nullptr, CreateAdBlockTaskRunner(),
        AdBlockSubscriptionDownloadManager::DownloadManagerGetter(),
        base::FilePath());
    // Lets the tasks queued by creating the service finish before the test body starts.
    task_environment_.RunUntilIdle();
  }
  ~AdBlockPrefServiceTest() override {
    // Tests that have already called Shutdown() get a second call here, which finds its pointers
    // null and does nothing. The service goes before the ad-block service because it holds a raw
    // pointer to it.
    if (service_) {
      service_->Shutdown();
      service_.reset();
    }
    ad_block_service_.reset();
    task_environment_.RunUntilIdle();
  }

  void StartService() {
    service_ = std::make_unique<AdBlockPrefService>(ad_block_service_.get(),
                                                    &prefs_);
    auto tracker = std::make_unique<PrefProxyConfigTrackerImpl>(
        &prefs_, base::SingleThreadTaskRunner::GetCurrentDefault());
    // With no base service, only the preference can supply a proxy configuration; that is why the
    // tests expect CONFIG_UNSET when it gives none.
    std::unique_ptr<net::ProxyConfigService> proxy_service =
        tracker->CreateTrackingProxyConfigService(nullptr);
    service_->StartProxyTracker(std::move(tracker), std::move(proxy_service));
    task_environment_.RunUntilIdle();
  }

  bool Blocks(const std::string& host) {
    return RunOnAdBlockTaskRunner(
        task_environment_, ad_block_service_.get(),
        base::BindOnce(
            [](GURL url, AdBlockService* service) {
              return service->default_engine_for_testing()
                  ->ShouldStartRequest(url, ResourceType::kSubFrame,
                                       "page.test", false, false, false)
                  .matched;
            },
            GURL("https://" + host + "/embed")));
  }

  base::test::TaskEnvironment task_environment_;
  TestingPrefServiceSimple local_state_;
  sync_preferences::TestingPrefServiceSyncable prefs_;
  TaggedListProvider provider_;
  std::unique_ptr<AdBlockService> ad_block_service_;
  std::unique_ptr<AdBlockPrefService> service_;
};

TEST_F(AdBlockPrefServiceTest, EmbedPreferencesBecomeTags) {
  // Shows that the tags are off by themselves, so the blocking seen after StartService() comes
  // from the service.
  ASSERT_FALSE(Blocks("fb.test")) << "no tag before the service";
  StartService();
  EXPECT_TRUE(Blocks("fb.test"));
  EXPECT_TRUE(Blocks("twitter.test"));
  EXPECT_FALSE(Blocks("linkedin.test"));

  // One preference is turned on and another off, so that both directions of a change are covered.
  prefs_.SetBoolean(kLinkedInEmbedControlType, true);
  EXPECT_TRUE(Blocks("linkedin.test")) << "at once, without a restart";
  prefs_.SetBoolean(kFBEmbedControlType, false);
  EXPECT_FALSE(Blocks("fb.test"));
}

TEST_F(AdBlockPrefServiceTest, NothingReachesTheEngineAfterShutdown) {
  StartService();
  service_->Shutdown();
  // Both values are flipped away from their defaults. Had the changes got through, linkedin.test
  // would be blocked and fb.test would not; had Shutdown() cleared the tags, fb.test would not be
  // blocked either.
  prefs_.SetBoolean(kLinkedInEmbedControlType, true);
  prefs_.SetBoolean(kFBEmbedControlType, false);
  EXPECT_FALSE(Blocks("linkedin.test"));
  EXPECT_TRUE(Blocks("fb.test")) << "tags stay as the profile left them";
}

TEST_F(AdBlockPrefServiceTest, ProxyConfigFollowsThePreference) {
  using Availability = net::ProxyConfigService::ConfigAvailability;
  using Type = net::ProxyConfig::ProxyRules::Type;
  StartService();
  // The cached value starts as CONFIG_PENDING, so CONFIG_UNSET shows that StartProxyTracker()
  // fetched the real state.
  EXPECT_EQ(net::ProxyConfigService::CONFIG_UNSET,
            service_->GetLatestProxyConfig().first);

  // A server string without schemes gives one list for all requests, PROXY_LIST;
  // "http=...;https=..." gives PROXY_LIST_PER_SCHEME. A pac_script mode without a URL is unusable
  // and is expected to count as unset. In the rows with CONFIG_UNSET the last three fields are not
  // compared.
  struct Case {
    const char* json_mode;
    const char* server;
    const char* pac_url;
    Availability availability;
    bool auto_detect;
    bool has_pac;
    Type type;
  } const kCases[] = {
      {"direct", nullptr, nullptr, net::ProxyConfigService::CONFIG_VALID,
       false, false, Type::EMPTY},
      {"auto_detect", nullptr, nullptr, net::ProxyConfigService::CONFIG_VALID,
       true, false, Type::EMPTY},
      {"pac_script", nullptr, "https://pac.test/proxy.pac",
       net::ProxyConfigService::CONFIG_VALID, false, true, Type::EMPTY},
      {"fixed_servers", "a.test:80,b.test:81", nullptr,
       net::ProxyConfigService::CONFIG_VALID, false, false, Type::PROXY_LIST},
      {"fixed_servers", "http=a.test:80;https=b.test:443;socks=c.test:1080",
       nullptr, net::ProxyConfigService::CONFIG_VALID, false, false,
       Type::PROXY_LIST_PER_SCHEME},
      {"system", nullptr, nullptr, net::ProxyConfigService::CONFIG_UNSET,
       false, false, Type::EMPTY},
      {"pac_script", nullptr, nullptr, net::ProxyConfigService::CONFIG_UNSET,
       false, false, Type::EMPTY},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.json_mode) + " " + (c.server ? c.server : ""));
    // A new dictionary for each case replaces the whole preference, so no server or PAC address
    // carries over from the case before.
    base::Value::Dict proxy;
    proxy.Set("mode", c.json_mode);
    if (c.server) {
      proxy.Set("server", c.server);
    }
    if (c.pac_url) {
      proxy.Set("pac_url", c.pac_url);
    }
    prefs_.SetDict(proxy_config::prefs::kProxy, std::move(proxy));
    auto [availability, config] = service_->GetLatestProxyConfig();
    EXPECT_EQ(c.availability, availability);
    // Without a valid configuration there are no proxy settings to compare.
    if (availability != net::ProxyConfigService::CONFIG_VALID) {
      continue;
    }
    EXPECT_EQ(c.auto_detect, config.value().auto_detect());
    EXPECT_EQ(c.has_pac, config.value().has_pac_url());
    EXPECT_EQ(c.type, config.value().proxy_rules().type);
  }

  // The loop ends on an unusable value, so the per-scheme setting is put back. The socks entry is
  // expected in the fallback list, not under http or https.
  prefs_.SetDict(proxy_config::prefs::kProxy,
                 base::Value::Dict()
                     .Set("mode", "fixed_servers")
                     .Set("server", "http=a.test:80;https=b.test:443;"
                                    "socks=c.test:1080"));
  // Copied by value: the getter returns a temporary pair, and a reference into it would dangle
  // after this statement.
  const net::ProxyConfig::ProxyRules rules =
      service_->GetLatestProxyConfig().second.value().proxy_rules();
  EXPECT_EQ(std::vector<std::string>{"a.test:80"}, rules.proxies_for_http);
  EXPECT_EQ(std::vector<std::string>{"b.test:443"}, rules.proxies_for_https);
  EXPECT_EQ(std::vector<std::string>{"c.test:1080"}, rules.fallback_proxies);

  service_->Shutdown();
  prefs_.SetDict(proxy_config::prefs::kProxy,
                 base::Value::Dict().Set("mode", "auto_detect"));
  // The cache still holds the fixed servers set above, for which auto_detect is false; a notice of
  // the new mode would have made it true.
  EXPECT_FALSE(service_->GetLatestProxyConfig().second.value().auto_detect())
      << "no notices after shutdown";
}

}  // namespace
}  // namespace pelva_palisar
