/*
 * Checks the stripping of tracking parameters from query strings at two levels. The table of
 * FilterCase rows feeds one URL at a time to ApplyQueryFilter and compares the spec that comes
 * back. The later tests call MaybeApplyQueryStringFilter, whose answer also depends on the
 * initiator, the redirect source, the method and the kind of redirect. Both functions return an
 * empty optional when the request is to be left alone, so the tests check presence first and the
 * rewritten URL second.
 */
#include "components/query_filter/query_filter.h"

#include <gtest/gtest.h>

#include "url/gurl.h"

namespace query_filter {
namespace {

struct FilterCase {
  const char* url;
  // Empty: nothing is removed (no result).
  const char* expected;
};

class ApplyQueryFilterTest : public testing::TestWithParam<FilterCase> {};

TEST_P(ApplyQueryFilterTest, Filters) {
  std::optional<GURL> result = ApplyQueryFilter(GURL(GetParam().url));
  if (*GetParam().expected == '\0') {
    // The streamed message is evaluated only when the expectation fails, which is when result
    // holds a URL, so the dereference never meets an empty optional.
    EXPECT_FALSE(result) << GetParam().url << " -> " << result->spec();
  } else {
    // ASSERT leaves the test here on an empty result; with EXPECT the next line would dereference
    // it.
    ASSERT_TRUE(result) << GetParam().url;
    EXPECT_EQ(result->spec(), GetParam().expected) << GetParam().url;
  }
}

INSTANTIATE_TEST_SUITE_P(
    All,
    ApplyQueryFilterTest,
    testing::Values(
        FilterCase{"https://a.com/p?fbclid=x", "https://a.com/p"},
        FilterCase{"https://a.com/p?fbclid=x#f", "https://a.com/p#f"},
        FilterCase{"https://a.com/?a=1&gclid=2&b=3", "https://a.com/?a=1&b=3"},
        // No value: the piece stays. Names are case-sensitive.
        FilterCase{"https://a.com/?a=1&gclid&b=3", ""},
        FilterCase{"https://a.com/?a=1&gclid=&b=3", ""},
        FilterCase{"https://a.com/?=gclid", ""},
        FilterCase{"https://a.com/?GCLID=2", ""},
        // "a==b" still has a name and a value.
        FilterCase{"https://a.com/?gclid==2&b", "https://a.com/?b"},
        // Empty pieces are kept as they are.
        FilterCase{"https://a.com/?a=1&&b=2", ""},
        FilterCase{"https://a.com/?a=1&&b=2&gclid=3",
                   "https://a.com/?a=1&&b=2"},
        FilterCase{"https://a.com/?", ""},
        FilterCase{"https://a.com/", ""},
        FilterCase{"https://a.com/?__hsfp=1&ysclid=2&hsCtaTracking=3&x=y",
                   "https://a.com/?x=y"},
        // Site-scoped parameters.
        FilterCase{"https://www.youtube.com/watch?v=1&si=abc",
                   "https://www.youtube.com/watch?v=1"},
        FilterCase{"https://youtu.be/1?si=abc", "https://youtu.be/1"},
        FilterCase{"https://notyoutube.com/watch?v=1&si=abc", ""},
        FilterCase{"https://example.com/?si=abc", ""},
        FilterCase{"https://www.instagram.com/p/1/?igsh=a&igshid=b",
                   "https://www.instagram.com/p/1/"},
        FilterCase{"https://example.com/?igshid=b", ""},
        FilterCase{"https://twitter.com/u?ref_src=a", "https://twitter.com/u"},
        FilterCase{"https://x.com/u?ref_url=a", "https://x.com/u"},
        FilterCase{"https://example.com/u?ref_src=a", ""},
        // Parameters kept where their expression matches the URL.
        FilterCase{"https://a.com/unsubscribe?mkt_tok=1", ""},
        FilterCase{"https://a.com/Unsubscribe?mkt_tok=1", ""},
        FilterCase{"https://a.com/x?mkt_tok=1&emailWebview=1", ""},
        FilterCase{"https://a.com/x?mkt_tok=1&y=2", "https://a.com/x?y=2"},
        FilterCase{"https://a.com/email/?h_sid=1&h_slt=2", ""},
        FilterCase{"https://a.com/mail/?h_sid=1&h_slt=2",
                   "https://a.com/mail/"}));

TEST(MaybeApplyQueryStringFilterTest, RequestKinds) {
  const GURL kTarget("https://news.example.com/a?fbclid=1&id=2");
  const GURL kNone;
  struct {
    const char* what;
    GURL initiator;
    GURL redirect_source;
    // Matched exactly: "GET" qualifies, while "POST" and even "get" leave the URL untouched.
    const char* method;
    // The row that sets this also has a cross-site redirect source, so it shows that an internal
    // redirect is left alone even then.
    bool internal_redirect;
    bool filtered;
  } cases[] = {
      {"navigation from nowhere", kNone, kNone, "GET", false, true},
      {"cross-site page", GURL("https://other.com/"), kNone, "GET", false,
       true},
      {"same-site page", GURL("https://www.example.com/"), kNone, "GET", false,
       false},
      {"same host page", GURL("http://news.example.com/"), kNone, "GET", false,
       false},
      {"POST", kNone, kNone, "POST", false, false},
      {"lower-case get", kNone, kNone, "get", false, false},
      {"internal redirect", kNone, GURL("https://other.com/"), "GET", true,
       false},
      {"same-site redirect", GURL("https://other.com/"),
       GURL("https://x.example.com/"), "GET", false, false},
      // A cross-site redirect applies whatever the initiator.
      {"cross-site redirect", GURL("https://www.example.com/"),
       GURL("https://tracker.net/"), "GET", false, true},
  };
  for (const auto& c : cases) {
    auto result = MaybeApplyQueryStringFilter(
        c.initiator, c.redirect_source, kTarget, c.method, c.internal_redirect);
    EXPECT_EQ(result.has_value(), c.filtered) << c.what;
    if (result) {
      EXPECT_EQ(result->spec(), "https://news.example.com/a?id=2") << c.what;
    }
  }
  // No initiator and a GET would qualify, but the URL has no query, so there is still no result.
  EXPECT_FALSE(MaybeApplyQueryStringFilter(
      kNone, kNone, GURL("https://news.example.com/a"), "GET", false));
}

// The suffix github.io is on the public suffix list as a private registry, which makes
// alice.github.io and bob.github.io sites of their own. If private registries were ignored, both
// would belong to the site github.io and gclid would stay.
TEST(MaybeApplyQueryStringFilterTest, PrivateRegistriesSeparateSites) {
  // Two pages of one hosting suffix are different sites.
  EXPECT_TRUE(MaybeApplyQueryStringFilter(
      GURL("https://alice.github.io/"), GURL(),
      GURL("https://bob.github.io/?gclid=1"), "GET", false));
}

}  // namespace
}  // namespace query_filter
