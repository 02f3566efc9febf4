/*
 * Tests the three matching functions on short strings, then the handler against a TestingProfile
 * and a WebContents whose delegate records opened URLs. The fixture's HandlerAtBody takes a
 * handler through Create, OnRequest and OnResponse, and a test then feeds it body text, each call
 * passing the whole text so far. The canonical page is opened by a posted task, so the task
 * environment has to run before delegate_.opened can show it.
 */
#include "components/de_amp/browser/de_amp_body_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/functional/bind.h"
#include "base/memory/scoped_refptr.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/testing_profile.h"
#include "components/constants/pref_names.h"
#include "components/de_amp/common/features.h"
#include "components/prefs/pref_service.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "content/public/browser/open_url_params.h"
#include "content/public/browser/web_contents.h"
#include "content/public/test/open_url_recorder.h"
#include "net/http/http_response_headers.h"
#include "net/http/http_util.h"
#include "services/network/public/mojom/url_response_head.mojom.h"

namespace de_amp {
namespace {

using Action = body_sniffer::BodyHandler::Action;

// The false cases mark the limits: the value "false", "amp" inside "example", a marker on the body
// tag, and no html tag at all. The multi-line case needs patterns whose "." matches a line break.
TEST(DeAmpMatchersTest, AmpMarkers) {
  struct Case {
    const char* body;
    bool amp;
  } const kCases[] = {
      {"<html amp><head>", true},
      {"<html \xE2\x9A\xA1>", true},
      {"<html AMP=\"true\">", true},
      {"<html lang=\"en\" amp=''>", true},
      {"<HTML \xE2\x9A\xA1=\"\" lang=\"en\">", true},
      {"<!doctype html>\n<html\n  amp\n  lang=\"en\">", true},
      {"<html amp=\"false\">", false},
      {"<html lang=\"example\">", false},
      {"<html><body amp>", false},
      {"<body amp>", false},
      {"", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IsAmpPage(c.body), c.amp) << c.body;
  }
}

// The two errors are distinct: no canonical link tag at all, and a canonical tag without href. The
// third case has a stylesheet link first, whose own href must not be taken.
TEST(DeAmpMatchersTest, CanonicalLinks) {
  struct Case {
    const char* body;
    const char* url;    // null: an error
    const char* error;
  } const kCases[] = {
      {R"(<link rel="canonical" href="https://pub.com/a">)", "https://pub.com/a",
       nullptr},
      {R"(<LINK href='https://pub.com/b' rel=canonical />)", "https://pub.com/b",
       nullptr},
      {R"(<link rel="stylesheet" href="x.css"><link rel=canonical href=https://pub.com/c>)",
       "https://pub.com/c", nullptr},
      {R"(<link rel="stylesheet" href="https://pub.com/s">)", nullptr,
       kNoLinkTagError},
      {R"(<link rel="canonical">)", nullptr, kNoCanonicalUrlError},
  };
  for (const Case& c : kCases) {
    auto result = FindCanonicalAmpUrl(c.body);
    if (c.url) {
      ASSERT_TRUE(result.has_value()) << c.body;
      EXPECT_EQ(*result, c.url) << c.body;
    } else {
      ASSERT_FALSE(result.has_value()) << c.body;
      EXPECT_EQ(result.error(), c.error) << c.body;
    }
  }
}

// One entry ends in a slash and the other does not, so the slash is ignored on both sides. "B"
// against "b" shows that the path keeps its case, and the bare host that a prefix is no match.
TEST(DeAmpMatchersTest, ChainContainsUrl) {
  const std::vector<std::string> chain = {"https://pub.com/a/",
                                          "https://pub.com/b"};
  struct Case {
    const char* url;
    bool contained;
  } const kCases[] = {
      {"https://pub.com/a", true},   {"https://pub.com/a/", true},
      {"https://pub.com/b/", true},  {"https://pub.com/B", false},
      {"https://pub.com/c", false},  {"https://pub.com/", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ChainContainsUrl(chain, GURL(c.url)), c.contained) << c.url;
  }
}

constexpr char kAmpUrl[] = "https://amp.cdn.com/pub.com/a";
constexpr char kCanonical[] = "https://pub.com/a";

std::string AmpPage(const std::string& canonical_href) {
  return "<!doctype html><html amp lang=\"en\"><head><link rel=\"canonical\" "
         "href=\"" +
         canonical_href + "\"></head><body>story</body></html>";
}

// Members are destroyed in reverse order: contents_ goes before the delegate_ and profile_ it was
// given, and task_environment_ outlives them all.
class DeAmpBodyHandlerTest : public testing::Test {
 protected:
  void SetUp() override {
    profile_.GetTestingPrefService()->registry()->RegisterBooleanPref(
        kDeAmpPrefEnabled, true);
    contents_->SetDelegate(&delegate_);
    // Gives the controller a navigation entry; without one the handler refuses to redirect and
    // lets the page load.
    contents_->GetController().LoadURL(GURL("https://search.com/results"));
    request_.url = GURL(kAmpUrl);
    request_.referrer = GURL("https://search.com/results");
  }

  // The weak pointer makes the getter return null once contents_ is reset, as for a closed tab.
  DeAmpBodyHandler::WebContentsGetter Getter() {
    return base::BindRepeating(
        [](base::WeakPtr<content::WebContents> contents) {
          return contents.get();
        },
        contents_->GetWeakPtr());
  }

  static scoped_refptr<net::HttpResponseHeaders> Headers(
      const std::string& content_type) {
    return base::MakeRefCounted<net::HttpResponseHeaders>(
        net::HttpUtil::AssembleRawHeaders("HTTP/1.1 200 OK\r\nContent-Type: " +
                                          content_type + "\r\n\r\n"));
  }

  // A handler that has seen `request_` leave and an HTML response arrive.
  std::unique_ptr<DeAmpBodyHandler> HandlerAtBody() {
    // EXPECT is used because ASSERT needs a function that returns void; hence the explicit null
    // return on failure.
    auto handler = DeAmpBodyHandler::Create(request_, Getter());
    EXPECT_TRUE(handler);
    if (!handler) {
      return nullptr;
    }
    // OnRequest changes the copy, so request_ keeps its chain header.
    network::ResourceRequest outgoing = request_;
    EXPECT_TRUE(handler->OnRequest(&outgoing));
    network::mojom::URLResponseHead head;
    head.headers = Headers("text/html; charset=utf-8");
    bool defer = false;
    EXPECT_TRUE(handler->OnResponse(GURL(kAmpUrl), &head, &defer));
    EXPECT_TRUE(defer);
    return handler;
  }

  base::test::TaskEnvironment task_environment_;
  TestingProfile profile_;
  content::OpenURLRecorder delegate_;
  std::unique_ptr<content::WebContents> contents_ =
      content::WebContents::Create(content::WebContents::CreateParams(&profile_));
  network::ResourceRequest request_;
};

TEST_F(DeAmpBodyHandlerTest, AnAmpPageOpensItsCanonicalPage) {
  request_.initiator = url::Origin::Create(GURL("https://search.com/"));
  request_.has_user_gesture = true;
  auto handler = HandlerAtBody();
  ASSERT_TRUE(handler);
  EXPECT_EQ(handler->OnBodyUpdated(AmpPage(kCanonical), false), Action::kCancel);
  // Nothing opens inside OnBodyUpdated itself; the navigation waits for the task loop.
  EXPECT_TRUE(delegate_.opened.empty());
  task_environment_.RunUntilIdle();
  ASSERT_EQ(delegate_.opened.size(), 1u);
  const content::OpenURLParams& params = delegate_.opened[0];
  EXPECT_EQ(params.url, GURL(kCanonical));
  // LINK adds no bits, so the value is the CLIENT_REDIRECT flag alone.
  EXPECT_EQ(static_cast<uint32_t>(params.transition), 0x40000000u);
  EXPECT_EQ(params.disposition, WindowOpenDisposition::CURRENT_TAB);
  EXPECT_TRUE(params.is_renderer_initiated);
  EXPECT_TRUE(params.user_gesture);
  EXPECT_EQ(params.extra_headers,
            "X-Pelva-De-AMP:[\"https://pub.com/a\"]\r\n");

  // The canonical page's own request carries the chain to its handler,
  // which takes the header off before the request leaves.
  network::ResourceRequest next;
  next.url = params.url;
  next.headers.SetHeader(kDeAmpHeaderName, "[\"https://pub.com/a\"]");
  auto next_handler = DeAmpBodyHandler::Create(next, Getter());
  ASSERT_TRUE(next_handler);
  EXPECT_EQ(next_handler->chain(), std::vector<std::string>{kCanonical});
  EXPECT_TRUE(next_handler->OnRequest(&next));
  EXPECT_FALSE(next.headers.HasHeader(kDeAmpHeaderName));
}

TEST_F(DeAmpBodyHandlerTest, UnusableCanonicalLinksLetThePageLoad) {
  // By case: the page's own address, a relative link that is no valid GURL, two schemes other than
  // http(s), a link already in the chain but for a slash, and the referrer with and without a
  // slash.
  struct Case {
    const char* href;
    const char* chain_header;  // null: none
  } const kCases[] = {
      {kAmpUrl, nullptr},
      {"/pub/a", nullptr},
      {"mailto:editor@pub.com", nullptr},
      {"data:text/html,hi", nullptr},
      {kCanonical, "[\"https://pub.com/a/\"]"},
      {"https://search.com/results", nullptr},
      {"https://search.com/results/", nullptr},
      // The referrer itself came from the chain.
      {kCanonical, "[\"https://search.com/results\"]"},
  };
  for (const Case& c : kCases) {
    // request_ is shared by the cases, so a header left by the one before has to be removed.
    if (c.chain_header) {
      request_.headers.SetHeader(kDeAmpHeaderName, c.chain_header);
    } else {
      request_.headers.RemoveHeader(kDeAmpHeaderName);
    }
    auto handler = HandlerAtBody();
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->OnBodyUpdated(AmpPage(c.href), true), Action::kComplete)
        << c.href;
    task_environment_.RunUntilIdle();
    EXPECT_TRUE(delegate_.opened.empty()) << c.href;
  }
}

// One entry that is not a string voids the whole list: ["x", 1] gives no chain, not a chain of
// "x". A handler is still made.
TEST_F(DeAmpBodyHandlerTest, ChainHeadersThatAreNoListOfStringsAreEmpty) {
  for (const char* header : {"not json", "{\"a\": 1}", "[\"x\", 1]", "\"x\""}) {
    request_.headers.SetHeader(kDeAmpHeaderName, header);
    auto handler = DeAmpBodyHandler::Create(request_, Getter());
    ASSERT_TRUE(handler);
    EXPECT_TRUE(handler->chain().empty()) << header;
  }
}

TEST_F(DeAmpBodyHandlerTest, SevenHopsStopDeAmp) {
  // Builds a JSON list of seven URLs, p0 to p6; the comma goes before each but the first. Seven is
  // not below kMaxRedirectHops, so OnResponse declines.
  std::string chain = "[";
  for (int i = 0; i < 7; ++i) {
    chain += (i ? ",\"https://p" : "\"https://p") + std::to_string(i) +
             ".com/\"";
  }
  chain += "]";
  request_.headers.SetHeader(kDeAmpHeaderName, chain);
  auto handler = DeAmpBodyHandler::Create(request_, Getter());
  ASSERT_TRUE(handler);
  network::mojom::URLResponseHead head;
  head.headers = Headers("text/html");
  bool defer = false;
  EXPECT_FALSE(handler->OnResponse(GURL(kAmpUrl), &head, &defer));
}

// The type is checked before defer is touched, so it must stay false. A head without headers is
// declined as well.
TEST_F(DeAmpBodyHandlerTest, NonHtmlIsNeverBuffered) {
  for (const char* type : {"image/png", "application/json", "text/plain"}) {
    auto handler = DeAmpBodyHandler::Create(request_, Getter());
    ASSERT_TRUE(handler);
    network::mojom::URLResponseHead head;
    head.headers = Headers(type);
    bool defer = false;
    EXPECT_FALSE(handler->OnResponse(GURL(kAmpUrl), &head, &defer)) << type;
    EXPECT_FALSE(defer) << type;
  }
  auto handler = DeAmpBodyHandler::Create(request_, Getter());
  network::mojom::URLResponseHead no_headers;
  bool defer = false;
  EXPECT_FALSE(handler->OnResponse(GURL(kAmpUrl), &no_headers, &defer));
}

// The marker is looked for in the first chunk only, and the link in the
// first 196,608 bytes only.
TEST_F(DeAmpBodyHandlerTest, LateMarkersAndLinksAreNotFound) {
  {
    // The first chunk ends before the html tag, so the page is given up as not AMP, even though
    // more is to come.
    auto handler = HandlerAtBody();
    const std::string first = "<!doctype html>\n<!-- a long comment ";
    EXPECT_EQ(handler->OnBodyUpdated(first, false), Action::kComplete);
  }
  {
    auto handler = HandlerAtBody();
    // The first chunk is 16 bytes and goes on. The second call sees 196,624 bytes, past the limit,
    // and completes; the third then returns before it searches, link or not.
    std::string body = "<html amp><head>";
    EXPECT_EQ(handler->OnBodyUpdated(body, false), Action::kContinue);
    body += std::string(kMaxBytesToCheck, ' ');
    EXPECT_EQ(handler->OnBodyUpdated(body, false), Action::kComplete);
    body += "<link rel=\"canonical\" href=\"https://pub.com/a\">";
    EXPECT_EQ(handler->OnBodyUpdated(body, true), Action::kComplete);
  }
  {
    // A link in a later chunk, within the limit, is found.
    auto handler = HandlerAtBody();
    std::string body = "<html amp><head>";
    EXPECT_EQ(handler->OnBodyUpdated(body, false), Action::kContinue);
    body += "<link rel=\"canonical\" href=\"https://pub.com/a\">";
    EXPECT_EQ(handler->OnBodyUpdated(body, false), Action::kCancel);
  }
  task_environment_.RunUntilIdle();
  // The one opened page comes from the last block; the first two post nothing.
  EXPECT_EQ(delegate_.opened.size(), 1u);
}

TEST_F(DeAmpBodyHandlerTest, NothingIsSniffedWithThePreferenceOrFeatureOff) {
  profile_.GetPrefs()->SetBoolean(kDeAmpPrefEnabled, false);
  EXPECT_FALSE(DeAmpBodyHandler::Create(request_, Getter()));
  profile_.GetPrefs()->SetBoolean(kDeAmpPrefEnabled, true);
  {
    // Scoped to this block: the feature is back on for the checks below.
    base::test::ScopedFeatureList features;
    features.InitAndDisableFeature(features::kPelvaDeAMP);
    EXPECT_FALSE(DeAmpBodyHandler::Create(request_, Getter()));
  }
  // Taken before the reset, since Getter() itself dereferences contents_.
  DeAmpBodyHandler::WebContentsGetter getter = Getter();
  EXPECT_TRUE(DeAmpBodyHandler::Create(request_, getter));
  contents_.reset();
  EXPECT_FALSE(DeAmpBodyHandler::Create(request_, getter));
}

TEST_F(DeAmpBodyHandlerTest, ATabClosedBeforeTheTaskOpensNothing) {
  auto handler = HandlerAtBody();
  EXPECT_EQ(handler->OnBodyUpdated(AmpPage(kCanonical), true), Action::kCancel);
  // The task is already posted when the tab goes; the getter then gives null and OpenCanonicalURL
  // does nothing.
  contents_.reset();
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(delegate_.opened.empty());
}

}  // namespace
}  // namespace de_amp
