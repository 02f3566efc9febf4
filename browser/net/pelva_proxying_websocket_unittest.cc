/*
 * Runs the proxy between a recording page client and either a loopback WebSocket server or a fake
 * network that holds on to its ends of the pipes. The fixture's handler logs each stage in
 * `stages_` and lets a test steer the request stages through `before_hook_` and `start_hook_`.
 * NetworkFactory records what the proxy asks of the network, so a test can compare the stages, the
 * factory call and the handshake seen by the server. A usual test calls MakeProxy, sets its hooks
 * and then calls Run. The proxy resets `proxy_` when it ends, so a test must not use it after that
 * without checking.
 */
#include "browser/net/pelva_proxying_websocket.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "browser/net/pelva_proxying_url_loader_factory.h"
#include "browser/net/pelva_request_handler.h"
#include "browser/net/pelva_request_info.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/render_frame_host.h"
#include "content/public/browser/render_process_host.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/net_errors.h"
#include "net/cookies/site_for_cookies.h"
#include "net/http/http_util.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/test/loopback_websocket_server.h"
#include "services/network/test/test_websocket_handshake_client.h"
#include "services/network/websocket/websocket_factory.h"

namespace pelva {
namespace {

using network::mojom::HttpHeader;

// The platform's header client the proxy forwards to.
class ForwardedHeaderClient : public network::mojom::TrustedHeaderClient {
 public:
  // Records the headers as they arrive, then answers OK at once, either echoing them or giving
  // none.
  void OnBeforeSendHeaders(const net::HttpRequestHeaders& headers,
                           OnBeforeSendHeadersCallback callback) override {
    seen_request = headers;
    if (answer_without_headers) {
      std::move(callback).Run(net::OK, std::nullopt);
    } else {
      std::move(callback).Run(net::OK, headers);
    }
  }
  void OnHeadersReceived(const std::string& headers,
                         OnHeadersReceivedCallback callback) override {
    seen_response = headers;
    if (hold_headers_received) {
      // Keeping the callback leaves the proxy waiting in its response-headers stage. Letting it go
      // out of scope unanswered would break Mojo's rule on reply callbacks.
      held = std::move(callback);
      return;
    }
    // Answers without headers, so on OK the proxy falls back to the text it sent here.
    std::move(callback).Run(headers_received_result, std::nullopt);
  }

  bool answer_without_headers = false;
  bool hold_headers_received = false;
  OnHeadersReceivedCallback held;
  int headers_received_result = net::OK;
  std::optional<net::HttpRequestHeaders> seen_request;
  std::optional<std::string> seen_response;
  // Declared last and so destroyed first: the pipe is closed before an unanswered `held` goes
  // away.
  mojo::Receiver<network::mojom::TrustedHeaderClient> receiver{this};
};

// What one stage's callback saw.
struct Stage {
  EventType event;
  GURL url;
};

class ProxyingWebSocketTest : public testing::Test {
 protected:
  using BeforeHook = base::RepeatingCallback<int(PelvaRequestInfo*)>;
  using StartHook =
      base::RepeatingCallback<int(net::HttpRequestHeaders*)>;

  void SetUp() override {
    ASSERT_TRUE(server_.Start());
    network_.emplace(network::HostResolverRules::Parse(
        "MAP *.example 127.0.0.1:" + std::to_string(server_.port())));

    PelvaRequestHandler::CallbackLists lists;
    lists.before_url_request.push_back(base::BindRepeating(
        [](ProxyingWebSocketTest* t, const ResponseCallback&,
           std::shared_ptr<PelvaRequestInfo> ctx) {
          // Logged before the hook runs, so a stage that blocks or waits is still in the list.
          t->stages_.push_back({ctx->event_type, ctx->request_url});
          return t->before_hook_ ? t->before_hook_.Run(ctx.get())
                                 : int{net::OK};
        },
        this));
    lists.before_start_transaction.push_back(base::BindRepeating(
        [](ProxyingWebSocketTest* t, net::HttpRequestHeaders* headers,
           const ResponseCallback&, std::shared_ptr<PelvaRequestInfo> ctx) {
          t->stages_.push_back({ctx->event_type, ctx->request_url});
          // The stage's own mark, as the privacy-header callback sets it.
          headers->SetHeader("Sec-GPC", "1");
          return t->start_hook_ ? t->start_hook_.Run(headers) : int{net::OK};
        },
        this));
    lists.headers_received.push_back(base::BindRepeating(
        [](ProxyingWebSocketTest* t, const net::HttpResponseHeaders*,
           scoped_refptr<net::HttpResponseHeaders>*, GURL*,
           const ResponseCallback&, std::shared_ptr<PelvaRequestInfo> ctx) {
          t->stages_.push_back({ctx->event_type, ctx->request_url});
          // The braces make the lambda return int; a bare net::OK would make it return the enum
          // type.
          return int{net::OK};
        },
        this));
    handler_ = std::make_unique<PelvaRequestHandler>(std::move(lists));
  }

  void TearDown() override {
    // `page_` has a client from the start, so this also holds for a test that stops before
    // MakeProxy.
    page_->CloseSocket();
    // The proxy goes before the handler, because it holds a reference to it and its destructor
    // calls it. Running the loop afterwards lets the network see the closed pipes before it is
    // reset too.
    proxy_.reset();
    base::RunLoop().RunUntilIdle();
    network_.reset();
    handler_.reset();
    base::RunLoop().RunUntilIdle();
    server_.Stop();
  }

  // The platform's factory: the real network, or a record of the call.
  PelvaProxyingWebSocket::WebSocketFactory NetworkFactory() {
    return base::BindOnce(
        [](ProxyingWebSocketTest* t, const GURL& url,
           std::vector<HttpHeader> headers,
           mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
               handshake_client,
           mojo::PendingRemote<network::mojom::WebSocketAuthenticationHandler>
               auth_handler,
           mojo::PendingRemote<network::mojom::TrustedHeaderClient>
               header_client) {
          // Recorded ahead of the branch, so both networks leave a trace. An invalid
          // `factory_url_` therefore means that the factory was not run.
          t->factory_url_ = url;
          t->factory_headers_ = headers;
          if (t->fake_network_) {
            // The handshake client is kept, not dropped: closing that pipe would run the proxy's
            // disconnect handler and end it before the test does.
            t->network_handshake_client_ = std::move(handshake_client);
            t->network_header_client_.Bind(std::move(header_client));
            return;
          }
          t->network_->CreateWebSocket(url, std::move(headers),
                                       std::move(handshake_client),
                                       std::move(auth_handler),
                                       std::move(header_client));
        },
        this);
  }

  // Builds the proxy directly, without a frame or browser context, and leaves it unstarted so that
  // a test can still set hooks or look at the request.
  void MakeProxy(const std::string& path,
                 std::optional<std::string> user_agent = std::nullopt) {
    const GURL url("ws://chat.example" + path);
    page_ = std::make_unique<network::test::TestWebSocketHandshakeClient>();
    proxy_ = std::make_unique<PelvaProxyingWebSocket>(
        NetworkFactory(),
        PelvaProxyingWebSocket::MakeHandshakeRequest(
            url, net::SiteForCookies::FromUrl(GURL("https://news.test/")),
            user_agent, url::Origin::Create(GURL("https://news.test/"))),
        page_->Bind(), /*render_process_id=*/1, /*frame_tree_node_id=*/3,
        /*browser_context=*/nullptr,
        base::MakeRefCounted<RequestIDGenerator>(), *handler_,
        base::BindOnce(
            [](ProxyingWebSocketTest* t, PelvaProxyingWebSocket* proxy) {
              // Stands in for the context's removal callback. The reset destroys the proxy from
              // inside its own Finish, which is why a null `proxy_` shows that the handshake has
              // ended there.
              EXPECT_EQ(t->proxy_.get(), proxy);
              t->proxy_.reset();
            },
            this));
  }

  // Starts the handshake and waits until the page hears how it ended.
  void Run(ForwardedHeaderClient* forwarded = nullptr) {
    // An empty remote selects the mode without a header client; a bound one selects the other.
    proxy_->Start(
        forwarded ? forwarded->receiver.BindNewPipeAndPassRemote()
                  : mojo::PendingRemote<network::mojom::TrustedHeaderClient>());
    page_->Wait();
  }

  // Gives the logged events in order, without their URLs. The log is not cleared between proxies,
  // so this suits tests that make just one.
  std::vector<EventType> StageEvents() const {
    std::vector<EventType> events;
    for (const Stage& stage : stages_) {
      events.push_back(stage.event);
    }
    return events;
  }

  base::test::TaskEnvironment task_environment_;
  network::test::LoopbackWebSocketServer server_;
  std::optional<network::WebSocketFactory> network_;
  std::unique_ptr<PelvaRequestHandler> handler_;
  BeforeHook before_hook_;
  StartHook start_hook_;
  std::vector<Stage> stages_;
  // Made anew with each proxy.
  std::unique_ptr<network::test::TestWebSocketHandshakeClient> page_ =
      std::make_unique<network::test::TestWebSocketHandshakeClient>();
  std::unique_ptr<PelvaProxyingWebSocket> proxy_;

  bool fake_network_ = false;
  GURL factory_url_;
  std::vector<HttpHeader> factory_headers_;
  mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>
      network_handshake_client_;
  mojo::Remote<network::mojom::TrustedHeaderClient> network_header_client_;
};

// A socket whose record the before-URL-request stage marks as blocked never
// connects, in either mode, stub URL or not: a WebSocket has no stub to
// answer with.
TEST_F(ProxyingWebSocketTest, BlockedHostIsNeverConnected) {
  // With a stub URL the stage lets the ad-block match through as OK, and the proxy's own check of
  // `blocked_by` turns that into ERR_BLOCKED_BY_CLIENT. The cases pair both kinds of record with
  // both modes.
  struct Case {
    BlockedBy blocked_by;
    const char* mock_data_url;
    bool with_header_client;
  } const cases[] = {
      {BlockedBy::kAdBlocked, "", false},
      {BlockedBy::kAdBlocked, "data:text/plain,", false},
      {BlockedBy::kAdBlocked, "data:application/javascript;base64,KGZ1", true},
      {BlockedBy::kOtherBlocked, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << static_cast<int>(c.blocked_by) << " '" << c.mock_data_url
                 << "' header client " << c.with_header_client);
    MakeProxy("/blocked");
    before_hook_ = base::BindRepeating(
        [](const Case* c, PelvaRequestInfo* ctx) {
          // The hook returns OK and only marks the record, so the block has to come from how the
          // record is read afterwards.
          ctx->blocked_by = c->blocked_by;
          ctx->mock_data_url = c->mock_data_url;
          return int{net::OK};
        },
        &c);
    // Made anew for each case, since its receiver can be bound to one pipe at a time.
    ForwardedHeaderClient forwarded;
    Run(c.with_header_client ? &forwarded : nullptr);
    EXPECT_TRUE(page_->closed());
    // The page got no response status: its pipe was simply closed.
    EXPECT_FALSE(page_->status());
    EXPECT_FALSE(proxy_);
    // Neither this nor the server's list is cleared between cases, so a connection made in one
    // case would also fail those after it.
    EXPECT_FALSE(factory_url_.is_valid());
    EXPECT_TRUE(server_.handshakes().empty());
  }
}

// A redirect answer of the first stage (a query-filtered URL, say) is not
// used: the requested URL is connected.
TEST_F(ProxyingWebSocketTest, RedirectAnswerIsUnused) {
  MakeProxy("/room?fbclid=1");
  before_hook_ = base::BindRepeating([](PelvaRequestInfo* ctx) {
    // The record asks for the URL without its query. The checks below find the query still there,
    // both in the factory call and in the request line that the server saw.
    ctx->new_url_spec = "ws://chat.example/room";
    return int{net::OK};
  });
  Run();
  EXPECT_EQ(page_->status(), 101);
  EXPECT_EQ(factory_url_, GURL("ws://chat.example/room?fbclid=1"));
  ASSERT_EQ(server_.handshakes().size(), 1u);
  EXPECT_EQ(server_.handshakes()[0].target, "/room?fbclid=1");
}

// Without a header client every stage runs before the connection: the
// stage's headers go as extra handshake headers, and no headers stage runs.
TEST_F(ProxyingWebSocketTest, WithoutHeaderClientStageHeadersAreHandshakeHeaders) {
  MakeProxy("/");
  Run();
  EXPECT_EQ(page_->status(), 101);
  EXPECT_EQ(page_->started().size(), 1u);
  EXPECT_EQ(StageEvents(), (std::vector<EventType>{
                               EventType::kBeforeURLRequest,
                               EventType::kBeforeStartTransaction}));
  // The whole list is compared. No user agent was given, so the stage's mark is the one header
  // that `request_` holds when the factory runs.
  EXPECT_EQ(factory_headers_, (std::vector<HttpHeader>{{"Sec-GPC", "1"}}));
  ASSERT_EQ(server_.handshakes().size(), 1u);
  EXPECT_EQ(server_.handshakes()[0].Header("sec-gpc"), "1");
}

// With a header client the forwarding client sees the request headers
// before the stage changes them; the network gets them after it, and the
// headers stage runs on the response before the forwarding client sees
// the response as it came.
TEST_F(ProxyingWebSocketTest, WithHeaderClientForwardingClientSeesHeadersFirst) {
  MakeProxy("/", "UA/1");
  ForwardedHeaderClient forwarded;
  Run(&forwarded);
  EXPECT_EQ(page_->status(), 101);
  // In this mode the headers go in the answer to OnBeforeSendHeaders, and the factory's list stays
  // empty.
  EXPECT_TRUE(factory_headers_.empty());
  ASSERT_TRUE(forwarded.seen_request);
  EXPECT_EQ(forwarded.seen_request->GetHeader("User-Agent"), "UA/1");
  // The forwarding client is asked first and the stage adds its mark to the answer. The mark is
  // thus missing here but present at the server below.
  EXPECT_FALSE(forwarded.seen_request->HasHeader("Sec-GPC"));
  ASSERT_TRUE(forwarded.seen_response);
  EXPECT_NE(forwarded.seen_response->find("101"), std::string::npos);
  EXPECT_EQ(StageEvents(),
            (std::vector<EventType>{EventType::kBeforeURLRequest,
                                    EventType::kBeforeStartTransaction,
                                    EventType::kHeadersReceived}));
  ASSERT_EQ(server_.handshakes().size(), 1u);
  EXPECT_EQ(server_.handshakes()[0].Header("sec-gpc"), "1");
  EXPECT_EQ(server_.handshakes()[0].Header("user-agent"), "UA/1");
}

// A forwarding client's answer without headers keeps the request headers.
TEST_F(ProxyingWebSocketTest, ForwardedAnswerWithoutHeadersKeepsThem) {
  MakeProxy("/", "UA/1");
  ForwardedHeaderClient forwarded;
  forwarded.answer_without_headers = true;
  Run(&forwarded);
  EXPECT_EQ(page_->status(), 101);
  ASSERT_EQ(server_.handshakes().size(), 1u);
  // An answer of nullopt skips the replacement in OnBeforeSendHeadersInternal. The user agent set
  // at creation survives, and the stage still adds its mark.
  EXPECT_EQ(server_.handshakes()[0].Header("user-agent"), "UA/1");
  EXPECT_EQ(server_.handshakes()[0].Header("sec-gpc"), "1");
}

// An error answer of the forwarding client to the response headers ends
// the handshake.
TEST_F(ProxyingWebSocketTest, ForwardedHeadersReceivedErrorEndsHandshake) {
  MakeProxy("/");
  ForwardedHeaderClient forwarded;
  // The request headers are still answered with OK, so the handshake reaches the server's response
  // before this error stops it. The page is not told of a connection.
  forwarded.headers_received_result = net::ERR_BLOCKED_BY_CLIENT;
  Run(&forwarded);
  EXPECT_TRUE(page_->closed());
  EXPECT_FALSE(page_->status());
  EXPECT_FALSE(proxy_);
}

// The proxy adds a "User-Agent" only when one is given.
TEST_F(ProxyingWebSocketTest, UserAgentOnlyWhenGiven) {
  const std::optional<std::string> cases[] = {std::nullopt, "UA/2"};
  for (const std::optional<std::string>& user_agent : cases) {
    SCOPED_TRACE(user_agent.value_or("none"));
    MakeProxy("/", user_agent);
    // Comparing optionals covers both cases in one line: nullopt must match a missing header, and
    // "UA/2" that exact value.
    EXPECT_EQ(proxy_->request_for_testing().headers.GetHeader("User-Agent"),
              user_agent);
    Run();
    EXPECT_EQ(page_->status(), 101);
    // The server keeps the handshakes of both cases, so the last one belongs to this pass.
    EXPECT_EQ(server_.handshakes().back().Header("user-agent"), user_agent);
  }
}

// A proxy destroyed while the network waits for one of its header answers
// answers it with ERR_ABORTED.
TEST_F(ProxyingWebSocketTest, DestroyedWhileNetworkWaitsAnswersAborted) {
  // The test plays the network itself here, as it has to choose when the header calls are made and
  // see how each is answered.
  fake_network_ = true;
  for (const bool at_response : {false, true}) {
    SCOPED_TRACE(at_response ? "response headers" : "request headers");
    MakeProxy("/");
    // The request headers stage waits forever unless the test is at the
    // response.
    start_hook_ = base::BindRepeating(
        [](bool at_response, net::HttpRequestHeaders*) {
          // ERR_IO_PENDING without a later callback leaves the proxy holding the network's
          // request-headers reply. With OK that reply goes out, and the wait moves to the response
          // headers.
          return at_response ? int{net::OK} : int{net::ERR_IO_PENDING};
        },
        at_response);
    ForwardedHeaderClient forwarded;
    forwarded.hold_headers_received = true;
    proxy_->Start(forwarded.receiver.BindNewPipeAndPassRemote());
    base::RunLoop().RunUntilIdle();
    // The fake network receives this remote when the factory runs, so it also shows that the first
    // stage is over.
    ASSERT_TRUE(network_header_client_.is_bound());

    std::optional<int> answer;
    network_header_client_->OnBeforeSendHeaders(
        net::HttpRequestHeaders(),
        base::BindOnce([](std::optional<int>* answer, int32_t rv,
                          const std::optional<net::HttpRequestHeaders>&) {
          *answer = rv;
        }, &answer));
    base::RunLoop().RunUntilIdle();
    if (at_response) {
      EXPECT_EQ(answer, net::OK);
      // Cleared so that the OK for the request headers is not taken for an answer to the response
      // headers.
      answer.reset();
      network_header_client_->OnHeadersReceived(
          net::HttpUtil::AssembleRawHeaders(
              "HTTP/1.1 101 Switching Protocols\r\n\r\n"),
          base::BindOnce([](std::optional<int>* answer, int32_t rv,
                            const std::optional<std::string>&) {
            *answer = rv;
          }, &answer));
      base::RunLoop().RunUntilIdle();
      // Shows that the response got past the handler's stage to the forwarding client, which is
      // now holding its reply.
      EXPECT_TRUE(forwarded.seen_response);
    }
    // Still unanswered at this point, so the error that follows comes from destroying the proxy.
    EXPECT_EQ(answer, std::nullopt);
    proxy_.reset();
    EXPECT_EQ(answer, net::ERR_ABORTED);
    // Unbound for the next pass, whose factory call binds this remote again.
    network_header_client_.reset();
    network_handshake_client_ = {};
    base::RunLoop().RunUntilIdle();
  }
}

// A proxy made for a frame carries the frame's origin as initiator, the
// page's site for cookies and the frame's ids.
TEST(ProxyingWebSocketFrameTest, HandshakeRequestIsTheFrames) {
  base::test::TaskEnvironment task_environment;
  TestingProfile profile;
  std::unique_ptr<content::WebContents> contents =
      content::WebContentsTester::CreateTestWebContents(&profile);
  content::WebContentsTester::For(contents.get())
      ->NavigateAndCommit(GURL("https://news.test/page"));
  base::RunLoop().RunUntilIdle();
  content::RenderFrameHost* frame = contents->GetPrimaryMainFrame();
  ASSERT_EQ(frame->GetLastCommittedURL(), GURL("https://news.test/page"));

  mojo::PendingRemote<network::mojom::WebSocketHandshakeClient> page;
  // Held to the end of the test so that the page's side of the pipe stays open.
  auto page_receiver = page.InitWithNewPipeAndPassReceiver();
  const net::SiteForCookies site =
      net::SiteForCookies::FromUrl(GURL("https://news.test/"));
  // The context's data owns this proxy, so the test does not delete it. Start is not called, so
  // the empty factory is not run either.
  PelvaProxyingWebSocket* proxy = PelvaProxyingWebSocket::ProxyWebSocket(
      frame,
      base::BindOnce(
          [](const GURL&, std::vector<HttpHeader>,
             mojo::PendingRemote<network::mojom::WebSocketHandshakeClient>,
             mojo::PendingRemote<
                 network::mojom::WebSocketAuthenticationHandler>,
             mojo::PendingRemote<network::mojom::TrustedHeaderClient>) {}),
      GURL("ws://chat.example/"), site,
      std::nullopt, std::move(page));
  ASSERT_TRUE(proxy);
  const network::ResourceRequest& request = proxy->request_for_testing();
  EXPECT_EQ(request.url, GURL("ws://chat.example/"));
  EXPECT_EQ(request.initiator,
            url::Origin::Create(GURL("https://news.test/")));
  EXPECT_EQ(request.site_for_cookies, site);
  EXPECT_FALSE(request.headers.HasHeader("User-Agent"));
  // MakeHandshakeRequest sets neither the method nor the resource type; these are the defaults of
  // a new ResourceRequest.
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.resource_type, 0);
  // The contents have to go before the profile they were created with, which is destroyed when the
  // test returns.
  contents.reset();
  base::RunLoop().RunUntilIdle();
}

}  // namespace
}  // namespace pelva
