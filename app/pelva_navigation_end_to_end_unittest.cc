// Tab navigations run whole, as in the browser: the browser client's
// navigation throttles, its navigation factory (the request pipeline's proxy
// first) over a libcurl network context (the test's own, or the profile's),
// redirects and the commit, against loopback servers under made-up host
// names.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "app/pelva_content_browser_client.h"
#include "base/command_line.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_process_impl.h"
#include "chrome/browser/content_settings/host_content_settings_map_factory.h"
#include "chrome/browser/ssl/https_upgrades_interceptor.h"
#include "chrome/browser/startup_data.h"
#include "chrome/test/base/testing_profile.h"
#include "components/debounce/core/browser/debounce_component_installer.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/pelva_component_updater/browser/local_data_files_service.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "content/browser/renderer_host/navigation_request.h"
#include "content/public/browser/navigation_entry.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/storage_partition.h"
#include "content/public/browser/web_contents.h"
#include "content/public/browser/web_contents_delegate.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/net_errors.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/network_context.h"
#include "services/network/test/loopback_server.h"
#include "services/network/test/test_certificate.h"

namespace {

using content::NavigationRequest;
using content::NavigationThrottle;

constexpr char kDebounceRules[] = R"([
  {"include": ["*://*.tracker-click.com/*"], "action": "redirect",
   "param": "url"}
])";

// "/page" answers a page, "/img.png" an image.
void ServePageAndImage(httplib::Server& http) {
  http.Get("/page", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("page", "text/html");
  });
  http.Get("/img.png", [](const httplib::Request&, httplib::Response& res) {
    res.set_content("png", "image/png");
  });
}

class NavigationEndToEndTest : public testing::Test,
                               public content::WebContentsDelegate {
 protected:
  void SetUp() override {
    features_.InitWithFeatures({debounce::features::kPelvaDebounce,
                                net::features::kPelvaHttpsByDefault},
                               {});
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    startup_data_ = std::make_unique<StartupData>(temp_dir_.GetPath());
    startup_data_->CreateLocalState();
    process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
    // The domain-block throttle asks the profile's ephemeral storage
    // service, whose preference the profile declares once its factory exists.
    EphemeralStorageServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(profile_.get()));
    contents_->SetDelegate(this);
  }

  void TearDown() override {
    // The tab's navigations and the network go before the servers they
    // talk to; then every task they posted runs.
    navigations_.clear();
    contents_.reset();
    other_contents_.reset();
    context_.reset();
    if (server_) {
      server_->Stop();
    }
    task_environment_.RunUntilIdle();
    other_profile_.reset();
    profile_.reset();
    process_.reset();
  }

  // Serves through `server`, which every host name reaches through the
  // test's own network context; each request's host and path is recorded
  // before it is answered. `own_context` false: the tabs use their
  // profiles' networks (see PartitionNetwork()).
  void StartServer(std::unique_ptr<network::test::LoopbackServer> server,
                   const std::string* ca_pem = nullptr,
                   bool own_context = true) {
    server_ = std::move(server);
    server_->http().set_pre_routing_handler(
        [this](const httplib::Request& req, httplib::Response&) {
          std::lock_guard<std::mutex> lock(seen_lock_);
          seen_.push_back(req.get_header_value("Host") + req.path);
          return httplib::Server::HandlerResponse::Unhandled;
        });
    ASSERT_TRUE(server_->Start());
    if (!own_context) {
      return;
    }
    context_ = std::make_unique<network::NetworkContext>(
        network::HostResolverRules::Parse(
            "MAP * 127.0.0.1:" + std::to_string(server_->port())));
    if (ca_pem) {
      context_->set_test_ca_certificates(*ca_pem);
    }
  }

  // `profile`'s own network, made now so that every host reaches the
  // server, trusting `ca_pem`.
  network::NetworkContext* PartitionNetwork(Profile* profile,
                                            const std::string& ca_pem) {
    base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
    const base::CommandLine saved = *command_line;
    command_line->AppendSwitchASCII(
        network::kHostResolverRulesSwitch,
        "MAP * 127.0.0.1:" + std::to_string(server_->port()));
    network::NetworkContext* context =
        profile->GetDefaultStoragePartition()->GetNetworkContext();
    *command_line = saved;
    context->set_test_ca_certificates(ca_pem);
    return context;
  }

  std::vector<std::string> Seen() {
    std::lock_guard<std::mutex> lock(seen_lock_);
    return seen_;
  }

  void DeliverDebounceRules() {
    // Made now, so it observes the delivery.
    ASSERT_TRUE(process_->debounce_component_installer());
    const base::FilePath install_dir = temp_dir_.GetPath().Append("component");
    ASSERT_TRUE(base::CreateDirectory(install_dir.Append("1")));
    ASSERT_TRUE(base::WriteFile(
        install_dir.Append("1").Append(debounce::kDebounceRulesFile),
        kDebounceRules));
    process_->local_data_files_service()->OnComponentReady("id", install_dir,
                                                           "{}");
    task_environment_.RunUntilIdle();
  }

  // Starts a navigation of `tab` (null: the first tab), on the test's
  // network context when there is one; Navigate() waits until the last
  // navigation has ended (a debounce opens the next one before its own
  // ends).
  NavigationRequest* Begin(const GURL& url,
                           ui::PageTransition transition,
                           bool upgrade_interceptor = false,
                           content::WebContents* tab = nullptr) {
    auto navigation = std::make_unique<NavigationRequest>(
        tab ? tab : contents_.get(), url);
    navigation->set_transition(transition);
    if (upgrade_interceptor) {
      std::vector<std::unique_ptr<content::URLLoaderRequestInterceptor>>
          interceptors;
      interceptors.push_back(std::make_unique<HttpsUpgradesInterceptor>());
      navigation->set_interceptors(std::move(interceptors));
    }
    NavigationRequest* raw = navigation.get();
    navigations_.push_back(std::move(navigation));
    base::OnceClosure done = base::BindOnce(
        &NavigationEndToEndTest::OnNavigationDone, base::Unretained(this), raw);
    if (!context_) {
      raw->BeginNavigation(&client_, std::move(done));
      return raw;
    }
    raw->BeginNavigation(
        &client_,
        base::BindRepeating(
            [](network::NetworkContext* context,
               mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver,
               mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
                   header_client) {
              if (header_client.is_valid()) {
                context->CreateURLLoaderFactory(std::move(receiver),
                                                std::move(header_client));
              } else {
                context->CreateURLLoaderFactory(std::move(receiver));
              }
            },
            context_.get()),
        std::move(done));
    return raw;
  }

  void Navigate(const GURL& url,
                ui::PageTransition transition = ui::PAGE_TRANSITION_LINK,
                bool upgrade_interceptor = false,
                content::WebContents* tab = nullptr) {
    base::RunLoop loop;
    quit_ = loop.QuitClosure();
    Begin(url, transition, upgrade_interceptor, tab);
    loop.Run();
  }

  void OnNavigationDone(NavigationRequest* navigation) {
    if (navigation == navigations_.back().get() && quit_) {
      std::move(quit_).Run();
    }
  }

  // content::WebContentsDelegate: the tab opens the URL itself.
  content::WebContents* OpenURLFromTab(
      content::WebContents* source,
      const content::OpenURLParams& params) override {
    opened_.push_back(params);
    Begin(params.url, params.transition);
    return source;
  }

  GURL LastCommittedURL() {
    content::NavigationEntry* entry =
        contents_->GetController().GetLastCommittedEntry();
    return entry ? entry->GetURL() : GURL();
  }

  base::test::TaskEnvironment task_environment_;
  base::test::ScopedFeatureList features_;
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
  std::unique_ptr<TestingProfile> profile_;
  std::unique_ptr<content::WebContents> contents_;
  // A second profile's tab, for the tests that need one.
  std::unique_ptr<TestingProfile> other_profile_;
  std::unique_ptr<content::WebContents> other_contents_;
  PelvaContentBrowserClient client_;
  std::unique_ptr<network::test::LoopbackServer> server_;
  std::unique_ptr<network::NetworkContext> context_;
  std::mutex seen_lock_;
  std::vector<std::string> seen_;
  std::vector<std::unique_ptr<NavigationRequest>> navigations_;
  std::vector<content::OpenURLParams> opened_;
  base::OnceClosure quit_;
};

// A redirector on the debounce list, linked to or reached by a server
// redirect, is never contacted: the tab opens its destination and commits it.
TEST_F(NavigationEndToEndTest, DebouncedTrackerIsSkippedAndTheDestinationCommits) {
  auto server = std::make_unique<network::test::LoopbackServer>();
  server->http().Get("/page", [](const httplib::Request&,
                                 httplib::Response& res) {
    res.set_content("destination page", "text/html");
  });
  server->http().Get("/out", [](const httplib::Request&,
                                httplib::Response& res) {
    res.set_redirect(
        "http://www.tracker-click.com/c?url=http://dest.com/page");
  });
  StartServer(std::move(server));
  DeliverDebounceRules();

  struct Case {
    const char* url;
    std::vector<std::string> seen;
  } const kCases[] = {
      {"http://www.tracker-click.com/c?url=http://dest.com/page",
       {"dest.com/page"}},
      {"http://news.com/out", {"news.com/out", "dest.com/page"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.url);
    {
      std::lock_guard<std::mutex> lock(seen_lock_);
      seen_.clear();
    }
    navigations_.clear();
    opened_.clear();
    Navigate(GURL(c.url), ui::PAGE_TRANSITION_TYPED);

    ASSERT_EQ(navigations_.size(), 2u);
    const NavigationRequest& tracker = *navigations_[0];
    ASSERT_TRUE(tracker.last_result());
    EXPECT_EQ(tracker.last_result()->action(), NavigationThrottle::CANCEL);
    EXPECT_EQ(tracker.net_error(), net::ERR_ABORTED);
    EXPECT_FALSE(tracker.HasCommitted());

    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(static_cast<uint32_t>(opened_[0].transition), 0x40000000u);
    EXPECT_TRUE(opened_[0].redirect_chain.empty());
    NavigationRequest& destination = *navigations_[1];
    EXPECT_TRUE(destination.HasCommitted());
    EXPECT_EQ(destination.net_error(), net::OK);
    EXPECT_EQ(destination.response_code(), 200);
    EXPECT_EQ(destination.body_text(), "destination page");
    EXPECT_EQ(destination.GetURL(), GURL("http://dest.com/page"));
    EXPECT_EQ(LastCommittedURL(), GURL("http://dest.com/page"));
    EXPECT_EQ(Seen(), c.seen);
  }
}

// Strict mode upgrades a navigation to https; over real TLS the https load
// succeeds, and the tab commits the https page without falling back.
TEST_F(NavigationEndToEndTest, HttpsUpgradeSucceedsOverTls) {
  network::test::TestCertificate certificate({"up.example"});
  auto server = std::make_unique<network::test::LoopbackServer>(&certificate);
  server->http().Get("/page", [](const httplib::Request& req,
                                 httplib::Response& res) {
    res.set_content("secure page", "text/html");
  });
  StartServer(std::move(server), &certificate.ca_pem());
  pelva_palisar::SetHttpsUpgradeControlType(
      HostContentSettingsMapFactory::GetForProfile(profile_.get()),
      pelva_palisar::ControlType::BLOCK, GURL());

  Navigate(GURL("http://up.example/page"), ui::PAGE_TRANSITION_TYPED,
           /*upgrade_interceptor=*/true);

  ASSERT_EQ(navigations_.size(), 1u);
  NavigationRequest& navigation = *navigations_[0];
  EXPECT_EQ(navigation.net_error(), net::OK);
  EXPECT_TRUE(navigation.HasCommitted());
  EXPECT_EQ(navigation.response_code(), 200);
  EXPECT_EQ(navigation.body_text(), "secure page");
  EXPECT_EQ(navigation.GetRedirectChain(),
            (std::vector<GURL>{GURL("http://up.example/page"),
                               GURL("https://up.example/page")}));
  EXPECT_EQ(LastCommittedURL(), GURL("https://up.example/page"));
  EXPECT_EQ(Seen(), std::vector<std::string>{"up.example/page"});
  // TearDown stops the server with `certificate` still alive.
  context_.reset();
  server_->Stop();
}

// A page's subresource load: follows every redirect, and records what it
// hears until the load completes.
class SubresourceClient : public network::mojom::URLLoaderClient {
 public:
  void Load(network::mojom::URLLoaderFactory* factory, const GURL& url) {
    network::ResourceRequest request;
    request.url = url;
    factory->CreateLoaderAndStart(loader_.BindNewPipeAndPassReceiver(), 1, 0,
                                  request, receiver_.BindNewPipeAndPassRemote(),
                                  net::MutableNetworkTrafficAnnotationTag());
    run_loop_.Run();
  }

  void OnReceiveEarlyHints() override {}
  void OnReceiveResponse(network::mojom::URLResponseHeadPtr head,
                         mojo::ScopedDataPipeConsumerHandle,
                         std::optional<std::vector<uint8_t>>) override {
    events.push_back("response " +
                     std::to_string(head->headers->response_code()));
  }
  void OnReceiveRedirect(const net::RedirectInfo& info,
                         network::mojom::URLResponseHeadPtr) override {
    events.push_back("redirect " + std::to_string(info.status_code) + " " +
                     info.new_url.spec());
    loader_->FollowRedirect({}, {}, {}, std::nullopt);
  }
  void OnUploadProgress(int64_t, int64_t, base::OnceClosure ack) override {
    std::move(ack).Run();
  }
  void OnTransferSizeUpdated(int32_t) override {}
  void OnComplete(const network::URLLoaderCompletionStatus& status) override {
    events.push_back("complete " + std::to_string(status.error_code));
    run_loop_.Quit();
  }

  std::vector<std::string> events;

 private:
  mojo::Remote<network::mojom::URLLoader> loader_;
  mojo::Receiver<network::mojom::URLLoaderClient> receiver_{this};
  base::RunLoop run_loop_;
};

// What a load of `url` through the factory `tab`'s main frame was given at
// its commit hears; nothing without one.
std::vector<std::string> LoadInMainFrame(content::WebContents& tab,
                                         const GURL& url) {
  network::mojom::URLLoaderFactory* factory =
      tab.GetPrimaryMainFrame()->GetSubresourceFactoryForTesting();
  if (!factory) {
    return {};
  }
  SubresourceClient client;
  client.Load(factory, url);
  return client.events;
}

// The committed page loads its subresources through the factory the frame
// was given at commit, the system's proxy in it: a tracking parameter is
// gone before the image reaches the network.
TEST_F(NavigationEndToEndTest, CommittedFrameLoadsThroughTheProxiedFactory) {
  auto server = std::make_unique<network::test::LoopbackServer>();
  ServePageAndImage(server->http());
  StartServer(std::move(server));
  EXPECT_FALSE(
      contents_->GetPrimaryMainFrame()->GetSubresourceFactoryForTesting());

  Navigate(GURL("http://page.com/page"), ui::PAGE_TRANSITION_TYPED);
  ASSERT_TRUE(navigations_[0]->HasCommitted());
  EXPECT_EQ(LoadInMainFrame(*contents_,
                            GURL("http://cdn.com/img.png?fbclid=1&x=2")),
            (std::vector<std::string>{
                "redirect 307 http://cdn.com/img.png?x=2", "response 200",
                "complete 0"}));
  EXPECT_EQ(Seen(), (std::vector<std::string>{"page.com/page",
                                              "cdn.com/img.png"}));
}

// With no network of the caller's, a tab navigates on its profile's own
// network context: an HSTS pin the profile learns, at the end of a
// cross-site redirect, upgrades its next http navigation there, and another
// profile's, which never learned it, is not upgraded (it then speaks http
// to the TLS server and fails).
TEST_F(NavigationEndToEndTest, TabsNavigateOnTheirProfilesNetwork) {
  network::test::TestCertificate certificate({"go.example", "pin.example"});
  auto server = std::make_unique<network::test::LoopbackServer>(&certificate);
  server->http().Get("/out", [](const httplib::Request&,
                                httplib::Response& res) {
    res.set_redirect("https://pin.example/pin");
  });
  server->http().Get("/pin", [](const httplib::Request&,
                                httplib::Response& res) {
    res.set_header("Strict-Transport-Security", "max-age=600");
    res.set_content("pinned", "text/html");
  });
  ServePageAndImage(server->http());
  StartServer(std::move(server), nullptr, /*own_context=*/false);
  other_profile_ = std::make_unique<TestingProfile>();
  other_contents_ = content::WebContents::Create(
      content::WebContents::CreateParams(other_profile_.get()));
  network::NetworkContext* network =
      PartitionNetwork(profile_.get(), certificate.ca_pem());
  network::NetworkContext* other_network =
      PartitionNetwork(other_profile_.get(), certificate.ca_pem());
  ASSERT_NE(network, other_network);

  struct Case {
    content::WebContents* tab;
    const char* url;
    std::vector<GURL> redirect_chain;
    bool committed;
  } const kCases[] = {
      {contents_.get(), "https://go.example/out",
       {GURL("https://go.example/out"), GURL("https://pin.example/pin")},
       true},
      {contents_.get(), "http://pin.example/page",
       {GURL("http://pin.example/page"), GURL("https://pin.example/page")},
       true},
      {other_contents_.get(), "http://pin.example/page",
       {GURL("http://pin.example/page")}, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.url) +
                 (c.tab == contents_.get() ? " first" : " other"));
    Navigate(GURL(c.url), ui::PAGE_TRANSITION_TYPED, false, c.tab);
    const NavigationRequest& navigation = *navigations_.back();
    EXPECT_EQ(navigation.HasCommitted(), c.committed);
    EXPECT_EQ(navigation.net_error() == net::OK, c.committed);
    EXPECT_EQ(navigation.GetRedirectChain(), c.redirect_chain);
  }
  EXPECT_EQ(Seen(),
            (std::vector<std::string>{"go.example/out", "pin.example/pin",
                                      "pin.example/page"}));

  // The committed frame's subresources go out on the same network: only
  // the profile's trusts the server's certificate.
  EXPECT_EQ(LoadInMainFrame(*contents_, GURL("https://pin.example/img.png")),
            (std::vector<std::string>{"response 200", "complete 0"}));
  // TearDown stops the server with `certificate` still alive.
  navigations_.clear();
  contents_.reset();
  other_contents_.reset();
  server_->Stop();
}

}  // namespace
