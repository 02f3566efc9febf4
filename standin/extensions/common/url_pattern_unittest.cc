/*
 * Tests a single URL pattern: parsing its text, matching URLs against it and writing it back as
 * text. Two parameterised suites carry most of the cases, one pairing a pattern with the expected
 * parse result, the other pairing a pattern and a URL with the expected match. The remaining tests
 * cover the host accessors, changing the scheme mask after parsing, a costly glob, and the rule
 * that canonical text parses to itself.
 */
#include "extensions/common/url_pattern.h"

#include <gtest/gtest.h>

#include "url/gurl.h"

namespace {

using ParseResult = URLPattern::ParseResult;
// File and ftp are left out of this mask, so well-formed patterns for those schemes fail with
// kInvalidScheme in the parse cases.
constexpr int kWeb = URLPattern::SCHEME_HTTP | URLPattern::SCHEME_HTTPS;

struct ParseCase {
  const char* pattern;
  ParseResult result;
};

class URLPatternParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(URLPatternParseTest, Parse) {
  URLPattern pattern(kWeb);
  EXPECT_EQ(pattern.Parse(GetParam().pattern), GetParam().result)
      << GetParam().pattern;
  // A pattern whose parse failed must match nothing, so a caller that misses the error does not
  // end up with a pattern that grants access.
  if (GetParam().result != ParseResult::kSuccess) {
    EXPECT_FALSE(pattern.MatchesURL(GURL("https://example.com/")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    All,
    URLPatternParseTest,
    testing::Values(
        ParseCase{"<all_urls>", ParseResult::kSuccess},
        ParseCase{"*://*/*", ParseResult::kSuccess},
        ParseCase{"https://*.example.com/go?url=*", ParseResult::kSuccess},
        ParseCase{"http://example.com:8080/", ParseResult::kSuccess},
        ParseCase{"http://example.com:*/", ParseResult::kSuccess},
        ParseCase{"http://[::1]:80/*", ParseResult::kSuccess},
        ParseCase{"HTTPS://EXAMPLE.com/*", ParseResult::kSuccess},
        ParseCase{"example.com/*", ParseResult::kMissingSchemeSeparator},
        ParseCase{"", ParseResult::kMissingSchemeSeparator},
        ParseCase{"ftp://example.com/*", ParseResult::kInvalidScheme},
        ParseCase{"file:///tmp/*", ParseResult::kInvalidScheme},
        ParseCase{"https:/example.com/*", ParseResult::kWrongSchemeSeparator},
        ParseCase{"https://example.com", ParseResult::kEmptyPath},
        ParseCase{"https:///*", ParseResult::kEmptyHost},
        ParseCase{"https://:80/*", ParseResult::kEmptyHost},
        ParseCase{"https://www.*.com/*", ParseResult::kInvalidHostWildcard},
        ParseCase{"https://*example.com/*", ParseResult::kInvalidHostWildcard},
        ParseCase{"https://example.com:99999/*", ParseResult::kInvalidPort},
        ParseCase{"https://example.com:/*", ParseResult::kInvalidPort},
        ParseCase{"https://example.com:8a/*", ParseResult::kInvalidPort},
        ParseCase{"https://*./*", ParseResult::kInvalidHost},
        ParseCase{"https://./*", ParseResult::kInvalidHost},
        ParseCase{"https://*.a.com../*", ParseResult::kInvalidHost},
        ParseCase{"https://user@example.com/*", ParseResult::kInvalidHost},
        ParseCase{"https://exa mple.com/*", ParseResult::kInvalidHost},
        ParseCase{"https://[::1/*", ParseResult::kInvalidHost}));

struct MatchCase {
  const char* pattern;
  const char* url;
  bool matches;
};

class URLPatternMatchTest : public testing::TestWithParam<MatchCase> {};

// The URL and the pattern are both printed on failure, since many rows share one of the two.
TEST_P(URLPatternMatchTest, MatchesURL) {
  URLPattern pattern(kWeb, GetParam().pattern);
  EXPECT_EQ(pattern.MatchesURL(GURL(GetParam().url)), GetParam().matches)
      << GetParam().pattern << " on " << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    All,
    URLPatternMatchTest,
    testing::Values(
        MatchCase{"<all_urls>", "http://a.test/x", true},
        MatchCase{"<all_urls>", "ftp://a.test/x", false},
        MatchCase{"*://*/*", "https://a.test/", true},
        MatchCase{"*://*/*", "file:///etc/hosts", false},
        MatchCase{"*://*/*", "not a url", false},
        MatchCase{"https://*/*", "http://a.test/", false},
        // A leading wildcard label covers the domain itself and subdomains,
        // not look-alikes.
        MatchCase{"*://*.example.com/*", "https://example.com/", true},
        MatchCase{"*://*.example.com/*", "https://a.b.example.com/x", true},
        MatchCase{"*://*.example.com/*", "https://badexample.com/", false},
        MatchCase{"*://example.com/*", "https://www.example.com/", false},
        MatchCase{"*://*.4.3.2.1/*", "http://5.4.3.2.1/", false},
        // One trailing dot is ignored on both sides.
        MatchCase{"*://*.example.com/*", "https://example.com./", true},
        MatchCase{"*://example.com./*", "https://example.com/", true},
        // Host text is canonicalised.
        MatchCase{"HTTPS://EXAMPLE.COM/*", "https://example.com/", true},
        // Paths are globs over path and query; '?' is literal.
        MatchCase{"https://a.test/go?url=*", "https://a.test/go?url=x", true},
        MatchCase{"https://a.test/go?url=*", "https://a.test/go", false},
        MatchCase{"https://a.test/go", "https://a.test/go?x", false},
        MatchCase{"https://a.test/g?", "https://a.test/go", false},
        MatchCase{"https://a.test/*crl-set*", "https://a.test/p/crl-set-1",
                  true},
        MatchCase{"https://a.test/*crl-set*", "https://a.test/p/crl", false},
        MatchCase{"https://a.test/a*b*c", "https://a.test/aXbYbZc", true},
        MatchCase{"https://a.test/a*b*c", "https://a.test/aXbYbZ", false},
        MatchCase{"https://a.test/*", "https://a.test/#frag", true},
        // Ports: none or "*" means any; a number must equal the effective port.
        MatchCase{"https://a.test/*", "https://a.test:8443/", true},
        MatchCase{"https://a.test:443/*", "https://a.test/", true},
        MatchCase{"https://a.test:8443/*", "https://a.test/", false},
        MatchCase{"http://[::1]/*", "http://[::1]:80/", true}));

TEST(URLPatternTest, HostOnlyAndText) {
  URLPattern pattern(URLPattern::SCHEME_HTTPS, "https://*.Example.com/a/*");
  // The host is kept in lower case without its "*." prefix; match_subdomains() carries the
  // wildcard, and GetAsString() puts the prefix back.
  EXPECT_EQ(pattern.host(), "example.com");
  EXPECT_TRUE(pattern.match_subdomains());
  EXPECT_EQ(pattern.GetAsString(), "https://*.example.com/a/*");
  // MatchesHost looks at the host alone: this URL has another scheme and a path outside /a/, yet
  // it matches.
  EXPECT_TRUE(pattern.MatchesHost(GURL("http://www.example.com/zzz")));
  EXPECT_FALSE(pattern.MatchesHost(GURL("http://example.org/a/")));

  URLPattern any(kWeb, "*://*/*");
  // A bare "*" host is held as an empty string, so an empty host here means any host, not a
  // missing one.
  EXPECT_TRUE(any.host().empty());
  EXPECT_EQ(any.GetAsString(), "*://*/*");
}

TEST(URLPatternTest, FileSchemeNeedsItsBit) {
  URLPattern pattern(kWeb | URLPattern::SCHEME_FILE, "file:///home/*");
  EXPECT_TRUE(pattern.MatchesURL(GURL("file:///home/u/a.txt")));
  // The mask is consulted at match time as well as in parsing, so taking the file bit away stops
  // an already parsed pattern from matching.
  pattern.SetValidSchemes(kWeb);
  EXPECT_FALSE(pattern.MatchesURL(GURL("file:///home/u/a.txt")));
}

TEST(URLPatternTest, LongGlobStaysLinearInMemory) {
  // Many stars against a long text that almost matches.
  std::string path = "/" + std::string(20000, 'a');
  // The path has no "b", so the match can fail only after the stars have been tried against 20,000
  // letters. A matcher that tried each way of dividing the text among nine stars would not finish
  // in a reasonable time.
  URLPattern pattern(kWeb, "https://a.test/*a*a*a*a*a*a*a*a*b");
  EXPECT_FALSE(pattern.MatchesURL(GURL("https://a.test" + path)));
}

}  // namespace

namespace {

// ParseResult and kWeb are still in scope here, because the unnamed namespace blocks of one source
// file are the same namespace.
TEST(URLPatternTest, CanonicalTextParsesToItself) {
  // An ignorable code point before the trailing dot is dropped only by
  // canonicalisation.
  for (const char* text : {"https://a.com.\xef\xbb\xbf/*", "https://A.COM./x",
                           "*://*.xn--bcher-kva.de/*", "http://[::1]:80/"}) {
    URLPattern pattern(kWeb);
    ASSERT_EQ(pattern.Parse(text), ParseResult::kSuccess) << text;
    URLPattern reparsed(kWeb);
    ASSERT_EQ(reparsed.Parse(pattern.GetAsString()), ParseResult::kSuccess)
        << text;
    EXPECT_EQ(reparsed.GetAsString(), pattern.GetAsString()) << text;
  }
}

}  // namespace
