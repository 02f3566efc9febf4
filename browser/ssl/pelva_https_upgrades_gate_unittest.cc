// The platform's HTTPS-upgrade interceptor with the system's gate installed,
// as in the browser.

#include "browser/ssl/pelva_https_upgrades_gate.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/files/scoped_temp_dir.h"
#include "base/run_loop.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_process_impl.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/ssl/https_upgrades_interceptor.h"
#include "chrome/browser/startup_data.h"
#include "chrome/common/pref_names.h"
#include "chrome/test/base/testing_profile.h"
#include "components/https_upgrade_exceptions/browser/https_upgrade_exceptions_service.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "components/prefs/pref_service.h"
#include "content/browser/loader/navigation_url_loader.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/net_errors.h"
#include "services/network/network_context.h"
#include "services/network/test/loopback_server.h"
#include "url/gurl.h"

namespace {

using pelva_palisar::ControlType;

// The gate reads the global browser process and the profile's settings map, so both have to be in
// place before a navigation is tried. While the feature is on and there is no process, the gate
// would refuse every URL.
class PelvaHttpsUpgradesGateTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // The order matters: the startup data needs the directory, and the process is given a raw
    // pointer to the startup data.
    startup_data_ = std::make_unique<StartupData>(temp_dir_.GetPath());
    startup_data_->CreateLocalState();
    process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
    // Strict mode upgrades without waiting for the exceptions list.
    pelva_palisar::SetHttpsUpgradeControlType(map(), ControlType::BLOCK,
                                              GURL());
  }

  // This is the same map that the gate looks up for profile_, so a setting written through it
  // takes effect on the next call of Taken.
  HostContentSettingsMap* map() {
    return HostContentSettingsMapFactory::GetForProfile(&profile_);
  }

  // Whether the platform's interceptor takes a navigation to `url`.
  bool Taken(const char* url, content::BrowserContext* context) {
    // Only the URL is filled in; the rest of the request keeps its defaults.
    network::ResourceRequest request;
    request.url = GURL(url);
    bool taken = false;
    // Tells a refusal from no answer at all: `taken` is false in both cases.
    bool answered = false;
    // The callback holds pointers to two locals, so the answer has to come before this function
    // returns; the check of `answered` below covers that. A null handler means that the
    // interceptor leaves the navigation alone.
    HttpsUpgradesInterceptor().MaybeCreateLoader(
        request, context,
        base::BindOnce(
            [](bool* taken, bool* answered,
               content::URLLoaderRequestInterceptor::RequestHandler handler) {
              *taken = !handler.is_null();
              *answered = true;
            },
            &taken, &answered));
    EXPECT_TRUE(answered) << url;
    return taken;
  }

  // Members are destroyed in reverse order: the profile first, then the process, then the startup
  // data it points to, and the task environment last.
  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
  TestingProfile profile_;
};

TEST_F(PelvaHttpsUpgradesGateTest, PalisarDecidesWhileHttpsByDefaultIsOn) {
  // Two ways for a site to stay on http: down.test has Palisar switched off, off.test has only its
  // HTTPS setting changed. up.test has no setting of its own and gets the BLOCK default from
  // SetUp.
  pelva_palisar::SetPelvaPalisarEnabled(map(), false, GURL("http://down.test/"));
  pelva_palisar::SetHttpsUpgradeControlType(map(), ControlType::ALLOW,
                                            GURL("http://off.test/"));
  struct Case {
    const char* url;
    bool feature;
    bool taken;
  } const kCases[] = {
      {"http://up.test/", true, true},
      {"http://down.test/", true, false},
      {"http://off.test/", true, false},
      // Passing the gate leaves the platform's own decision.
      {"https://up.test/", true, false},
      // Feature off: the platform alone, whatever Palisar says; and the
      // platform then tests that same feature in place of its own.
      {"http://up.test/", false, false},
      {"http://down.test/", false, false},
      {"http://off.test/", false, false},
  };
  for (const Case& c : kCases) {
    // Lives for one pass, so the override is undone before the next case sets its own.
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(net::features::kPelvaHttpsByDefault,
                                  c.feature);
    EXPECT_EQ(c.taken, Taken(c.url, &profile_))
        << c.url << " feature " << c.feature;
  }
}

// The platform's tests after the gate: the policy key, HTTPS-First mode and
// "HttpsByDefault" in the place of the platform's feature.
TEST_F(PelvaHttpsUpgradesGateTest, PolicyAndHttpsFirstComeBeforeTheFeature) {
  // The rows amount to one rule: a navigation is taken when HTTPS-First is on, or when the policy
  // and the feature both are. In {false, true, false, true} HTTPS-First alone is enough; in {true,
  // false, false, false} the policy alone is not.
  struct Case {
    bool policy;
    bool https_first;
    bool feature;
    bool taken;
  } const kCases[] = {
      {true, false, true, true},    {false, false, true, false},
      {false, true, true, true},    {true, false, false, false},
      {true, true, false, true},    {false, true, false, true},
  };
  for (const Case& c : kCases) {
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(net::features::kPelvaHttpsByDefault,
                                  c.feature);
    // The profile is shared by the passes, so both preferences are written each time; otherwise a
    // value from the previous row would remain.
    profile_.GetPrefs()->SetBoolean(prefs::kHttpsUpgradesEnabled, c.policy);
    profile_.GetPrefs()->SetBoolean(prefs::kHttpsOnlyModeEnabled,
                                    c.https_first);
    // The gate lets up.test through in every row, by the BLOCK default with the feature on and
    // unasked with it off, so the differences come from the platform's own tests.
    EXPECT_EQ(c.taken, Taken("http://up.test/", &profile_))
        << "policy " << c.policy << " https-first " << c.https_first
        << " feature " << c.feature;
  }
}

// Standard mode asks the exceptions list, which knows nothing before its
// first version; strict mode does not ask it.
TEST_F(PelvaHttpsUpgradesGateTest, ExceptedHostsStayOnHttpInStandardModeOnly) {
  base::test::ScopedFeatureList features;
  features.InitAndEnableFeature(net::features::kPelvaHttpsByDefault);
  // Replaces the BLOCK default of SetUp for the whole map.
  pelva_palisar::SetHttpsUpgradeControlType(map(), ControlType::BLOCK_THIRD_PARTY,
                                            GURL());
  // No list has arrived yet, so even a host that will not be on it is refused; the same URL is
  // taken in the table below.
  EXPECT_FALSE(Taken("http://fine.test/", &profile_));
  // The blanks and the carriage return around the name must be trimmed, or legacy.test would not
  // match in the first row.
  process_->https_upgrade_exceptions_service()->OnDATFileDataReady(
      " legacy.test \r\n");
  struct Case {
    const char* url;
    ControlType mode;
    bool taken;
  } const kCases[] = {
      {"http://legacy.test/", ControlType::BLOCK_THIRD_PARTY, false},
      {"http://www.legacy.test/", ControlType::BLOCK_THIRD_PARTY, true},
      {"http://fine.test/", ControlType::BLOCK_THIRD_PARTY, true},
      {"http://legacy.test/", ControlType::BLOCK, true},
  };
  for (const Case& c : kCases) {
    pelva_palisar::SetHttpsUpgradeControlType(map(), c.mode, GURL());
    EXPECT_EQ(c.taken, Taken(c.url, &profile_))
        << c.url << " mode " << static_cast<int>(c.mode);
  }
}

TEST_F(PelvaHttpsUpgradesGateTest, ContextWithoutMapIsNeverUpgraded) {
  TestingProfile::Builder builder;
  builder.SetProfileType(profile_metrics::BrowserProfileType::kSystem);
  std::unique_ptr<TestingProfile> system = builder.Build();
  // Stops the test if a system profile does get a map, since the refusal below would then say
  // nothing about a context without one.
  ASSERT_EQ(nullptr, HostContentSettingsMapFactory::GetForProfile(system.get()));
  EXPECT_FALSE(Taken("http://up.test/", system.get()));
}

// What a navigation's client hears.
class NavigationClient : public network::mojom::URLLoaderClient {
 public:
  // `done` is a once-closure that OnComplete runs, so a client serves a single navigation.
  explicit NavigationClient(base::OnceClosure done) : done_(std::move(done)) {}
  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(network::mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle body,
                         std::optional<std::vector<uint8_t>>) override {
    // 0 stands for a response without headers, and is also what remains when no response came.
    response_code = head->headers ? head->headers->response_code() : 0;
    // Held open: the short page fits the pipe, and a closed one aborts.
    body_ = std::move(body);
  }
  void OnReceiveRedirect(const net::RedirectInfo& info,
                         network::mojom::URLResponseHeadPtr) override {
    // An upgrade and its fallback both arrive as redirects, so the list holds the whole path in
    // order.
    redirects.push_back(info.new_url.spec());
  }
  void OnUploadProgress(int64_t, int64_t, base::OnceClosure) override {}
  void OnTransferSizeUpdated(int32_t) override {}
  void OnComplete(const network::URLLoaderCompletionStatus& status) override {
    // Stored before the closure runs, because that closure ends the loop Navigate is waiting in.
    error_code = status.error_code;
    std::move(done_).Run();
  }

  std::vector<std::string> redirects;
  int response_code = 0;
  // Empty until OnComplete, so a load that never ended cannot pass for net::OK, which is 0.
  std::optional<int> error_code;

 private:
  base::OnceClosure done_;
  mojo::ScopedDataPipeConsumerHandle body_;
};

// Navigations through the interceptor to a loopback server that serves only
// http: an upgrade's https load fails, and the navigation falls back.
class PelvaHttpsUpgradesLoadTest : public PelvaHttpsUpgradesGateTest {
 protected:
  void SetUp() override {
    PelvaHttpsUpgradesGateTest::SetUp();
    server_.http().Get("/page", [](const httplib::Request&,
                                   httplib::Response& res) {
      res.set_content("plain page", "text/html");
    });
    ASSERT_TRUE(server_.Start());
    context_ = std::make_unique<network::NetworkContext>(
        network::HostResolverRules::Parse(
            "MAP * 127.0.0.1:" + std::to_string(server_.port())));
    context_->CreateURLLoaderFactory(factory_.BindNewPipeAndPassReceiver());
  }

  std::unique_ptr<NavigationClient> Navigate(const std::string& url) {
    base::RunLoop loop;
    auto client = std::make_unique<NavigationClient>(loop.QuitClosure());
    network::ResourceRequest request;
    request.url = GURL(url);
    std::vector<std::unique_ptr<content::URLLoaderRequestInterceptor>>
        interceptors;
    interceptors.push_back(std::make_unique<HttpsUpgradesInterceptor>());
    // The loader gets a bare pointer to the client. Returning the unique_ptr does not move the
    // client object itself, so it outlives the loader.
    content::NavigationURLLoader loader(&profile_, request,
                                        std::move(interceptors),
                                        factory_.get(), client.get());
    loader.Start();
    // A quit that comes before Run is remembered, so a load that ends inside Start does not hang
    // here.
    loop.Run();
    return client;
  }

  network::test::LoopbackServer server_;
  std::unique_ptr<network::NetworkContext> context_;
  mojo::Remote<network::mojom::URLLoaderFactory> factory_;
};

TEST_F(PelvaHttpsUpgradesLoadTest, UpgradesRedirectToHttpsAndFallBackToHttp) {
  // Standard mode refuses everything until a list has arrived, so without this fine.test would not
  // be upgraded.
  process_->https_upgrade_exceptions_service()->OnDATFileDataReady(
      "legacy.test\n");
  struct Case {
    const char* url;
    ControlType mode;
    bool feature;
    std::vector<std::string> redirects;
  } const kCases[] = {
      {"http://up.test/page", ControlType::BLOCK, true,
       {"https://up.test/page", "http://up.test/page"}},
      {"http://legacy.test/page", ControlType::BLOCK, true,
       {"https://legacy.test/page", "http://legacy.test/page"}},
      {"http://fine.test/page", ControlType::BLOCK_THIRD_PARTY, true,
       {"https://fine.test/page", "http://fine.test/page"}},
      // An excepted host in standard mode loads over http at once.
      {"http://legacy.test/page", ControlType::BLOCK_THIRD_PARTY, true, {}},
      {"http://up.test/page", ControlType::BLOCK, false, {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.url << " mode "
                                    << static_cast<int>(c.mode) << " feature "
                                    << c.feature);
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(net::features::kPelvaHttpsByDefault,
                                  c.feature);
    // The map keeps the mode of the previous pass, so it is set anew for each case.
    pelva_palisar::SetHttpsUpgradeControlType(map(), c.mode, GURL());
    const auto client = Navigate(c.url);
    EXPECT_EQ(client->redirects, c.redirects);
    EXPECT_EQ(client->error_code, net::OK);
    EXPECT_EQ(client->response_code, 200);
  }
}

}  // namespace
