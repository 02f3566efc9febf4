// The sync connection against a loopback server: what each request carries
// and how each kind of answer is reported.

#include "components/sync/engine/net/sync_server_connection_manager.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "net/base/net_errors.h"
#include "services/network/test/loopback_server.h"

namespace syncer {
namespace {

// One request as the server's handler saw it, copied so that the test can check it after the
// exchange is over.
struct SeenRequest {
  std::string path;
  std::string authorization;
  std::string service_key;
  std::string content_type;
  std::string body;
};

class SyncServerConnectionManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    // The handler is registered before the server starts, and for this one path only, so a wrongly
    // built command URL would not be recorded in seen_.
    server_.http().Post(R"(/v2/command/)", [this](const httplib::Request& req,
                                                  httplib::Response& res) {
      {
        // The handler runs on a server thread while the test body reads from its own, so seen_ is
        // touched only under the lock.
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back({req.path, req.get_header_value("Authorization"),
                         req.get_header_value("PelvaServiceKey"),
                         req.get_header_value("Content-Type"), req.body});
      }
      res.status = status_;
      res.set_content(answer_, "application/octet-stream");
    });
    ASSERT_TRUE(server_.Start());
  }

  // The base URL has no trailing slash, so these tests also cover the slash that the connection
  // adds itself.
  std::unique_ptr<SyncServerConnectionManager> Connection(
      net::HttpRequestHeaders headers = {}) {
    return std::make_unique<SyncServerConnectionManager>(
        server_.GetURL("/v2"), network::SharedURLLoaderFactory::Create(),
        std::move(headers));
  }

  // Returns a copy made under the lock, so the test can examine it without holding the mutex.
  std::vector<SeenRequest> Seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }

  network::test::LoopbackServer server_;
  // Written before any request is sent.
  int status_ = 200;
  std::string answer_;
  std::mutex mutex_;
  std::vector<SeenRequest> seen_;
};

TEST_F(SyncServerConnectionManagerTest, PostCarriesTokenKeyAndBody) {
  answer_ = "answer bytes";
  net::HttpRequestHeaders headers;
  headers.SetHeader("PelvaServiceKey", "00ff");
  auto connection = Connection(headers);
  connection->SetAccessToken("dG9rZW4=");
  std::string response;
  // The body has a NUL in the middle, so its length of 8 (3 + 1 + 4) is given explicitly; built
  // from the literal alone, the string would stop at "req".
  const HttpResponse http =
      connection->PostBuffer(std::string("req\0uest", 8), &response);
  EXPECT_EQ(http.server_status, HttpResponse::SERVER_CONNECTION_OK);
  EXPECT_EQ(http.http_status_code, 200);
  EXPECT_EQ(response, "answer bytes");
  const std::vector<SeenRequest> seen = Seen();
  // The count is asserted first because the checks below index the first element.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/v2/command/");
  EXPECT_EQ(seen[0].authorization, "Bearer dG9rZW4=");
  EXPECT_EQ(seen[0].service_key, "00ff");
  EXPECT_EQ(seen[0].content_type, "application/octet-stream");
  EXPECT_EQ(seen[0].body, std::string("req\0uest", 8));
}

TEST_F(SyncServerConnectionManagerTest, NoTokenSendsNoAuthorization) {
  std::string response;
  Connection()->PostBuffer("x", &response);
  const std::vector<SeenRequest> seen = Seen();
  ASSERT_EQ(seen.size(), 1u);
  // The handler reads an absent header as empty text, which is what is compared here.
  EXPECT_EQ(seen[0].authorization, "");
}

// In each case the server does answer, so the HTTP status is reported beside the error. The
// oversized case is one byte over the limit, 8388609 bytes, and keeps its status of 200 although
// the answer is refused.
TEST_F(SyncServerConnectionManagerTest, UnusableAnswers) {
  const struct {
    const char* name;
    int status;
    size_t answer_size;
    HttpResponse::ServerConnectionCode expected_status;
    int expected_http;
  } kCases[] = {
      {"server error", 500, 4, HttpResponse::SYNC_SERVER_ERROR, 500},
      {"auth error", 401, 4, HttpResponse::SYNC_AUTH_ERROR, 401},
      {"too large", 200, ServerConnectionManager::kMaxResponseBytes + 1,
       HttpResponse::SYNC_SERVER_ERROR, 200},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The post blocks until its answer is in, so the handler's settings can change between cases
    // with no request under way.
    status_ = c.status;
    answer_.assign(c.answer_size, 'a');
    // Starts out non-empty so that the last check proves the connection cleared it, not merely
    // that it wrote nothing.
    std::string response = "stale";
    const HttpResponse http = Connection()->PostBuffer("x", &response);
    EXPECT_EQ(http.server_status, c.expected_status);
    EXPECT_EQ(http.http_status_code, c.expected_http);
    EXPECT_TRUE(response.empty());
  }
}

TEST_F(SyncServerConnectionManagerTest, ClosedPortIsUnavailable) {
  // Taken while the server still runs, so the request goes to a port that was in use and has just
  // been closed.
  const GURL url = server_.GetURL("/v2");
  server_.http().stop();
  // The listening thread ends once stopped; nothing accepts any more.
  SyncServerConnectionManager connection(
      url, network::SharedURLLoaderFactory::Create(), {});
  std::string response;
  const HttpResponse http = connection.PostBuffer("x", &response);
  EXPECT_EQ(http.server_status, HttpResponse::CONNECTION_UNAVAILABLE);
  EXPECT_EQ(http.net_error_code, net::ERR_CONNECTION_REFUSED);
}

TEST_F(SyncServerConnectionManagerTest, HeaderTextThatSplitsLinesIsRefused) {
  auto connection = Connection();
  // The line break would turn one header value into two header lines. The fetch fails with an
  // invalid argument and no response headers, hence the unavailable state below.
  connection->SetAccessToken("token\r\nPelvaServiceKey: forged");
  std::string response;
  const HttpResponse http = connection->PostBuffer("x", &response);
  EXPECT_EQ(http.server_status, HttpResponse::CONNECTION_UNAVAILABLE);
  EXPECT_EQ(http.net_error_code, net::ERR_INVALID_ARGUMENT);
  // Shows that the refusal came before sending: the handler recorded no request.
  EXPECT_TRUE(Seen().empty());
}

}  // namespace
}  // namespace syncer
