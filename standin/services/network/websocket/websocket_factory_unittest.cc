/*
 * Each test runs handshakes from a WebSocketFactory to a loopback server and compares what the two
 * ends saw. StartServer pairs a fresh server with a factory whose resolver rules send "*.example"
 * to its port, so URLs can name made-up hosts. Connect starts a handshake and blocks until the
 * handshake client has an outcome. The header client and auth handler doubles answer at once and
 * record what they were given, so a test sets their answers first and reads their records
 * afterwards.
 */
#include "services/network/websocket/websocket_factory.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/net_errors.h"
#include "services/network/test/loopback_websocket_server.h"
#include "services/network/test/test_websocket_handshake_client.h"

namespace network {
namespace {

// Answers the request headers with `add` set on them (or `error`).
class TestHeaderClient : public mojom::TrustedHeaderClient {
 public:
  void OnBeforeSendHeaders(const net::HttpRequestHeaders& headers,
                           OnBeforeSendHeadersCallback callback) override {
    // Recorded before "Sec-GPC" is added, so a test can tell the caller's own headers from the one
    // this client contributes.
    seen_request = headers;
    net::HttpRequestHeaders answer = headers;
    answer.SetHeader("Sec-GPC", "1");
    std::move(callback).Run(error, answer);
  }
  void OnHeadersReceived(const std::string& headers,
                         OnHeadersReceivedCallback callback) override {
    seen_response = headers;
    std::move(callback).Run(net::OK, std::nullopt);
  }

  // Read when the request headers arrive, so it has to be set before the handshake starts.
  int error = net::OK;
  std::optional<net::HttpRequestHeaders> seen_request;
  std::optional<std::string> seen_response;
  // Declared last and so destroyed first: no call can arrive once the fields above are gone.
  mojo::Receiver<mojom::TrustedHeaderClient> receiver{this};
};

// Gives the same answer to every challenge, with nullopt declining. The list of challenges shows
// how often the handler was asked.
class TestAuthHandler : public mojom::WebSocketAuthenticationHandler {
 public:
  void OnAuthRequired(const net::AuthChallengeInfo& info,
                      const scoped_refptr<net::HttpResponseHeaders>&,
                      const net::IPEndPoint&,
                      OnAuthRequiredCallback callback) override {
    challenges.push_back(info);
    std::move(callback).Run(credentials);
  }

  std::optional<net::AuthCredentials> credentials;
  std::vector<net::AuthChallengeInfo> challenges;
  mojo::Receiver<mojom::WebSocketAuthenticationHandler> receiver{this};
};

class WebSocketFactoryTest : public testing::Test {
 protected:
  void SetUp() override { StartServer(/*require_auth=*/false); }
  void TearDown() override { StopServer(); }

  // A fresh server and a factory that sends "*.example" to it.
  void StartServer(bool require_auth) {
    // Also lets a test swap the server that SetUp started for one with other settings.
    StopServer();
    server_.emplace();
    if (require_auth) {
      server_->RequireBasicAuth("user", "secret", "chat");
    }
    ASSERT_TRUE(server_->Start());
    // Built after Start, since the rule needs the port the server is listening on.
    factory_.emplace(HostResolverRules::Parse(
        "MAP *.example 127.0.0.1:" + std::to_string(server_->port())));
  }
  void StopServer() {
    // The factory goes first because its destructor closes every connection; the idle run then
    // lets tasks already posted finish while the server still exists.
    factory_.reset();
    base::RunLoop().RunUntilIdle();
    server_.reset();
  }

  // Runs one handshake to its end (established or failed).
  void Connect(const GURL& url,
               std::vector<mojom::HttpHeader> headers,
               TestAuthHandler* auth = nullptr,
               TestHeaderClient* header_client = nullptr) {
    // A null `auth` or `header_client` becomes an unbound remote, which the factory takes as
    // having no such handler.
    factory_->CreateWebSocket(
        url, std::move(headers), client_.Bind(),
        auth ? auth->receiver.BindNewPipeAndPassRemote()
             : mojo::PendingRemote<mojom::WebSocketAuthenticationHandler>(),
        header_client
            ? header_client->receiver.BindNewPipeAndPassRemote()
            : mojo::PendingRemote<mojom::TrustedHeaderClient>());
    client_.Wait();
  }

  // Declared first so that it outlives the members below, whose pipes and callbacks need its task
  // runner.
  base::test::TaskEnvironment task_environment_;
  std::optional<test::LoopbackWebSocketServer> server_;
  std::optional<WebSocketFactory> factory_;
  test::TestWebSocketHandshakeClient client_;
};

// The caller's headers reach the server as given, a mapped host reaches
// the mapped server, and nothing adds a user agent.
TEST_F(WebSocketFactoryTest, HandshakeCarriesTheGivenHeadersOnly) {
  Connect(GURL("ws://chat.example/room?x=1"),
          {{"Sec-GPC", "1"}, {"Origin", "https://news.test"}});
  EXPECT_EQ(client_.status(), 101);
  // The endpoint is the mapped address, while the URL and the Host header checked below keep the
  // name the caller used.
  EXPECT_EQ(client_.response()->remote_endpoint.ToStringWithoutPort(), "127.0.0.1");
  ASSERT_EQ(client_.started().size(), 1u);
  EXPECT_EQ(client_.started()[0]->url, GURL("ws://chat.example/room?x=1"));

  const auto handshakes = server_->handshakes();
  ASSERT_EQ(handshakes.size(), 1u);
  EXPECT_EQ(handshakes[0].target, "/room?x=1");
  EXPECT_EQ(handshakes[0].Header("host"), "chat.example");
  EXPECT_EQ(handshakes[0].Header("sec-gpc"), "1");
  EXPECT_EQ(handshakes[0].Header("origin"), "https://news.test");
  // nullopt means the header was absent, not sent with an empty value.
  EXPECT_EQ(handshakes[0].Header("user-agent"), std::nullopt);

  // Dropping the socket closes the connection.
  EXPECT_EQ(factory_->socket_count_for_testing(), 1u);
  client_.CloseSocket();
  // The closed pipe is noticed in a later task, so the count falls to 0 only after the loop has
  // run.
  base::RunLoop().RunUntilIdle();
  EXPECT_EQ(factory_->socket_count_for_testing(), 0u);
}

// The counterpart to the check above that no user agent is added: one given by the caller goes out
// unchanged.
TEST_F(WebSocketFactoryTest, GivenUserAgentIsSent) {
  Connect(GURL("ws://chat.example/"), {{"User-Agent", "Tessal/1"}});
  EXPECT_EQ(client_.status(), 101);
  EXPECT_EQ(server_->handshakes().at(0).Header("user-agent"), "Tessal/1");
}

// A header client answers the request headers before they go out and sees
// the response headers; its error ends the handshake before any
// connection.
TEST_F(WebSocketFactoryTest, HeaderClientAnswersFirst) {
  TestHeaderClient header_client;
  Connect(GURL("ws://chat.example/"), {{"X-A", "b"}}, nullptr,
          &header_client);
  EXPECT_EQ(client_.status(), 101);
  ASSERT_TRUE(header_client.seen_request);
  EXPECT_EQ(header_client.seen_request->GetHeader("X-A"), "b");
  // The caller passed only "X-A", so the "Sec-GPC" the server receives can have come only from the
  // header client's answer.
  EXPECT_FALSE(header_client.seen_request->HasHeader("Sec-GPC"));
  ASSERT_TRUE(header_client.seen_response);
  EXPECT_NE(header_client.seen_response->find("101"), std::string::npos);
  EXPECT_EQ(server_->handshakes().at(0).Header("sec-gpc"), "1");
}

TEST_F(WebSocketFactoryTest, HeaderClientErrorNeverConnects) {
  TestHeaderClient header_client;
  header_client.error = net::ERR_BLOCKED_BY_CLIENT;
  Connect(GURL("ws://chat.example/"), {}, nullptr, &header_client);
  ASSERT_TRUE(client_.failure());
  EXPECT_EQ(client_.failure()->net_error, net::ERR_BLOCKED_BY_CLIENT);
  // 0 because no response was ever received; a refusal by the server would carry its status, as
  // the 401 cases below do.
  EXPECT_EQ(client_.failure()->response_code, 0);
  EXPECT_TRUE(server_->handshakes().empty());
}

// A 401 is answered once by the handler: with credentials the handshake
// is retried with them, without them it fails with the server's status.
TEST_F(WebSocketFactoryTest, AuthenticationHandlerAnswersA401) {
  struct Case {
    std::optional<net::AuthCredentials> credentials;
    bool connected;
    // Requests the server saw, counting the first one sent without credentials.
    size_t handshakes;
  };
  // Right credentials: a 401, then a retry that succeeds, so 2 handshakes. None: the first 401 is
  // final, so 1. A wrong password: the retry is sent and gets a second 401, which ends it, so 2
  // and no connection.
  const Case cases[] = {
      {net::AuthCredentials{"user", "secret"}, true, 2},
      {std::nullopt, false, 1},
      {net::AuthCredentials{"user", "wrong"}, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.credentials ? c.credentials->password : "none");
    // A new server for each case, so its handshake count starts from zero.
    StartServer(/*require_auth=*/true);
    test::TestWebSocketHandshakeClient client;
    TestAuthHandler auth;
    auth.credentials = c.credentials;
    factory_->CreateWebSocket(GURL("ws://chat.example/"), {},
                              client.Bind(),
                              auth.receiver.BindNewPipeAndPassRemote(), {});
    client.Wait();
    EXPECT_EQ(client.status().has_value(), c.connected)
        << (client.failure() ? client.failure()->message : "");
    if (!c.connected) {
      ASSERT_TRUE(client.failure());
      EXPECT_EQ(client.failure()->net_error, net::ERR_INVALID_HTTP_RESPONSE);
      EXPECT_EQ(client.failure()->response_code, 401);
    }
    // One challenge in every case, even with the wrong password: the second 401 is not passed to
    // the handler.
    ASSERT_EQ(auth.challenges.size(), 1u);
    EXPECT_EQ(auth.challenges[0].scheme, "basic");
    EXPECT_EQ(server_->handshakes().size(), c.handshakes);
    client.CloseSocket();
  }
}

}  // namespace
}  // namespace network
