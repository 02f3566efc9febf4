/*
 * Checks the URL loader throttles the client gives a request, first by looking into the list and
 * then by running loads through it. A tab's request carries one body sniffer, which gets a De-AMP
 * handler for main frames while the pref and feature are on. The end-to-end tests load pages from
 * a loopback server and compare what the reader received with what the tab was asked to open. A
 * replaced AMP page ends as an aborted load plus one recorded opening, whose extra header carries
 * the chain into the next load; other pages arrive whole and open nothing.
 */
#include "app/pelva_content_browser_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/functional/bind.h"
#include "base/run_loop.h"
#include "base/task/sequenced_task_runner.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/testing_profile.h"
#include "components/body_sniffer/body_sniffer_throttle.h"
#include "components/body_sniffer/test/sniffer_test_rig.h"
#include "components/constants/pref_names.h"
#include "components/de_amp/common/features.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/open_url_recorder.h"
#include "mojo/public/cpp/bindings/remote.h"
#include "net/base/net_errors.h"
#include "services/network/network_context.h"
#include "services/network/test/loopback_server.h"
#include "third_party/blink/public/common/loader/throttling_url_loader.h"

namespace {

// Lists, as a JSON array, the canonical pages already opened in this chain. It passes from one
// load to the next inside the browser and must not reach the server.
constexpr char kDeAmpHeader[] = "X-Pelva-De-AMP";
// Serves as the tab's current page and as the referrer and initiator of the main frame requests.
constexpr char kSearchPage[] = "http://search.example/results";

// The three escaped bytes are the UTF-8 form of the lightning sign, the attribute by which an html
// element declares itself AMP. The filler goes between that marker and the canonical link, so a
// test can push the link deep into the body while the marker stays near the start.
std::string AmpPage(const std::string& canonical, size_t filler = 0) {
  return "<!doctype html><html \xE2\x9A\xA1 lang=\"en\"><head>" +
         std::string(filler, ' ') + "<link rel=\"canonical\" href=\"" +
         canonical + "\"></head><body>amp story</body></html>";
}

// Keeps scanning after a match, so that a second sniffer fails the test. Returns null if there is
// none; the vector still owns the result, which is valid for as long as the vector is.
body_sniffer::BodySnifferThrottle* FindSniffer(
    const std::vector<std::unique_ptr<blink::URLLoaderThrottle>>& throttles) {
  body_sniffer::BodySnifferThrottle* found = nullptr;
  for (const auto& throttle : throttles) {
    if (auto* sniffer =
            dynamic_cast<body_sniffer::BodySnifferThrottle*>(throttle.get())) {
      EXPECT_FALSE(found) << "one body sniffer per request";
      found = sniffer;
    }
  }
  return found;
}

// Holds a tab on the search page with De-AMP switched on by pref, and a recorder as its delegate,
// so that pages the tab is asked to open end up in recorder_.opened.
class PelvaURLLoaderThrottlesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Registered with the profile's prefs by the system's steps.
    profile_.GetPrefs()->SetBoolean(kDeAmpPrefEnabled, true);
    contents_->SetDelegate(&recorder_);
    contents_->GetController().LoadURL(GURL(kSearchPage));
  }

  // The getter holds the tab weakly, so one kept by a throttle yields null once the tab is gone.
  // Passing false yields null from the start, as for a request that belongs to no tab.
  content::ContentBrowserClient::WebContentsGetter Getter(bool tab = true) {
    return base::BindRepeating(
        [](base::WeakPtr<content::WebContents> contents, bool tab) {
          return tab ? contents.get() : nullptr;
        },
        contents_->GetWeakPtr(), tab);
  }

  std::vector<std::unique_ptr<blink::URLLoaderThrottle>> Throttles(
      const network::ResourceRequest& request,
      bool tab = true) {
    return client_.CreateURLLoaderThrottles(request, &profile_, Getter(tab),
                                            nullptr, 1, std::nullopt);
  }

  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  content::OpenURLRecorder recorder_;
  // Declared after the profile it is created on and after the recorder that becomes its delegate,
  // so both outlive it.
  std::unique_ptr<content::WebContents> contents_ =
      content::WebContents::Create(content::WebContents::CreateParams(&profile_));
  PelvaContentBrowserClient client_;
};

// Separates the two decisions. Having a tab decides whether there is a sniffer at all; the pref
// and resource type 0, the main frame, decide whether it has the De-AMP handler. The second row
// shows that turning the pref off empties the sniffer but does not remove it.
TEST_F(PelvaURLLoaderThrottlesTest, TabRequestsGetOneSnifferWithDeAmpOnMainFrames) {
  struct Case {
    int resource_type;
    bool tab;
    bool de_amp_pref;
    bool sniffer;
    size_t handlers;
  } const kCases[] = {
      {0, true, true, true, 1},
      {0, true, false, true, 0},
      {1, true, true, true, 0},
      {6, true, true, true, 0},
      {0, false, true, false, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "type " << c.resource_type << ", tab "
                                    << c.tab << ", pref " << c.de_amp_pref);
    // Set in each row, because the pref keeps its value on the shared profile.
    profile_.GetPrefs()->SetBoolean(kDeAmpPrefEnabled, c.de_amp_pref);
    network::ResourceRequest request;
    request.url = GURL("http://amp.example/amp");
    request.resource_type = c.resource_type;
    auto throttles = Throttles(request, c.tab);
    body_sniffer::BodySnifferThrottle* sniffer = FindSniffer(throttles);
    ASSERT_EQ(sniffer != nullptr, c.sniffer);
    if (sniffer) {
      EXPECT_EQ(sniffer->handler_count(), c.handlers);
    }
  }
}

// The pref is still on from SetUp, so the missing handler is due to the feature alone.
TEST_F(PelvaURLLoaderThrottlesTest, NoDeAmpHandlerWithTheFeatureOff) {
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(de_amp::features::kPelvaDeAMP);
  network::ResourceRequest request;
  request.url = GURL("http://amp.example/amp");
  auto throttles = Throttles(request);
  ASSERT_TRUE(FindSniffer(throttles));
  EXPECT_EQ(FindSniffer(throttles)->handler_count(), 0u);
}

// Pages served from a loopback server under made-up host names; every load
// runs the browser client's throttles.
class DeAmpEndToEndTest : public PelvaURLLoaderThrottlesTest {
 protected:
  // Paths are registered before the server starts, and the network context comes after, because
  // the port in its host rule is known once Start has succeeded.
  void SetUp() override {
    PelvaURLLoaderThrottlesTest::SetUp();
    Serve("/amp", AmpPage("http://pub.example/story"));
    Serve("/story", "<html><body>the publisher's story</body></html>");
    // The canonical link names the page itself, so opening it would lead back to the same place.
    Serve("/self", AmpPage("http://amp.example/self"));
    Serve("/relative", AmpPage("/story"));
    // The link differs from the referrer by a trailing slash alone, which must still count as the
    // same page.
    Serve("/to-referrer", AmpPage(std::string(kSearchPage) + "/"));
    // The comment puts more than 70000 bytes ahead of the AMP marker, while in the next page the
    // marker comes early and 200000 spaces delay the link.
    Serve("/late-marker",
          "<!-- " + std::string(70000, '-') + " -->" +
              AmpPage("http://pub.example/story"));
    Serve("/late-link", AmpPage("http://pub.example/story", 200000));
    Serve("/amp-text", AmpPage("http://pub.example/story"), "text/plain");
    ASSERT_TRUE(server_.Start());
    context_ = std::make_unique<network::NetworkContext>(
        network::HostResolverRules::Parse(
            "MAP * 127.0.0.1:" + std::to_string(server_.port())));
    context_->CreateURLLoaderFactory(factory_.BindNewPipeAndPassReceiver());
  }

  void Serve(const std::string& path,
             std::string body,
             std::string type = "text/html; charset=utf-8") {
    // Body and type are captured by value because the handler runs long after this call's
    // arguments are gone. It also watches each request for the chain header.
    server_.http().Get(path, [this, body, type](const httplib::Request& req,
                                                httplib::Response& res) {
      if (req.has_header(kDeAmpHeader)) {
        chain_header_reached_server_ = true;
      }
      res.set_content(body, type);
    });
  }

  // What the reader saw of one load: the completion code, if it came, the number of responses and
  // the body text. Zero responses means the page was withheld from the reader entirely.
  struct Result {
    std::optional<int> error_code;
    int responses = 0;
    std::string body;
  };

  // Runs one load to its end with the throttles the client picks for it. The request and reader
  // are locals passed by pointer, so the loader is reset before they go out of scope.
  Result Fetch(network::ResourceRequest request) {
    body_sniffer::test::ReadingClient reader;
    base::RunLoop loop;
    // Set before the load starts, so that even a quick completion finds the quit closure in place.
    reader.on_done = loop.QuitClosure();
    auto loader = blink::ThrottlingURLLoader::CreateLoaderAndStart(
        factory_.get(), Throttles(request), 1,
        network::mojom::kURLLoadOptionNone, &request, &reader,
        base::SequencedTaskRunner::GetCurrentDefault());
    loop.Run();
    loader.reset();
    // Drains the sniffer's going and the tab's posted opening.
    base::RunLoop().RunUntilIdle();
    return {reader.error_code, reader.responses, reader.body};
  }

  static network::ResourceRequest MainFrame(const std::string& url) {
    network::ResourceRequest request;
    request.url = GURL(url);
    request.referrer = GURL(kSearchPage);
    request.initiator = url::Origin::Create(GURL(kSearchPage));
    return request;
  }

  // The request the tab makes for what it was asked to open.
  static network::ResourceRequest FromParams(
      const content::OpenURLParams& params) {
    network::ResourceRequest request = MainFrame(params.url.spec());
    const std::string& line = params.extra_headers;
    const size_t colon = line.find(':');
    const size_t end = line.find("\r\n");
    // Splits a line of the form name:value. In the De-AMP line the first colon is at index 14, so
    // the name is the 14 characters before it, and the colons inside the URLs stay in the value.
    // The length end - colon - 1 leaves out the colon and the line break. Without a colon or line
    // break no header is set.
    if (colon != std::string::npos && end != std::string::npos) {
      request.headers.SetHeader(line.substr(0, colon),
                                line.substr(colon + 1, end - colon - 1));
    }
    return request;
  }

  // Declared ahead of the context and factory, so the server is destroyed after the objects that
  // connect to it.
  network::test::LoopbackServer server_;
  // Atomic because the server's handlers write it while the test's own thread reads it.
  std::atomic<bool> chain_header_reached_server_{false};
  std::unique_ptr<network::NetworkContext> context_;
  mojo::Remote<network::mojom::URLLoaderFactory> factory_;
};

// Plays both halves of a replacement. The first load is aborted before the reader sees a response,
// and the tab is asked for the canonical page; the second load makes that request, chain header
// included, and goes through.
TEST_F(DeAmpEndToEndTest, AmpPageOpensItsCanonicalPageInTheTab) {
  const Result amp = Fetch(MainFrame("http://amp.example/amp"));
  EXPECT_EQ(amp.error_code, net::ERR_ABORTED);
  EXPECT_EQ(amp.responses, 0);
  ASSERT_EQ(recorder_.opened.size(), 1u);
  // A copy, so that it stays valid should the second load add to the recorded openings.
  const content::OpenURLParams params = recorder_.opened[0];
  EXPECT_EQ(params.url, GURL("http://pub.example/story"));
  EXPECT_EQ(static_cast<uint32_t>(params.transition), 0x40000000u);
  EXPECT_EQ(params.extra_headers,
            "X-Pelva-De-AMP:[\"http://pub.example/story\"]\r\n");

  const Result story = Fetch(FromParams(params));
  EXPECT_EQ(story.error_code, net::OK);
  EXPECT_EQ(story.body, "<html><body>the publisher's story</body></html>");
  // Still one opening: the publisher's page has no AMP marker, so it is not replaced in turn.
  EXPECT_EQ(recorder_.opened.size(), 1u);
  EXPECT_FALSE(chain_header_reached_server_);
}

// Each row has one reason not to replace the page. A chain that already holds the canonical URL
// stops a loop, and the trailing slash in that row does not hide the match. The chain of seven
// holds unrelated URLs, so there the length alone stops it. The other rows have no marker, a link
// back to the page or its referrer, a relative link, a late marker or link, a plain text type, or
// the pref turned off.
TEST_F(DeAmpEndToEndTest, PagesThatAreNotReplacedLoadWhole) {
  struct Case {
    const char* path;
    const char* chain;  // the request's chain header; null: none
    bool de_amp_pref = true;
  } const kCases[] = {
      {"/story", nullptr},
      {"/self", nullptr},
      {"/relative", nullptr},
      {"/to-referrer", nullptr},
      {"/amp", "[\"http://pub.example/story/\"]"},
      {"/amp",
       "[\"http://a.example/1\",\"http://a.example/2\",\"http://a.example/3\","
       "\"http://a.example/4\",\"http://a.example/5\",\"http://a.example/6\","
       "\"http://a.example/7\"]"},
      {"/late-marker", nullptr},
      {"/late-link", nullptr},
      {"/amp-text", nullptr},
      {"/amp", nullptr, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.path << " chain "
                                    << (c.chain ? c.chain : "none") << " pref "
                                    << c.de_amp_pref);
    // Rows share the profile, so the pref is written each time; the last row is the one that turns
    // it off.
    profile_.GetPrefs()->SetBoolean(kDeAmpPrefEnabled, c.de_amp_pref);
    network::ResourceRequest request =
        MainFrame(std::string("http://amp.example") + c.path);
    if (c.chain) {
      request.headers.SetHeader(kDeAmpHeader, c.chain);
    }
    const Result result = Fetch(request);
    EXPECT_EQ(result.error_code, net::OK);
    EXPECT_EQ(result.responses, 1);
    EXPECT_FALSE(result.body.empty());
    EXPECT_TRUE(recorder_.opened.empty());
    // Rows that send a chain header prove most here: the page loads normally, yet the header was
    // taken off on the way.
    EXPECT_FALSE(chain_header_reached_server_);
  }
}

}  // namespace
