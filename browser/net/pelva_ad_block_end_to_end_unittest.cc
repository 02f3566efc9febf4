// The ad-block check on the whole road: a tab's proxied factory in front of
// a libcurl network context whose resolver asks a loopback DNS server, and
// a loopback HTTP server that every name resolves to. Which requests reach
// the server, which get a stub, which fail. The tab's WebSockets go through
// the same check to a loopback WebSocket server.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "browser/net/pelva_proxying_url_loader_factory.h"
#include "browser/net/pelva_proxying_websocket.h"
#include "browser/net/test/ad_block_pipeline_test_support.h"
#include "browser/net/test/proxied_tab_loads.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/storage_partition.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/net_errors.h"
#include "net/cookies/site_for_cookies.h"
#include "services/network/network_context.h"
#include "services/network/test/loopback_dns_server.h"
#include "services/network/test/loopback_server.h"
#include "services/network/test/loopback_websocket_server.h"
#include "services/network/test/test_websocket_handshake_client.h"
#include "services/network/websocket/websocket_factory.h"
#include "url/origin.h"

namespace pelva {
namespace {

// The resource type given to each load made by LoadScript().
constexpr int32_t kScript = 3;

// Holds the tab, both network stacks and the three loopback servers. Servers start first because
// the later steps need their ports and addresses, and the proxied factory is bound last, once the
// page it belongs to is committed.
class AdBlockEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    // Answers every path with the body "server" and notes host and path, so a test can tell a real
    // answer from a stub and see what got through.
    server_.http().Get(
        ".*", [this](const httplib::Request& req, httplib::Response& res) {
          // The handler runs on a thread of the HTTP server, while LoadScript() reads the list on
          // the test's thread.
          std::lock_guard lock(seen_lock_);
          seen_.push_back(req.get_header_value("Host") + req.path);
          res.set_content("server", "application/javascript");
        });
    ASSERT_TRUE(server_.Start());
    for (const char* host :
         {"news.test", "ads.example", "tracker.example", "ws.example"}) {
      dns_.AddAddress(host, "127.0.0.1");
    }
    // Makes cloak.other.test an alias of tracker.example, so a rule for tracker.example can match
    // only once the name has been resolved.
    dns_.AddAlias("cloak.other.test", "tracker.example");
    ASSERT_TRUE(dns_.Start());
    ASSERT_TRUE(websocket_server_.Start());
    // The socket URL names no port, so the rule maps host and port together. The port is known
    // only after Start(), hence the optional member.
    websocket_network_.emplace(network::HostResolverRules::Parse(
        "MAP ws.example 127.0.0.1:" +
        std::to_string(websocket_server_.port())));

    network_context_ =
        std::make_unique<network::NetworkContext>(network::HostResolverRules());
    network_context_->host_resolver().set_dns_servers(dns_.address());
    // Code that asks the profile's storage partition for a network gets this context. The
    // partition is given a bare pointer, which TearDown() clears before the context goes.
    profile_.GetDefaultStoragePartition()->SetNetworkContextForTesting(
        network_context_.get());
    contents_ = content::WebContents::Create(
        content::WebContents::CreateParams(&profile_));
    // Attached before the navigation below, so that it is there when the page commits.
    pelva_palisar::PelvaPalisarWebContentsObserver::CreateForWebContents(
        contents_.get());
    content::WebContentsTester::For(contents_.get())
        ->NavigateAndCommit(GURL(Url("news.test", "/")));
    task_environment_.RunUntilIdle();

    factory_ = test::BindProxiedSubresourceFactory(&profile_, contents_.get(),
                                                   network_context_.get());
  }

  // Takes things down from the client end: the factory and tab go first and their pending tasks
  // run, then the partition forgets the context, then the context is destroyed. The servers stop
  // last, when nothing is left to connect to them.
  void TearDown() override {
    factory_.reset();
    contents_.reset();
    task_environment_.RunUntilIdle();
    profile_.GetDefaultStoragePartition()->SetNetworkContextForTesting(nullptr);
    network_context_.reset();
    websocket_network_.reset();
    task_environment_.RunUntilIdle();
    server_.Stop();
    dns_.Stop();
    websocket_server_.Stop();
  }

  std::string Url(const std::string& host, const std::string& path) const {
    return "http://" + host + ":" + std::to_string(server_.port()) + path;
  }

  // What one load came to: its net error, the HTTP status if a response arrived, the body, and the
  // requests the server noted.
  struct Outcome {
    int error = 0;
    std::optional<int> status;
    std::string body;
    std::vector<std::string> seen;
  };

  // A script of the page on news.test.
  Outcome LoadScript(const std::string& url) {
    network::ResourceRequest request;
    request.url = GURL(url);
    request.resource_type = kScript;
    // The initiator decides the party: a script from ads.example is third-party here, one from
    // news.test is first-party.
    request.initiator = url::Origin::Create(GURL(Url("news.test", "/")));
    const test::ProxiedLoad load =
        test::LoadThrough(*factory_.get(), request, &task_environment_);
    Outcome outcome;
    outcome.error = load.error;
    outcome.status = load.status;
    outcome.body = load.body;
    std::lock_guard lock(seen_lock_);
    // Takes the list and leaves it empty, so the next load starts without this one's requests.
    outcome.seen = std::exchange(seen_, {});
    return outcome;
  }

  // A WebSocket of the page to `url`, started as the browser client starts
  // one without a header client; true when the server saw its handshake.
  bool OpenWebSocket(const GURL& url) {
    // The server's list grows over the whole test, so a new handshake shows only as a difference
    // from this count.
    const size_t handshakes_before = websocket_server_.handshakes().size();
    network::test::TestWebSocketHandshakeClient page;
    // The callback stands in for the browser's own step of opening the socket: whatever the proxy
    // lets through is passed on unchanged to the test's WebSocket network.
    PelvaProxyingWebSocket* proxy = PelvaProxyingWebSocket::ProxyWebSocket(
        contents_->GetPrimaryMainFrame(),
        base::BindOnce(
            [](network::WebSocketFactory* network, const GURL& url,
               std::vector<network::mojom::HttpHeader> headers,
               mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
                   handshake_client,
               mojo::PendingRemote<
                   network::mojom::WebSocketAuthenticationHandler>
                   auth_handler,
               mojo::PendingRemote<network::mojom::TrustedHeaderClient>
                   header_client) {
              network->CreateWebSocket(url, std::move(headers),
                                       std::move(handshake_client),
                                       std::move(auth_handler),
                                       std::move(header_client));
            },
            &*websocket_network_),
        url, net::SiteForCookies::FromUrl(GURL(Url("news.test", "/"))),
        std::nullopt, page.Bind());
    proxy->Start({});
    page.Wait();
    // 101 is the HTTP status of a completed WebSocket upgrade.
    const bool connected = page.status() == 101;
    page.CloseSocket();
    task_environment_.RunUntilIdle();
    // Both ends must agree: the page got its 101 and the server counted exactly one handshake
    // more.
    return connected &&
           websocket_server_.handshakes().size() == handshakes_before + 1;
  }

  // Declared first, so it is destroyed after the members below, which may still need a task
  // runner.
  base::test::TaskEnvironment task_environment_;
  test::AdBlockPipelineBrowserProcess browser_process_{&task_environment_};
  TestingProfile profile_;
  network::test::LoopbackServer server_;
  network::test::LoopbackDnsServer dns_;
  network::test::LoopbackWebSocketServer websocket_server_;
  std::optional<network::WebSocketFactory> websocket_network_;
  // Guards seen_, which the server's thread fills and the test's thread empties.
  std::mutex seen_lock_;
  std::vector<std::string> seen_;
  std::unique_ptr<network::NetworkContext> network_context_;
  std::unique_ptr<content::WebContents> contents_;
  mojo::Remote<network::mojom::URLLoaderFactory> factory_;
};

// A redirect the lists compute for a request that is not blocked never
// answers it; a block with a redirect answers with the stub; a block
// without one, or whose redirect a later check dropped, fails.
TEST_F(AdBlockEndToEndTest, RedirectRulesStubOnlyWhatIsBlocked) {
  // kServer means the request went out and got the real answer, kStub that the noop script
  // answered and nothing went out, kBlocked that the load failed and nothing went out.
  enum class Expect { kServer, kStub, kBlocked };
  struct Case {
    const char* name;
    const char* default_list;
    const char* additional_list;
    const char* host;
    const char* path;
    Expect expect;
  };
  // An exception cancels the plain block, so the redirect has nothing to act on; an `$important`
  // block beats the exception and the stub returns. A redirect in the default list also serves a
  // block from the additional list. In the cloaked case the first check finds only a redirect, for
  // cloak.other.test; the second blocks tracker.example and has no redirect of its own, so the
  // load fails.
  static const Case kCases[] = {
      {"redirect-rule alone", "||ads.example^$redirect-rule=noop.js", "",
       "ads.example", "/ad.js", Expect::kServer},
      {"with a block", "||ads.example^$redirect-rule=noop.js\n||ads.example^",
       "", "ads.example", "/ad.js", Expect::kStub},
      {"with a block and an exception",
       "||ads.example^$redirect-rule=noop.js\n||ads.example^\n"
       "@@||ads.example^",
       "", "ads.example", "/ad.js", Expect::kServer},
      {"with an important block",
       "||ads.example^$redirect-rule=noop.js\n||ads.example^\n"
       "@@||ads.example^\n||ads.example^$important",
       "", "ads.example", "/ad.js", Expect::kStub},
      {"block as a custom rule", "||ads.example^$redirect-rule=noop.js",
       "||ads.example^", "ads.example", "/ad.js", Expect::kStub},
      {"first party, standard",
       "||news.test^$redirect-rule=noop.js\n||news.test/ad.js", "", "news.test",
       "/ad.js", Expect::kServer},
      {"cloaked: the second check drops the alias's redirect",
       "||cloak.other.test^$redirect-rule=noop.js\n||tracker.example^", "",
       "cloak.other.test", "/t.js", Expect::kBlocked},
  };
  for (const Case& c : kCases) {
    // Replaces the lists of the case before, so no rule carries over.
    browser_process_.SetLists(c.default_list, c.additional_list);
    const Outcome outcome = LoadScript(Url(c.host, c.path));
    switch (c.expect) {
      case Expect::kServer:
        EXPECT_EQ(outcome.error, net::OK) << c.name;
        EXPECT_EQ(outcome.body, "server") << c.name;
        // Exactly one request, noted as host, port and path, such as "ads.example:<port>/ad.js"; a
        // repeat or a stray request fails the comparison.
        EXPECT_EQ(
            outcome.seen,
            std::vector<std::string>(
                {c.host + (":" + std::to_string(server_.port())) + c.path}))
            << c.name;
        break;
      case Expect::kStub:
        EXPECT_EQ(outcome.error, net::OK) << c.name;
        EXPECT_EQ(outcome.status, 200) << c.name;
        EXPECT_EQ(outcome.body, test::kNoopJs) << c.name;
        EXPECT_TRUE(outcome.seen.empty()) << c.name;
        break;
      case Expect::kBlocked:
        EXPECT_EQ(outcome.error, net::ERR_BLOCKED_BY_CLIENT) << c.name;
        // A blocked load ends with the error alone; no response head reaches the page.
        EXPECT_FALSE(outcome.status) << c.name;
        EXPECT_TRUE(outcome.seen.empty()) << c.name;
        break;
    }
  }
}

// A WebSocket the lists block never connects, though a redirect rule gives
// its block a stub: a socket has nothing a stub could answer. A redirect
// rule alone does not block it.
TEST_F(AdBlockEndToEndTest, BlockedWebSocketNeverConnects) {
  struct Case {
    const char* default_list;
    bool connects;
  };
  // The first two cases differ only in the redirect rule and both must fail to connect. The last
  // two show that neither a lone redirect rule nor a block of another host stops the socket.
  static const Case kCases[] = {
      {"||ws.example^\n||ws.example^$redirect-rule=noop.js", false},
      {"||ws.example^", false},
      {"||ws.example^$redirect-rule=noop.js", true},
      {"||ads.example^", true},
  };
  for (const Case& c : kCases) {
    browser_process_.SetLists(c.default_list, "");
    EXPECT_EQ(OpenWebSocket(GURL("ws://ws.example/chat")), c.connects)
        << c.default_list;
  }
  const std::vector<network::test::LoopbackWebSocketServer::Handshake>
      handshakes = websocket_server_.handshakes();
  // Two of the four cases connect, so two handshakes in total. Fatal, because the next line
  // indexes the list.
  ASSERT_EQ(handshakes.size(), 2u);
  EXPECT_EQ(handshakes[0].target, "/chat");
}

}  // namespace
}  // namespace pelva
