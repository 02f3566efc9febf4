// The browser client's WebSocket hook end to end: a tab's handshake goes
// through the request pipeline's proxy (with the system's callbacks) to
// the network stand-in and a loopback WebSocket server.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/pelva_content_browser_client.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/test/task_environment.h"
#include "browser/pelva_browser_process_impl.h"
#include "chrome/browser/profiles/chrome_browser_main_extra_parts_profiles.h"
#include "chrome/browser/startup_data.h"
#include "chrome/test/base/testing_profile.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/web_contents_tester.h"
#include "net/cookies/site_for_cookies.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/test/loopback_websocket_server.h"
#include "services/network/test/test_websocket_handshake_client.h"
#include "services/network/websocket/websocket_factory.h"
#include "url/gurl.h"

namespace {

class PelvaContentBrowserClientWebSocketTest : public testing::Test {
 protected:
  void SetUp() override {
    ChromeBrowserMainExtraPartsProfiles::
        EnsureBrowserContextKeyedServiceFactoriesBuilt();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    startup_data_ = std::make_unique<StartupData>(temp_dir_.GetPath());
    startup_data_->CreateLocalState();
    process_ = std::make_unique<PelvaBrowserProcessImpl>(startup_data_.get());
    profile_ = std::make_unique<TestingProfile>();
    contents_ =
        content::WebContentsTester::CreateTestWebContents(profile_.get());
    content::WebContentsTester::For(contents_.get())
        ->NavigateAndCommit(GURL("https://news.test/"));
    base::RunLoop().RunUntilIdle();

    ASSERT_TRUE(server_.Start());
    network_.emplace(network::HostResolverRules::Parse(
        "MAP *.example 127.0.0.1:" + std::to_string(server_.port())));
  }

  void TearDown() override {
    contents_.reset();
    base::RunLoop().RunUntilIdle();
    network_.reset();
    base::RunLoop().RunUntilIdle();
    profile_.reset();
    process_.reset();
    server_.Stop();
  }

  content::ContentBrowserClient::WebSocketFactory NetworkFactory() {
    return base::BindOnce(&network::WebSocketFactory::CreateWebSocket,
                          base::Unretained(&*network_));
  }

  // One handshake from the tab's main frame, to its end.
  void Connect(const GURL& url, const std::optional<std::string>& user_agent) {
    client_.CreateWebSocket(
        contents_->GetPrimaryMainFrame(), NetworkFactory(), url,
        net::SiteForCookies::FromUrl(GURL("https://news.test/")), user_agent,
        page_.Bind(), {});
    page_.Wait();
  }

  base::test::TaskEnvironment task_environment_;
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<StartupData> startup_data_;
  std::unique_ptr<PelvaBrowserProcessImpl> process_;
  std::unique_ptr<TestingProfile> profile_;
  std::unique_ptr<content::WebContents> contents_;
  network::test::LoopbackWebSocketServer server_;
  std::optional<network::WebSocketFactory> network_;
  PelvaContentBrowserClient client_;
  network::test::TestWebSocketHandshakeClient page_;
};

// Without the platform's interception the proxy starts at once: the
// system's privacy header reaches the server as a handshake header, and no
// user agent is added.
TEST_F(PelvaContentBrowserClientWebSocketTest, HandshakeGoesThroughPipeline) {
  Connect(GURL("ws://chat.example/live"), std::nullopt);
  EXPECT_EQ(page_.status(), 101);
  const auto handshakes = server_.handshakes();
  ASSERT_EQ(handshakes.size(), 1u);
  EXPECT_EQ(handshakes[0].target, "/live");
  EXPECT_EQ(handshakes[0].Header("sec-gpc"), "1");
  EXPECT_EQ(handshakes[0].Header("user-agent"), std::nullopt);
}

// With the platform's interception in front, its extra headers reach the
// proxy through the factory entry and go on with the pipeline's.
TEST_F(PelvaContentBrowserClientWebSocketTest, InterceptionRunsFirst) {
  client_.set_websocket_interception_for_testing({{"X-Intercepted", "1"}});
  Connect(GURL("ws://chat.example/live"), "Tessal/1");
  EXPECT_EQ(page_.status(), 101);
  const auto handshakes = server_.handshakes();
  ASSERT_EQ(handshakes.size(), 1u);
  EXPECT_EQ(handshakes[0].Header("x-intercepted"), "1");
  EXPECT_EQ(handshakes[0].Header("sec-gpc"), "1");
  EXPECT_EQ(handshakes[0].Header("user-agent"), "Tessal/1");
}

}  // namespace
