// The network answer and the CSP query, asked of the engine through its
// bridge and of the reference matcher, from the same tables.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/adblock_engine/test/match_answers.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock {
namespace {

// A script, a text, a script that needs permission 1, and a template.
constexpr std::string_view kResources = R"([
  {"name":"noop.js","aliases":["noopjs"],"kind":{"mime":"application/javascript"},"content":"KGZ1bmN0aW9uKCl7fSkoKTs="},
  {"name":"noop.txt","kind":{"mime":"text/plain"},"content":"YWJj"},
  {"name":"permitted.js","kind":{"mime":"application/javascript"},"content":"Ly8=","permission":1},
  {"name":"tpl.js","kind":"template","content":"Ly8="}
])";
constexpr std::string_view kNoopJsUrl =
    "data:application/javascript;base64,KGZ1bmN0aW9uKCl7fSkoKTs=";

using test::Answers;
using test::Asked;
using test::Describe;
using test::Request;

class NetworkAnswerTest : public testing::TestWithParam<Asked> {
 protected:
  void SetUp() override { adblock::test::InstallTestDomainServices(); }

  std::unique_ptr<Answers> Build(std::string_view list) {
    return test::BuildAnswers(GetParam(), list);
  }
};

struct AnswerCase {
  const char* name;
  const char* list;
  Request request;
  bool matched;
  bool important;
  bool has_exception;
  std::optional<std::string> redirect;
  std::optional<std::string> rewritten_url;
};

TEST_P(NetworkAnswerTest, Table) {
  const Request ads_a{"https://ads.example/a.js", "ads.example"};
  const Request ads_ok{"https://ads.example/ok.js", "ads.example"};
  Request ads_ok_unforced = ads_ok;
  ads_ok_unforced.force_check_exceptions = false;
  Request earlier = ads_ok;
  earlier.previously_matched_rule = true;
  Request earlier_other{"https://other.example/x.js", "other.example"};
  earlier_other.previously_matched_rule = true;
  Request ftp_earlier{"ftp://ads.example/a.js", "ads.example"};
  ftp_earlier.previously_matched_rule = true;
  // Removeparam rules without a type apply to pages, frames and XHR.
  Request query{"https://t.example/p?a=1&utm=x&b=2#top", "t.example"};
  query.type = "xhr";
  Request query_script = query;
  query_script.type = "script";
  // Third-party scripts of a page of s.example.
  auto script = [](const char* url, const char* host) {
    return Request{url, host, "s.example"};
  };

  const AnswerCase kCases[] = {
      {"blocked", "||ads.example^\n@@||ads.example/ok.js", ads_a, true, false,
       false},
      {"excepted", "||ads.example^\n@@||ads.example/ok.js", ads_ok, false,
       false, true},
      {"excepted without forcing", "||ads.example^\n@@||ads.example/ok.js",
       ads_ok_unforced, false, false, true},
      {"exception alone needs forcing", "@@||ads.example/ok.js",
       ads_ok_unforced, false, false, false},
      {"exception alone, forced", "@@||ads.example/ok.js", ads_ok, false, false,
       true},
      {"important wins", "||ads.example^$important\n@@||ads.example/ok.js",
       ads_ok, true, true, false},
      {"tagged important never counts", "||ads.example^$important,tag=t", ads_a,
       false, false, false},
      {"earlier match", "@@||nothing.example^", earlier_other, true, false,
       false},
      {"earlier match excepted", "@@||ads.example/ok.js", earlier, false, false,
       true},
      {"unsupported scheme drops earlier match", "||ads.example^", ftp_earlier,
       false, false, false},
      {"blocking redirect", "||ads.example/a.js$redirect=noop.js", ads_a, true,
       false, false, std::string(kNoopJsUrl)},
      {"redirect by alias", "||ads.example/a.js$redirect=noopjs", ads_a, true,
       false, false, std::string(kNoopJsUrl)},
      {"redirect-rule does not block",
       "||ads.example/a.js$redirect-rule=noop.js", ads_a, false, false, false,
       std::string(kNoopJsUrl)},
      {"text resource",
       "||ads.example/a.js$redirect-rule=noop.txt:3\n"
       "||ads.example/a.js$redirect-rule=noop.js:2",
       ads_a, false, false, false, "data:text/plain;base64,YWJj"},
      {"permissioned resource is not served",
       "||ads.example/a.js$redirect=permitted.js:9\n"
       "||ads.example/a.js$redirect=noop.js",
       ads_a, true, false, false},
      {"template is not served", "||ads.example/a.js$redirect=tpl.js", ads_a,
       true, false, false},
      {"unknown resource", "||ads.example/a.js$redirect=none.js", ads_a, true,
       false, false},
      // An exception with a redirect value cancels that redirect and nothing
      // else: the request stays blocked.
      {"redirect exception keeps the block",
       "||ads.example/a.js$redirect=noop.js\n"
       "@@||ads.example/a.js$redirect=noop.js",
       ads_a, true, false, false},
      {"redirect exception with force", "@@||ads.example/a.js$redirect=noop.js",
       ads_a, false, false, false},
      {"removeparam", "$removeparam=utm", query, false, false, false,
       std::nullopt, "https://t.example/p?a=1&b=2#top"},
      {"removeparam beside a block", "||t.example^\n$removeparam=utm", query,
       true, false, false, std::nullopt, "https://t.example/p?a=1&b=2#top"},
      {"removeparam skips scripts", "$removeparam=utm", query_script, false,
       false, false},
      {"no removeparam under important",
       "||t.example^$important\n$removeparam=utm", query, true, true, false},
      // The rule's host at a later place of the request host, or after user
      // info that holds it too; the rest must follow that place.
      {"host at a later label", "||ads.com^",
       script("https://xads.com.ads.com/a.js", "xads.com.ads.com"), true, false,
       false},
      {"rest after a later place of the host", "||ads.com/banner",
       script("https://ads.com.ads.com/banner", "ads.com.ads.com"), true, false,
       false},
      {"rest follows no place of the host", "||ads.com/banner",
       script("https://ads.com.x.com/banner", "ads.com.x.com"), false, false,
       false},
      {"host also in the user info", "||ads.com/x",
       script("https://user:ads.com@ads.com/x", "ads.com"), true, false, false},
      {"wildcard rest after the host, not the user info", "||ads.com/x*y",
       script("https://ads.com:u@ads.com/x/y", "ads.com"), true, false, false},
      // Outside a whole regex a backslash is a plain byte.
      {"backslash in a wildcard pattern", "/ad*/x\\y",
       script("https://x.com/ad/x\\y", "x.com"), true, false, false},
      {"backslash is no escape", "/ad*/x\\d",
       script("https://x.com/ad/x5", "x.com"), false, false, false},
      // Each caret of a closing run of carets may meet the URL's end.
      {"carets at the end", "foo^^", script("https://x.com/foo", "x.com"), true,
       false, false},
      {"carets before more text", "foo^^x",
       script("https://x.com/foo", "x.com"), false, false, false},
  };
  for (const AnswerCase& c : kCases) {
    std::unique_ptr<Answers> answers = Build(c.list);
    ASSERT_TRUE(answers->UseResources(kResources));
    const RequestMatchResult r = answers->Match(c.request);
    const RequestMatchResult expected{c.matched, c.important, c.has_exception,
                                      c.redirect, c.rewritten_url};
    EXPECT_EQ(Describe(r), Describe(expected)) << c.name;
  }
}

TEST_P(NetworkAnswerTest, TagsSwitchRules) {
  std::unique_ptr<Answers> answers =
      Build("||ads.example^$tag=t\n@@||ads.example/ok.js$tag=u");
  const Request a{"https://ads.example/a.js", "ads.example"};
  const Request ok{"https://ads.example/ok.js", "ads.example"};
  EXPECT_FALSE(answers->Match(a).matched);
  answers->EnableTag("t");
  EXPECT_TRUE(answers->Match(a).matched);
  EXPECT_TRUE(answers->Match(ok).matched);
  answers->EnableTag("u");
  EXPECT_FALSE(answers->Match(ok).matched);
  EXPECT_TRUE(answers->Match(ok).has_exception);
}

TEST_P(NetworkAnswerTest, BadResourcesKeepTheEarlierOnes) {
  std::unique_ptr<Answers> answers =
      Build("||ads.example/a.js$redirect=noop.js");
  const Request a{"https://ads.example/a.js", "ads.example"};
  EXPECT_EQ(answers->Match(a).redirect, std::nullopt);
  ASSERT_TRUE(answers->UseResources(kResources));
  EXPECT_FALSE(answers->UseResources("["));
  EXPECT_FALSE(answers->UseResources("\xFF"));
  EXPECT_EQ(answers->Match(a).redirect, std::string(kNoopJsUrl));
  // An accepted list replaces the earlier one whole.
  EXPECT_TRUE(answers->UseResources("[]"));
  EXPECT_EQ(answers->Match(a).redirect, std::nullopt);
}

TEST_P(NetworkAnswerTest, CspDirectives) {
  Request page{"https://news.example/", "news.example"};
  page.type = "main_frame";
  page.third_party = false;
  page.source_hostname = "news.example";
  Request frame = page;
  frame.type = "sub_frame";
  Request script = page;
  script.type = "script";
  Request data_frame = frame;
  data_frame.url = "data:text/html,news.example";
  Request socket = page;
  socket.url = "wss://news.example/live";

  const std::string both_a = "script-src 'none',img-src 'self'";
  const std::string both_b = "img-src 'self',script-src 'none'";
  const struct {
    const char* name;
    const char* list;
    const Request& request;
    std::vector<std::string> expected;  // any of these
  } kCases[] = {
      {"two rules join",
       "||news.example^$csp=script-src 'none'\n"
       "||news.example^$csp=img-src 'self'",
       page,
       {both_a, both_b}},
      {"same text once",
       "||news.example^$csp=script-src 'none'\n"
       "news.example$csp=script-src 'none'",
       frame,
       {"script-src 'none'"}},
      {"not for scripts",
       "||news.example^$csp=script-src 'none'",
       script,
       {""}},
      {"any scheme",
       "news.example$csp=script-src 'none'",
       data_frame,
       {"script-src 'none'"}},
      {"a socket is no page",
       "news.example$csp=script-src 'none'",
       socket,
       {""}},
      {"exception removes its text",
       "||news.example^$csp=script-src 'none'\n"
       "||news.example^$csp=img-src 'self'\n"
       "@@||news.example^$csp=script-src 'none'",
       page,
       {"img-src 'self'"}},
      {"exception text differs",
       "||news.example^$csp=script-src 'none'\n"
       "@@||news.example^$csp=script-src  'none'",
       page,
       {"script-src 'none'"}},
      {"exception without value",
       "||news.example^$csp=script-src 'none'\n"
       "@@||news.example^$csp",
       page,
       {""}},
      {"only exceptions",
       "@@||news.example^$csp=script-src 'none'",
       page,
       {""}},
      {"tagged needs its tag",
       "||news.example^$csp=script-src 'none',tag=t",
       page,
       {""}},
      // A control character in list text would end the header line.
      {"carriage return",
       "||news.example^$csp=script-src 'none'\rX-A: b\n"
       "||news.example^$csp=img-src 'self'",
       page,
       {"img-src 'self'"}},
      {"tab and escape",
       "||news.example^$csp=script-src\t'none'\n"
       "||news.example^$csp=a\x1b[0m",
       page,
       {""}},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<Answers> answers = Build(c.list);
    const std::string csp = answers->Csp(c.request);
    EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), csp),
              c.expected.end())
        << c.name << ": " << csp;
  }
}

INSTANTIATE_TEST_SUITE_P(Reference,
                         NetworkAnswerTest,
                         testing::Values(Asked::kReference));
INSTANTIATE_TEST_SUITE_P(Engine,
                         NetworkAnswerTest,
                         testing::Values(Asked::kEngine));

}  // namespace
}  // namespace adblock
