// The page-load log's reader and the reference decisions the real-bundle
// test holds the log to: a fault in either would let a wrong log pass.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "browser/net/test/noop_js_resource.h"
#include "browser/net/test/page_load_log.h"
#include "browser/net/test/reference_ad_block_decisions.h"
#include "components/pelva_palisar/browser/domain_resolver.h"
#include "url/gurl.h"

namespace pelva::test {
namespace {

TEST(PageLoadLogTest, ReadsRequestAndCspLines) {
  struct Case {
    const char* line;
    std::vector<LoggedRequest> requests;
    std::vector<LoggedCsp> csps;
    bool malformed;
  };
  const Case kCases[] = {
      {"request allowed script http://a.test/x.js",
       {{"allowed", "script", "http://a.test/x.js", ""}}, {}, false},
      {"[pelva_page_load.cc(12)] request blocked image http://ads.example/p?a=1",
       {{"blocked", "image", "http://ads.example/p?a=1", ""}}, {}, false},
      {"request stub script http://ads.example/ad.js\r",
       {{"stub", "script", "http://ads.example/ad.js", ""}}, {}, false},
      {"request redirected sub_frame http://a.test/?fbclid=1 -> http://a.test/",
       {{"redirected", "sub_frame", "http://a.test/?fbclid=1", "http://a.test/"}},
       {}, false},
      {"request static-blocked media http://t.example/v.mp4",
       {{"static-blocked", "media", "http://t.example/v.mp4", ""}}, {}, false},
      {"csp http://a.test/ script-src 'self', worker-src 'none'",
       {}, {{"http://a.test/", "script-src 'self', worker-src 'none'"}}, false},
      // Lines of other kinds are not the log's.
      {"[main.cc(3)] starting", {}, {}, false},
      {"requests pending: 3", {}, {}, false},
      // Broken request and CSP lines are kept aside.
      {"request maybe script http://a.test/x.js", {}, {}, true},
      {"request allowed script", {}, {}, true},
      {"request allowed script http://a.test/ -> http://b.test/", {}, {}, true},
      {"request redirected script http://a.test/", {}, {}, true},
      {"request redirected script http://a.test/ => http://b.test/", {}, {}, true},
      {"csp http://a.test/", {}, {}, true},
  };
  for (const Case& c : kCases) {
    const PageLoadLog log = ParsePageLoadLog(c.line);
    EXPECT_EQ(log.requests, c.requests) << c.line;
    EXPECT_EQ(log.csps, c.csps) << c.line;
    EXPECT_EQ(log.malformed.size(), c.malformed ? 1u : 0u) << c.line;
  }
}

TEST(PageLoadLogTest, KeepsTheOrderOfManyLines) {
  const PageLoadLog log = ParsePageLoadLog(
      "[a.cc(1)] request allowed stylesheet http://a.test/s.css\n"
      "noise\n"
      "\n"
      "[a.cc(1)] request blocked script http://ads.example/ad.js\n"
      "request allowed image http://a.test/i.png");
  ASSERT_EQ(log.requests.size(), 3u);
  EXPECT_EQ(log.requests[0].url, "http://a.test/s.css");
  EXPECT_EQ(log.requests[1].decision, "blocked");
  EXPECT_EQ(log.requests[2].type, "image");
  EXPECT_TRUE(log.malformed.empty());
}

// The decisions of the end-to-end table, in the reference's terms: a
// redirect rule stubs only what is blocked, an exception protects unless a
// rule is important, custom rules block what the default lists redirect,
// and a first party is not held to the default lists.
TEST(ReferenceAdBlockDecisionsTest, MergesAsTheServiceDoes) {
  pelva_palisar::InstallAdBlockDomainServices();
  struct Case {
    const char* default_list;
    const char* additional_list;
    const char* url;
    const char* type;
    const char* expected;
  };
  const Case kCases[] = {
      {"||ads.example^$redirect-rule=noop.js", "", "http://ads.example/ad.js",
       "script", "allowed"},
      {"||ads.example^$redirect-rule=noop.js\n||ads.example^", "",
       "http://ads.example/ad.js", "script", "stub"},
      {"||ads.example^", "", "http://ads.example/ad.js", "script", "blocked"},
      {"||ads.example^\n||ads.example^$redirect-rule=noop.js", "",
       "http://ads.example/ad.js", "image", "stub"},
      {"||ads.example^$redirect-rule=noop.js\n||ads.example^\n@@||ads.example^",
       "", "http://ads.example/ad.js", "script", "allowed"},
      {"||ads.example^$redirect-rule=noop.js\n||ads.example^\n@@||ads.example^"
       "\n||ads.example^$important",
       "", "http://ads.example/ad.js", "script", "stub"},
      {"||ads.example^$redirect-rule=noop.js", "||ads.example^",
       "http://ads.example/ad.js", "script", "stub"},
      // A default-list exception protects from a custom block.
      {"@@||ads.example^", "||ads.example^", "http://ads.example/ad.js",
       "script", "allowed"},
      {"@@||ads.example^", "||ads.example^$important",
       "http://ads.example/ad.js", "script", "blocked"},
      // First party: the default lists are not asked, the custom ones are.
      {"||news.test^$redirect-rule=noop.js\n||news.test/ad.js", "",
       "http://news.test/ad.js", "script", "allowed"},
      {"", "||news.test/ad.js", "http://news.test/ad.js", "script", "blocked"},
      // The type counts.
      {"||ads.example^$image", "", "http://ads.example/ad.js", "script",
       "allowed"},
      {"||ads.example^$image", "", "http://ads.example/p.gif", "image",
       "blocked"},
      // Rewrites (of frames here): the default lists' only in aggressive
      // mode; custom ones always.
      {"||ads.example^$removeparam=utm", "", "http://ads.example/f?utm=1",
       "sub_frame", "allowed"},
      {"", "||ads.example^$removeparam=utm", "http://ads.example/f?utm=1",
       "sub_frame", "redirected"},
  };
  for (const Case& c : kCases) {
    const std::string_view default_lists[] = {c.default_list};
    const std::string_view additional_lists[] = {c.additional_list};
    ReferenceAdBlockDecisions reference(default_lists, additional_lists,
                                        NoopJsResources());
    ASSERT_TRUE(reference.resources_ok());
    EXPECT_EQ(reference.Decide(GURL(c.url), c.type, "news.test"), c.expected)
        << c.default_list << " | " << c.additional_list << " | " << c.url
        << " " << c.type;
  }
}

// Without resources a redirect rule has nothing to stub with, and blocks.
TEST(ReferenceAdBlockDecisionsTest, WithoutResourcesARedirectBlocks) {
  pelva_palisar::InstallAdBlockDomainServices();
  const std::string_view default_lists[] = {
      "||ads.example^\n||ads.example^$redirect-rule=noop.js"};
  ReferenceAdBlockDecisions reference(default_lists, {}, "");
  EXPECT_EQ(reference.Decide(GURL("http://ads.example/ad.js"), "script",
                             "news.test"),
            "blocked");
}

}  // namespace
}  // namespace pelva::test
