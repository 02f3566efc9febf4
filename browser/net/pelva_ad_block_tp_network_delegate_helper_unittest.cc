// The ad-block check over a real ad-block service and a tab, with CNAME
// resolution through the tab's network context to a loopback DNS server:
// which requests are checked, how often, and what the checks record.

#include "browser/net/pelva_ad_block_tp_network_delegate_helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/metrics/histogram_tester.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/net/test/ad_block_pipeline_test_support.h"
#include "browser/pelva_palisar/ad_block_pref_service_factory.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/pelva_palisar/browser/ad_block_pref_service.h"
#include "components/pelva_palisar/core/common/features.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/storage_partition.h"
#include "content/public/browser/web_contents.h"
#include "net/base/net_errors.h"
#include "services/network/network_context.h"
#include "services/network/test/loopback_dns_server.h"

namespace pelva {
namespace {

// Values of blink::mojom::ResourceType as the request record stores them; the helper casts the
// number back, so they have to match that enum.
constexpr int32_t kScript = 3;
constexpr int32_t kMainFrame = 0;
constexpr int32_t kXhr = 13;

class AdBlockCheckTest : public testing::Test {
 protected:
  // The defaults describe a script fetched with GET by news.test in standard mode, so a case names
  // only what differs. The strings are not owned and have to outlive the request.
  struct Request {
    const char* url;
    const char* initiator = "https://news.test/";
    int32_t resource_type = kScript;
    const char* method = "GET";
    bool aggressive = false;
  };
  // What one run showed: the returned code, how often the callback ran, how many checks were
  // timed, and the fields the checks wrote into the record.
  struct Outcome {
    int rv = 0;
    int next_runs = 0;
    int checks = 0;
    BlockedBy blocked_by = BlockedBy::kNotBlocked;
    std::string new_url_spec;
    std::string mock_data_url;
  };

  void SetUp() override {
    // Third-party and first-party aliases of a tracker (".test" has no
    // registrable domains, so the first party is under ".com"), a plain
    // host.
    dns_.AddAlias("cloak.other.test", "tracker.example");
    dns_.AddAlias("metrics.news.com", "tracker.example");
    dns_.AddAddress("tracker.example", "127.0.0.1");
    dns_.AddAddress("plain.other.test", "127.0.0.1");
    ASSERT_TRUE(dns_.Start());
    network_context_.host_resolver().set_dns_servers(dns_.address());
    // ResolveCname goes from the tab to its browser context and default storage partition, so
    // installing the context here sends its lookups to the loopback server.
    profile_.GetDefaultStoragePartition()->SetNetworkContextForTesting(
        &network_context_);
    contents_ =
        browser_process_.CreateTab(&profile_, GURL("https://news.test/"));
  }
  // The order matters. The tab goes first and leftover tasks run while the network context is
  // still installed. The partition's pointer is then cleared because network_context_ is declared
  // after profile_ and so is destroyed before it.
  void TearDown() override {
    contents_.reset();
    task_environment_.RunUntilIdle();
    profile_.GetDefaultStoragePartition()->SetNetworkContextForTesting(nullptr);
    dns_.Stop();
  }

  // Leaves palisar_up and allow_ads at the record's defaults. The frame id is that of the
  // fixture's tab, so both the lookup and the block report can find it.
  std::shared_ptr<PelvaRequestInfo> MakeRequest(const Request& r) {
    auto ctx = std::make_shared<PelvaRequestInfo>();
    ctx->request_url = GURL(r.url);
    ctx->initiator_url = GURL(r.initiator);
    ctx->resource_type = r.resource_type;
    ctx->method = r.method;
    ctx->aggressive_blocking = r.aggressive;
    ctx->browser_context = &profile_;
    ctx->frame_tree_node_id =
        contents_->GetPrimaryMainFrame()->GetFrameTreeNodeId();
    return ctx;
  }

  // Drives one request to its end. The histogram tester is created here, so it counts only the
  // samples of this run.
  Outcome Run(std::shared_ptr<PelvaRequestInfo> ctx) {
    base::HistogramTester histograms;
    Outcome outcome;
    base::RunLoop loop;
    outcome.rv = OnBeforeURLRequestAdBlockTP(
        base::BindRepeating(
            [](Outcome* outcome, base::RunLoop* loop) {
              ++outcome->next_runs;
              loop->Quit();
            },
            &outcome, &loop),
        ctx);
    // When the request is not checked the callback never runs, and waiting for it would hang.
    if (outcome.rv == net::ERR_IO_PENDING) {
      loop.Run();
    }
    // Draining the queue after the loop has quit lets an unwanted second run of the callback show
    // up as next_runs of 2.
    task_environment_.RunUntilIdle();
    // The helper records one sample for each check it completes, which makes the histogram a count
    // of checks.
    outcome.checks = histograms.GetTotalCount(kShouldBlockRequestHistogram);
    outcome.blocked_by = ctx->blocked_by;
    outcome.new_url_spec = ctx->new_url_spec;
    outcome.mock_data_url = ctx->mock_data_url;
    return outcome;
  }
  Outcome Run(const Request& r) { return Run(MakeRequest(r)); }

  pelva_palisar::PalisarTabDataController* tab_data() {
    return pelva_palisar::PalisarTabDataController::FromWebContents(
        contents_.get());
  }

  // Comes first because the browser process below is built on it, and so it is also destroyed
  // last.
  base::test::TaskEnvironment task_environment_;
  test::AdBlockPipelineBrowserProcess browser_process_{&task_environment_};
  TestingProfile profile_;
  network::test::LoopbackDnsServer dns_;
  network::NetworkContext network_context_{network::HostResolverRules()};
  std::unique_ptr<content::WebContents> contents_;
};

// Requests that are never checked answer 0 at once; the others pend and
// resume the list once.
TEST_F(AdBlockCheckTest, ChecksOnlyEligibleRequests) {
  browser_process_.SetLists("||ads.example^\n||ws.example^\n", "");
  // The defaults expect no check and no block, so rows for requests that are let through need to
  // state only their input.
  struct Case {
    const char* name;
    Request request;
    bool palisar_up = true;
    bool allow_ads = false;
    bool extension_feature = false;
    int checks = 0;
    BlockedBy blocked_by = BlockedBy::kNotBlocked;
  };
  // All the URLs are on a listed host, so a request that is not blocked was stopped by the
  // eligibility test and not by a missing rule.
  const Case kCases[] = {
      {"sub-resource",
       {"https://ads.example/a.js"},
       true,
       false,
       false,
       1,
       BlockedBy::kAdBlocked},
      {"main frame",
       {"https://ads.example/", "https://news.test/", kMainFrame}},
      {"main-frame ws",
       {"wss://ws.example/s", "https://news.test/", kMainFrame},
       true,
       false,
       false,
       1,
       BlockedBy::kAdBlocked},
      {"extension page",
       {"https://ads.example/a.js", "chrome-extension://abc/page.html"}},
      {"extension page, feature on",
       {"https://ads.example/a.js", "chrome-extension://abc/page.html"},
       true,
       false,
       true,
       1,
       BlockedBy::kAdBlocked},
      {"ads allowed", {"https://ads.example/a.js"}, true, true},
      {"Palisar down", {"https://ads.example/a.js"}, false},
      {"no resource type",
       {"https://ads.example/a.js", "https://news.test/", -1}},
      {"no initiator", {"https://ads.example/a.js", ""}},
      {"other scheme", {"ftp://ads.example/a.js"}},
  };
  for (const Case& c : kCases) {
    // Scoped to one round of the loop, so the extension feature does not stay on for the next
    // case.
    base::test::ScopedFeatureList features;
    if (c.extension_feature) {
      features.InitAndEnableFeature(
          pelva_palisar::features::kPelvaExtensionNetworkBlocking);
    }
    // Built by hand because palisar_up and allow_ads are fields of the record that Request does
    // not carry.
    std::shared_ptr<PelvaRequestInfo> ctx = MakeRequest(c.request);
    ctx->palisar_up = c.palisar_up;
    ctx->allow_ads = c.allow_ads;
    const Outcome outcome = Run(ctx);
    // One number drives three expectations: with one check the call pends and the callback runs
    // once; with none it returns OK and the callback stays unused.
    EXPECT_EQ(outcome.rv, c.checks ? net::ERR_IO_PENDING : net::OK) << c.name;
    EXPECT_EQ(outcome.next_runs, c.checks ? 1 : 0) << c.name;
    EXPECT_EQ(outcome.checks, c.checks) << c.name;
    EXPECT_EQ(outcome.blocked_by, c.blocked_by) << c.name;
  }
}

// What the checks find: the second check under the canonical name, the
// flags it inherits, and when no resolution happens.
TEST_F(AdBlockCheckTest, ChecksAnAliasAgainUnderItsCanonicalName) {
  // Kept in named strings because Request stores bare pointers, which have to stay valid while the
  // table is in use.
  const std::string video_page =
      std::string("https://www.") + TESSAL_AGGRESSIVE_BLOCKING_SITE + "/";
  const std::string video_script =
      std::string("https://cdn.") + TESSAL_AGGRESSIVE_BLOCKING_SITE + "/ad.js";
  struct Case {
    const char* name;
    std::string default_list;
    Request request;
    int checks;
    int dns_queries;
    BlockedBy blocked_by;
  };
  // In the first row cloak.other.test matches nothing, the lookup gives tracker.example, and the
  // second check blocks: two checks, one query. A block on the first check returns before any
  // lookup, hence zero queries in the important row. The last row is a first-party request with
  // aggressive left false, so its block shows that the page's site forced the mode.
  const Case kCases[] = {
      {"cloaked tracker: blocked on the second check",
       "||tracker.example^",
       {"https://cloak.other.test/t.js"},
       2,
       1,
       BlockedBy::kAdBlocked},
      {"canonical name is the host: one check",
       "||tracker.example^",
       {"https://plain.other.test/t.js"},
       1,
       1,
       BlockedBy::kNotBlocked},
      {"first party in standard mode: no resolution",
       "||tracker.example^",
       {"https://metrics.news.com/t.js", "https://news.com/"},
       1,
       0,
       BlockedBy::kNotBlocked},
      {"first party in aggressive mode: resolved",
       "||tracker.example^",
       {"https://metrics.news.com/t.js", "https://news.com/", kScript, "GET",
        true},
       2,
       1,
       BlockedBy::kAdBlocked},
      {"first-check exception protects the second",
       "||tracker.example^\n@@||cloak.other.test^",
       {"https://cloak.other.test/t.js"},
       2,
       1,
       BlockedBy::kNotBlocked},
      {"important on the second check blocks",
       "||tracker.example^$important\n@@||cloak.other.test^",
       {"https://cloak.other.test/t.js"},
       2,
       1,
       BlockedBy::kAdBlocked},
      {"important on the first check blocks at once",
       "||cloak.other.test^$important\n@@||tracker.example^",
       {"https://cloak.other.test/t.js"},
       1,
       0,
       BlockedBy::kAdBlocked},
      {"video site's page: aggressive",
       "||cdn." + std::string(TESSAL_AGGRESSIVE_BLOCKING_SITE) + "/ad.js",
       {video_script.c_str(), video_page.c_str()},
       1,
       0,
       BlockedBy::kAdBlocked},
  };
  for (const Case& c : kCases) {
    browser_process_.SetLists(c.default_list, "");
    // The server's counter keeps running across the cases, so each one compares the difference.
    const int queries_before = dns_.queries();
    const Outcome outcome = Run(c.request);
    EXPECT_EQ(outcome.next_runs, 1) << c.name;
    EXPECT_EQ(outcome.checks, c.checks) << c.name;
    EXPECT_EQ(dns_.queries() - queries_before, c.dns_queries) << c.name;
    EXPECT_EQ(outcome.blocked_by, c.blocked_by) << c.name;
  }
}

// Counts the tab data's changes: one per dispatched block.
class ResourceChanges
    : public pelva_palisar::PalisarTabDataController::Observer {
 public:
  // Counts notifications only; the test reads the tab data itself for what was blocked.
  void OnResourcesChanged() override { ++count; }
  int count = 0;
};

// The cloaked block reaches the tab once, under the request's own URL.
TEST_F(AdBlockCheckTest, ACloakedBlockIsDispatchedOnce) {
  browser_process_.SetLists("||tracker.example^", "");
  // Added before the run and removed before this local goes out of scope, because the tab data
  // outlives it.
  ResourceChanges changes;
  tab_data()->AddObserver(&changes);
  EXPECT_EQ(Run(Request{"https://cloak.other.test/t.js"}).blocked_by,
            BlockedBy::kAdBlocked);
  tab_data()->RemoveObserver(&changes);
  // Two checks ran, but the first one did not block, so only the second one's reply dispatched an
  // event.
  EXPECT_EQ(changes.count, 1);
  // The list shows the URL the page asked for, not tracker.example.
  EXPECT_EQ(tab_data()->resource_list_blocked_ads(),
            pelva_palisar::PalisarTabDataController::ResourceList(
                {GURL("https://cloak.other.test/t.js")}));
  EXPECT_EQ(profile_.GetPrefs()->GetUint64(kAdsBlocked), 1u);
}

// A proxy for every scheme resolves for us: no resolution then; per-scheme
// lists leave it on unless https or the fallback go through a proxy.
TEST_F(AdBlockCheckTest, AProxyForHttpsTurnsResolutionOff) {
  browser_process_.SetLists("||tracker.example^", "");
  struct Case {
    const char* rules;
    int dns_queries;
  };
  // The first row is one list for all schemes. The second leaves the https and fallback lists
  // empty, so the lookup still happens. The third fills the https list, and in the last one the
  // socks entry becomes the fallback that https would use.
  static const Case kCases[] = {
      {"proxy.example:8080", 0},
      {"http=proxy.example:8080", 1},
      {"https=proxy.example:8080", 0},
      {"http=proxy.example:8080;socks=socks.example:1080", 0},
  };
  pelva_palisar::AdBlockPrefService* prefs =
      pelva_palisar::AdBlockPrefServiceFactory::GetForBrowserContext(&profile_);
  ASSERT_TRUE(prefs);
  for (const Case& c : kCases) {
    net::ProxyConfig config;
    config.proxy_rules().ParseFromString(c.rules);
    // Handed straight to the pref service as a valid configuration; with any other availability
    // the helper would ignore the rules and resolve.
    prefs->OnProxyConfigChanged(net::ProxyConfigWithAnnotation(config, ""),
                                net::ProxyConfigService::CONFIG_VALID);
    const int queries_before = dns_.queries();
    Run(Request{"https://cloak.other.test/t.js"});
    EXPECT_EQ(dns_.queries() - queries_before, c.dns_queries) << c.rules;
  }
}

// A rewrite is taken for safe methods only; blocking still applies.
TEST_F(AdBlockCheckTest, RewritesOnlySafeMethods) {
  // The second rule is anchored at both ends, so it matches the URL without utm but not the one
  // requested. A block therefore shows that matching used the stripped URL.
  browser_process_.SetLists("$removeparam=utm", "|https://t.example/p?a=1|");
  struct Case {
    const char* method;
    const char* new_url_spec;
  };
  // POST expects an empty string: the stripped URL exists, but it is not recorded for that method.
  static const Case kCases[] = {
      {"GET", "https://t.example/p?a=1"},
      {"HEAD", "https://t.example/p?a=1"},
      {"POST", ""},
  };
  for (const Case& c : kCases) {
    // Runs in aggressive mode, and the same URL is used for each method, so only the method can
    // change the outcome.
    const Outcome outcome =
        Run(Request{"https://t.example/p?a=1&utm=2", "https://news.test/", kXhr,
                    c.method, true});
    EXPECT_EQ(outcome.new_url_spec, c.new_url_spec) << c.method;
    EXPECT_EQ(outcome.blocked_by, BlockedBy::kAdBlocked) << c.method;
  }
}

// The redirect is recorded at every check, blocked or not; only a block
// makes it a stub.
TEST_F(AdBlockCheckTest, RecordsTheRedirectOfEveryCheck) {
  struct Case {
    const char* default_list;
    BlockedBy blocked_by;
    bool has_redirect;
  };
  // The first rule supplies a redirect without blocking, the second list adds a rule that blocks,
  // and the third blocks with no redirect to record.
  static const Case kCases[] = {
      {"||ads.example^$redirect-rule=noop.js", BlockedBy::kNotBlocked, true},
      {"||ads.example^$redirect-rule=noop.js\n||ads.example^",
       BlockedBy::kAdBlocked, true},
      {"||ads.example^", BlockedBy::kAdBlocked, false},
  };
  for (const Case& c : kCases) {
    browser_process_.SetLists(c.default_list, "");
    const Outcome outcome = Run(Request{"https://ads.example/a.js"});
    EXPECT_EQ(outcome.blocked_by, c.blocked_by) << c.default_list;
    // Only the presence of a redirect is compared; its content comes from the ad-block service.
    EXPECT_EQ(!outcome.mock_data_url.empty(), c.has_redirect) << c.default_list;
  }
}

}  // namespace
}  // namespace pelva
