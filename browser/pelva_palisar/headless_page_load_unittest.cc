// Runs the real browser (build/Tessal.app) headless on a page of a loopback
// server, every host mapped to it, with a filter list and the redirect
// resources installed as update components: the lines it logs at --v=1
// for each request, its blocked count at exit and its exit code.

#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "base/base64.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "browser/test/headless_browser_run.h"
#include "services/network/test/loopback_server.h"

namespace {

constexpr char kCatalog[] =
    R"([{"uuid": "67F880F5-7602-4042-8A3D-01481FD7437A",
         "title": "Default list", "default_enabled": true,
         "first_party_protections": true,
         "list_text_component": {
           "component_id": "iodkpdagapdfkphljnddpjlldadblomo",
           "base64_public_key": "dGVzc2FsIGxpc3Qga2V5"}}])";
constexpr char kList[] =
    "||ads.example^\n"
    "||stub.example^$redirect=noop.js\n"
    "||news.test^$csp=script-src 'self'\n";
constexpr char kPage[] =
    R"(<html><head><script src="http://ads.example/ad.js"></script>
       <script src="http://stub.example/s.js"></script>
       <link rel="stylesheet" href="/site.css"></head>
       <body><img src="/pic.png"><img src="http://ads.example/pixel.gif">
       </body></html>)";

class HeadlessPageLoadTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!base::PathExists(base::FilePath(TESSAL_LAUNCHER_PATH))) {
      GTEST_SKIP() << "No browser built at " << TESSAL_LAUNCHER_PATH;
    }
    server_.http().set_pre_routing_handler(
        [this](const httplib::Request& req, httplib::Response& res) {
          {
            std::lock_guard lock(seen_lock_);
            const std::string host = req.get_header_value("Host");
            seen_.insert(host.substr(0, host.find(':')) + req.path);
          }
          res.set_content(req.path == "/" ? kPage : "x",
                          req.path == "/" ? "text/html" : "text/plain");
          return httplib::Server::HandlerResponse::Handled;
        });
    ASSERT_TRUE(server_.Start());
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    user_data_dir_ = temp_dir_.GetPath().Append("profile");
    const std::string resources =
        R"([{"name": "noop.js", "aliases": [], "kind": {"mime": )"
        R"("application/javascript"}, "content": ")" +
        base::Base64Encode("(function() {})()") + R"("}])";
    ASSERT_TRUE(InstallComponentVersion(user_data_dir_, kListCatalogComponentId,
                                        "1.0.0",
                                        {{"list_catalog.json", kCatalog}}));
    ASSERT_TRUE(InstallComponentVersion(user_data_dir_, kTestListComponentId,
                                        "1.0.0", {{"list.txt", kList}}));
    ASSERT_TRUE(InstallComponentVersion(user_data_dir_, kResourcesComponentId,
                                        "1.0.0",
                                        {{"resources.json", resources}}));
  }

  void TearDown() override { server_.Stop(); }

  // The browser's exit code; what it logged goes into `logged`.
  int Run(const std::string& url, std::string* logged) {
    return RunHeadlessBrowser(
        TESSAL_LAUNCHER_PATH, user_data_dir_, temp_dir_.GetPath().Append("log"),
        logged,
        {"--v=1",
         // The update checks keep their own closed port.
         "--host-resolver-rules=MAP closed.test 127.0.0.1:1, "
         "EXCLUDE 127.0.0.1, MAP * 127.0.0.1:" +
             std::to_string(server_.port()),
         "--component-updater=url-source=http://127.0.0.1:9/update", url});
  }

  std::set<std::string> Seen() {
    std::lock_guard lock(seen_lock_);
    return seen_;
  }

  network::test::LoopbackServer server_;
  base::ScopedTempDir temp_dir_;
  base::FilePath user_data_dir_;
  std::mutex seen_lock_;
  std::set<std::string> seen_;
};

// The page and what its lists allow reach the server; each request is one
// line with its decision and type; the tab's blocked count ends the run.
TEST_F(HeadlessPageLoadTest, LogsEachRequestAndTheBlockedCount) {
  std::string logged;
  ASSERT_EQ(0, Run("http://news.test/", &logged)) << logged;
  for (const char* line : {
           "] request allowed main_frame http://news.test/\n",
           "] csp http://news.test/ script-src 'self'\n",
           "] request blocked script http://ads.example/ad.js\n",
           "] request stub script http://stub.example/s.js\n",
           "] request allowed stylesheet http://news.test/site.css\n",
           "] request allowed image http://news.test/pic.png\n",
           "] request blocked image http://ads.example/pixel.gif\n",
           // The stub counts as blocked: three distinct resources.
           "] tab blocked 3 http://news.test/\n",
       }) {
    EXPECT_NE(std::string::npos, logged.find(line)) << line << logged;
  }
  EXPECT_EQ((std::set<std::string>{"news.test/", "news.test/site.css",
                                   "news.test/pic.png"}),
            Seen());
}

// A main frame that fails to load fails the run, saying why.
TEST_F(HeadlessPageLoadTest, FailedMainFrameFailsTheRun) {
  std::string logged;
  EXPECT_EQ(1, Run("http://closed.test/", &logged)) << logged;
  EXPECT_NE(std::string::npos,
            logged.find("] Cannot load http://closed.test/: net error -102\n"))
      << logged;
  EXPECT_TRUE(Seen().empty());
}

}  // namespace
