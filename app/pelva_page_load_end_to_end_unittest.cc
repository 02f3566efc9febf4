// The stand-in renderer's page load on the whole road: the browser client's
// navigation and subresource factories (the request pipeline's proxy first,
// over real filter-list engines) in front of a libcurl network context that
// maps every host to one loopback server. What the server sees of each
// document's subresources and frames, and the lines logged at --v=1.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/pelva_content_browser_client.h"
#include "base/functional/bind.h"
#include "base/logging.h"
#include "base/run_loop.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "browser/net/test/ad_block_pipeline_test_support.h"
#include "browser/pelva_palisar/pelva_palisar_web_contents_observer.h"
#include "browser/ui/pelva_palisar/palisar_tab_data_controller.h"
#include "chrome/test/base/testing_profile.h"
#include "components/ephemeral_storage/ephemeral_storage_service_factory.h"
#include "components/pelva_palisar/core/common/features.h"
#include "content/public/browser/web_contents.h"
#include "content/renderer/page_load.h"
#include "net/base/net_errors.h"
#include "services/network/host_resolver_rules.h"
#include "services/network/network_context.h"
#include "services/network/test/loopback_server.h"

namespace {

// The lines logged at --v=1 that begin with "request " or "csp ", their
// prefix cut; kept, they are not printed.
std::mutex g_lines_lock;
std::vector<std::string>* g_lines = nullptr;

bool KeepPipelineLine(int,
                      const char*,
                      int,
                      size_t start,
                      const std::string& str) {
  std::string text = str.substr(start);
  if (!text.empty() && text.back() == '\n') {
    text.pop_back();
  }
  if (text.starts_with("request ") || text.starts_with("csp ")) {
    std::lock_guard lock(g_lines_lock);
    if (g_lines) {
      g_lines->push_back(text);
      return true;
    }
  }
  return false;
}

// What the server answers: a path's body and type; anything else is a
// small script.
struct Page {
  const char* path;
  const char* type;
  const char* body;
};

const Page kPages[] = {
    {"/", "text/html",
     R"(<html><head><link rel="stylesheet" href="/style.css">
        <script src="/app.js"></script>
        <script src="http://ads.example/ad.js"></script>
        <script src="http://stub.example/track.js"></script></head>
        <body><img src="http://cdn.test/pic.png">
        <video src="/clip.mp4"></video>
        <object data="/plugin.bin"></object>
        <iframe src="/frame1.html"></iframe>
        <iframe src="http://other.test/widget.html"></iframe></body></html>)"},
    {"/frame1.html", "text/html",
     R"(<img src="/in1.png"><iframe src="/frame2.html"></iframe>)"},
    {"/frame2.html", "text/html",
     R"(<img src="/in2.png"><iframe src="/frame3.html"></iframe>)"},
    {"/frame3.html", "text/html",
     R"(<img src="/in3.png"><iframe src="/frame4.html"></iframe>)"},
    {"/frame4.html", "text/html", R"(<img src="/in4.png">)"},
    // Names itself in eleven frames: 11 + 121 + 1331 frames within the
    // depth bound, more than the page may have.
    {"/many.html", "text/html",
     R"(<iframe src="/many.html"></iframe><iframe src="/many.html"></iframe>
        <iframe src="/many.html"></iframe><iframe src="/many.html"></iframe>
        <iframe src="/many.html"></iframe><iframe src="/many.html"></iframe>
        <iframe src="/many.html"></iframe><iframe src="/many.html"></iframe>
        <iframe src="/many.html"></iframe><iframe src="/many.html"></iframe>
        <iframe src="/many.html"></iframe>)"},
    // Its image is blocked only for a request whose initiator is this
    // frame's origin (the list's rule names it), not the tab's.
    {"/widget.html", "text/html", R"(<img src="http://cdn.test/w.png">)"},
};

class PageLoadEndToEndTest : public testing::Test {
 protected:
  void SetUp() override {
    features_.InitAndEnableFeature(
        pelva_palisar::features::kPelvaAdblockCspRules);
    server_.http().set_pre_routing_handler(
        [this](const httplib::Request& req, httplib::Response& res) {
          std::lock_guard lock(seen_lock_);
          const std::string host = req.get_header_value("Host");
          seen_[host.substr(0, host.find(':')) + req.path] =
              req.get_header_value("Referer");
          ++hits_[req.path];
          for (const Page& page : kPages) {
            if (req.path == page.path) {
              res.set_content(page.body, page.type);
              return httplib::Server::HandlerResponse::Handled;
            }
          }
          res.set_content("server", "application/javascript");
          return httplib::Server::HandlerResponse::Handled;
        });
    ASSERT_TRUE(server_.Start());
    context_ = std::make_unique<network::NetworkContext>(
        network::HostResolverRules::Parse(
            "MAP closed.test 127.0.0.1:1, MAP * 127.0.0.1:" +
            std::to_string(server_.port())));
    browser_process_.SetLists(
        "||ads.example^\n"
        "||stub.example^$redirect=noop.js\n"
        "||cdn.test/w.png$domain=other.test\n"
        "||news.test^$csp=script-src 'self'\n",
        "");
    // The domain-block throttle asks the profile's ephemeral storage
    // service, whose preference the profile declares once its factory exists.
    EphemeralStorageServiceFactory::GetInstance();
    profile_ = std::make_unique<TestingProfile>();
    tab_ = content::WebContents::Create(
        content::WebContents::CreateParams(profile_.get()));
    pelva_palisar::PelvaPalisarWebContentsObserver::CreateForWebContents(
        tab_.get());
    pelva_palisar::PalisarTabDataController::CreateForWebContents(tab_.get());

    {
      std::lock_guard lock(g_lines_lock);
      g_lines = &lines_;
    }
    saved_handler_ = logging::GetLogMessageHandler();
    logging::SetLogMessageHandler(&KeepPipelineLine);
    logging::SetVlogLevel(1);
  }

  void TearDown() override {
    logging::SetVlogLevel(0);
    logging::SetLogMessageHandler(saved_handler_);
    {
      std::lock_guard lock(g_lines_lock);
      g_lines = nullptr;
    }
    // The load and the tab go before the network and the server; then
    // every task they posted runs.
    load_.reset();
    tab_.reset();
    task_environment_.RunUntilIdle();
    context_.reset();
    task_environment_.RunUntilIdle();
    server_.Stop();
    profile_.reset();
  }

  // Loads `url` in the tab and waits until everything has ended.
  int Load(const std::string& url) {
    load_ = std::make_unique<content::PageLoad>(tab_.get(), &client_);
    load_->set_bind_network_factory(base::BindRepeating(
        [](network::NetworkContext* context,
           mojo::PendingReceiver<network::mojom::URLLoaderFactory> receiver,
           mojo::PendingRemote<network::mojom::TrustedURLLoaderHeaderClient>
               header_client) {
          // Without a header client the factory shows headers to none.
          context->CreateURLLoaderFactory(std::move(receiver),
                                          std::move(header_client));
        },
        context_.get()));
    base::RunLoop loop;
    load_->Start(GURL(url), loop.QuitClosure());
    loop.Run();
    task_environment_.RunUntilIdle();
    return load_->main_frame_error();
  }

  // Host and path → the Referer header the server got.
  std::map<std::string, std::string> Seen() {
    std::lock_guard lock(seen_lock_);
    return seen_;
  }

  base::test::TaskEnvironment task_environment_;
  base::test::ScopedFeatureList features_;
  pelva::test::AdBlockPipelineBrowserProcess browser_process_{
      &task_environment_};
  std::unique_ptr<TestingProfile> profile_;
  PelvaContentBrowserClient client_;
  network::test::LoopbackServer server_;
  std::unique_ptr<network::NetworkContext> context_;
  std::unique_ptr<content::WebContents> tab_;
  std::unique_ptr<content::PageLoad> load_;
  std::mutex seen_lock_;
  std::map<std::string, std::string> seen_;
  std::map<std::string, int> hits_;
  std::vector<std::string> lines_;
  logging::LogMessageHandlerFunction saved_handler_ = nullptr;
};

// Every subresource and frame the documents name is requested with its
// type, its frame's origin and its document's referrer; what the lists
// block never reaches the server; frames deeper than the bound are not
// loaded.
TEST_F(PageLoadEndToEndTest, DocumentsRequestWhatTheyNameThroughThePipeline) {
  ASSERT_EQ(net::OK, Load("http://news.test/"));

  // Path → the referrer it must arrive with; absent from the server's view.
  const std::string top = "http://news.test/";
  const std::map<std::string, std::string> kReached = {
      {"news.test/", ""},
      {"news.test/style.css", top},
      {"news.test/app.js", top},
      {"cdn.test/pic.png", top},
      {"news.test/clip.mp4", top},
      {"news.test/plugin.bin", top},
      {"news.test/frame1.html", top},
      {"news.test/in1.png", "http://news.test/frame1.html"},
      {"news.test/frame2.html", "http://news.test/frame1.html"},
      {"news.test/in2.png", "http://news.test/frame2.html"},
      {"news.test/frame3.html", "http://news.test/frame2.html"},
      {"news.test/in3.png", "http://news.test/frame3.html"},
      {"other.test/widget.html", top},
  };
  const std::map<std::string, std::string> seen = Seen();
  for (const auto& [path, referrer] : kReached) {
    auto it = seen.find(path);
    ASSERT_NE(seen.end(), it) << path << " never reached the server";
    EXPECT_EQ(referrer, it->second) << path;
  }
  for (const char* path :
       {"ads.example/ad.js", "stub.example/track.js", "cdn.test/w.png",
        "news.test/frame4.html", "news.test/in4.png"}) {
    EXPECT_FALSE(seen.contains(path)) << path << " reached the server";
  }
  EXPECT_EQ(kReached.size(), seen.size());

  // One line for each request the pipeline saw, whatever their order.
  std::vector<std::string> expected = {
      "request allowed main_frame " + top,
      // Frames are documents too: the rule on news.test covers its own.
      "csp " + top + " script-src 'self'",
      "csp " + top + "frame1.html script-src 'self'",
      "csp " + top + "frame2.html script-src 'self'",
      "csp " + top + "frame3.html script-src 'self'",
      "request allowed stylesheet " + top + "style.css",
      "request allowed script " + top + "app.js",
      "request blocked script http://ads.example/ad.js",
      "request stub script http://stub.example/track.js",
      "request allowed image http://cdn.test/pic.png",
      "request allowed media " + top + "clip.mp4",
      "request allowed object " + top + "plugin.bin",
      "request allowed sub_frame " + top + "frame1.html",
      "request allowed image " + top + "in1.png",
      "request allowed sub_frame " + top + "frame2.html",
      "request allowed image " + top + "in2.png",
      "request allowed sub_frame " + top + "frame3.html",
      "request allowed image " + top + "in3.png",
      "request allowed sub_frame http://other.test/widget.html",
      "request blocked image http://cdn.test/w.png",
  };
  std::vector<std::string> logged = lines_;
  std::sort(expected.begin(), expected.end());
  std::sort(logged.begin(), logged.end());
  EXPECT_EQ(expected, logged);

  // The tab's Palisar data holds each blocked resource once.
  const auto* data =
      pelva_palisar::PalisarTabDataController::FromWebContents(tab_.get());
  ASSERT_TRUE(data);
  EXPECT_EQ(3u, data->resource_list_blocked_ads().size());
}

// A page that names itself in many frames loads no more of them than a page
// may have.
TEST_F(PageLoadEndToEndTest, SubFramesOfAPageAreBounded) {
  ASSERT_EQ(net::OK, Load("http://news.test/many.html"));
  std::lock_guard lock(seen_lock_);
  EXPECT_EQ(1 + content::PageLoad::kMaxSubFrames, hits_["/many.html"]);
}

// A main frame that cannot load ends the page load with its error and
// requests nothing more.
TEST_F(PageLoadEndToEndTest, FailedMainFrameEndsTheLoad) {
  EXPECT_EQ(net::ERR_CONNECTION_REFUSED, Load("http://closed.test/"));
  EXPECT_TRUE(Seen().empty());
}

}  // namespace
