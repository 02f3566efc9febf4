// The reference matcher on its own: what each piece of rule syntax means, so
// that an answer it shares with the engine is the right one and not a fault
// both made.

#include "components/adblock_engine/test/reference_matcher.h"

#include <gtest/gtest.h>

#include <string_view>

#include "components/adblock_engine/test/request_corpus.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock::test {
namespace {

// A script request of a third party on a page of "s.example" unless the case
// says otherwise; the request host is the URL's.
struct MatchCase {
  std::string_view list;
  std::string_view url;
  bool matched;
  std::string_view type = "script";
  std::string_view source = "s.example";
};

TEST(ReferenceMatcherTest, BlocksWhatTheRuleSays) {
  InstallTestDomainServices();
  const MatchCase kCases[] = {
      // Plain patterns and the "|" anchors.
      {"/banner", "https://x.example/banner.gif", true, "image"},
      {"/banner", "https://x.example/Banner.gif", true, "image"},
      {"|https://x.example/a", "https://x.example/ab", true, "image"},
      {"|x.example/a", "https://x.example/ab", false, "image"},
      {".gif|", "https://x.example/a.gif", true, "image"},
      {".gif|", "https://x.example/a.gif?", false, "image"},
      // "*" is any run; "^" one separator or the end.
      {"/ad*/x.js", "https://x.example/ad/1/2/x.js", true},
      {"a*b*c*d*e", "https://x.example/aebdcbea", false},
      {"/a^b", "https://x.example/a/b", true},
      {"/a^b", "https://x.example/a.b", false},
      {"/a^b", "https://x.example/a%b", false},
      {"/foo^", "https://x.example/foo", true},
      {"/foo^^", "https://x.example/foo", true},
      {"/foo^", "https://x.example/food", false},
      // Outside a /regex/ a backslash is a byte like any other.
      {"/ad*/x\\y", "https://x.example/ad/x\\y", true},
      // "||host": on label boundaries of the request host, anywhere in it.
      {"||ads.example^", "https://ads.example/a", true},
      {"||ads.example^", "https://sub.ads.example/a", true},
      {"||ads.example^", "https://bads.example/a", false},
      {"||ads.example^", "https://ads.example.net/a", false},
      {"||ads.example^", "https://xads.example.ads.example/a", true},
      {"||ads.example^", "https://ads.example:8080/a", true},
      {"||ads.exam", "https://ads.example/a", false},
      {"||ads.exam*/a", "https://ads.example/a", true},
      // The rest of the rule follows that host in the URL, not its first
      // look-alike.
      {"||ads.example/b", "https://ads.example.ads.example/b", true},
      {"||ads.example/b", "https://ads.example@ads.example/b", true},
      {"||ads.example/b", "https://ads.example/a/b", false},
      {"||ads.example^*/b.js|", "https://ads.example/a/b.js", true},
      // Whole regexes: case ignored unless match-case.
      {"/Ban+er[0-9]/", "https://x.example/bannner1", true, "image"},
      {"/Banner/$match-case", "https://x.example/banner", false, "image"},
      {"/Banner/$match-case", "https://x.example/Banner", true, "image"},
      // Type, party, scheme and method.
      {"||x.example^$image", "https://x.example/a", false},
      {"||x.example^$~image", "https://x.example/a", true},
      {"||x.example^$other", "https://x.example/a", true, ""},
      {"||x.example^$websocket", "wss://x.example/a", true},
      {"|http://$image", "https://x.example/a", false, "image"},
      {"||x.example^$1p", "https://x.example/a", false},
      {"||x.example^$method=get", "https://x.example/a", false},
      {"||x.example/a|", "https://x.example/a", false, "main_frame"},
      {"||x.example^", "https://x.example/a", true, "main_frame"},
      // Domains of the page: the page host or a domain above it.
      {"||x.example^$domain=s.example", "https://x.example/a", true, "script",
       "www.s.example"},
      {"||x.example^$domain=s.example", "https://x.example/a", false, "script",
       "s.example.net"},
      {"||x.example^$domain=s.example|~w.s.example", "https://x.example/a",
       false, "script", "w.s.example"},
      {"||x.example^$domain=s.example", "https://x.example/a", false, "script",
       ""},
      {"||x.example^$domain=~s.example", "https://x.example/a", true, "script",
       ""},
      // Rules the builder leaves out.
      {"||x.example^\n||x.example^$badfilter", "https://x.example/a", false},
      {"||x.example^$to=x.example", "https://x.example/a", false},
      {"||x.example^$tag=t", "https://x.example/a", false},
      {"||x.example^$redirect-rule=noop.js", "https://x.example/a", false},
      // Unsupported schemes are never blocked.
      {"||x.example^", "ftp://x.example/a", false},
  };
  for (const MatchCase& c : kCases) {
    ReferenceMatcher reference({&c.list, 1});
    const RequestMatchResult result = reference.Matches(
        c.url, UrlHost(c.url), c.source, c.type, /*third_party=*/true,
        /*previously_matched_rule=*/false, /*force_check_exceptions=*/true);
    EXPECT_EQ(result.matched, c.matched)
        << c.list << " for " << c.type << " " << c.url << " from " << c.source;
  }
}

}  // namespace
}  // namespace adblock::test
