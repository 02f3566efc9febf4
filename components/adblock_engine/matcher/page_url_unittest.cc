#include "components/adblock_engine/matcher/page_url.h"

#include <gtest/gtest.h>

#include "components/adblock_engine/internal/domain_services.h"
#include "components/adblock_engine/test/test_domain_services.h"

namespace adblock::cosmetic {
namespace {

using adblock::test::kNonSuffixHost;

class PageUrlTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { adblock::test::InstallTestDomainServices(); }
};

struct UrlCase {
  std::string_view text;
  std::string_view url;
  std::string_view host;
  std::string_view domain;
};

TEST_F(PageUrlTest, Parses) {
  const UrlCase kCases[] = {
      {"https://www.example.com/a?b#c", "https://www.example.com/a?b#c",
       "www.example.com", "example.com"},
      {"  https://a.example.com/\n", "https://a.example.com/", "a.example.com",
       "example.com"},
      {"HtTpS://x.example.org", "https://x.example.org", "x.example.org",
       "example.org"},
      // Special schemes take any run of slashes and backslashes, or none.
      {"http:example.com", "http://example.com", "example.com", "example.com"},
      {"http:\\/\\example.com/p", "http://example.com/p", "example.com",
       "example.com"},
      {"wss:////example.com", "wss://example.com", "example.com",
       "example.com"},
      // A non-special scheme needs "//"; "\" belongs to its host.
      {"chrome-extension://abc/x", "chrome-extension://abc/x", "abc", ""},
      {"foo://a\\b.example.com/", "foo://a\\b.example.com/", "a\\b.example.com",
       "example.com"},
      {"http://a\\b.example.com/", "http://a\\b.example.com/", "a", ""},
      // User information.
      {"https://user:pass@example.com/", "https://user:pass@example.com/",
       "example.com", "example.com"},
      {"https://user:@example.com/", "https://user@example.com/", "example.com",
       "example.com"},
      {"https://@example.com/", "https://example.com/", "example.com",
       "example.com"},
      {"https://:p@example.com/", "https://:p@example.com/", "example.com",
       "example.com"},
      {"https://u:p:q@example.com/", "https://u:p%3Aq@example.com/",
       "example.com", "example.com"},
      {"https://a@b@example.com/", "https://a%40b@example.com/", "example.com",
       "example.com"},
      {"https://\xC3\xA9 \t\"@example.com/",
       "https://%C3%A9%20%22@example.com/", "example.com", "example.com"},
      // An "@" after the authority is path.
      {"https://example.com/@x", "https://example.com/@x", "example.com",
       "example.com"},
      // Hosts: case kept, port and path after it, brackets, tabs dropped.
      {"http://X.Example.COM/", "http://X.Example.COM/", "X.Example.COM",
       "Example.COM"},
      {"http://example.com:8080/x", "http://example.com:8080/x", "example.com",
       "example.com"},
      {"http://[::1]:80/", "http://[::1]:80/", "[::1]", ""},
      {"http://exa\tmple.com/a\tb", "http://example.com/a\tb", "example.com",
       "example.com"},
      {"http://b\xC3\xBC"
       "cher.example/",
       "http://xn--bcher-kva.example/", "xn--bcher-kva.example",
       "xn--bcher-kva.example"},
      {"http://127.0.0.1/", "http://127.0.0.1/", "127.0.0.1", ""},
  };
  for (const UrlCase& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    std::optional<PageUrl> page = ParsePageUrl(c.text);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(page->url, c.url);
    EXPECT_EQ(page->host(), c.host);
    EXPECT_EQ(page->registrable_domain(), c.domain);
  }
}

TEST_F(PageUrlTest, SchemeAndDomainPositions) {
  std::optional<PageUrl> page = ParsePageUrl("HTTPS://u@www.example.com:1/");
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->scheme(), "https");
  EXPECT_EQ(page->scheme_end, 5u);
  EXPECT_EQ(page->host_start, 10u);
  EXPECT_EQ(page->host_end, 25u);
  EXPECT_EQ(page->domain.start, 4u);
  EXPECT_EQ(page->domain.end, 15u);
}

TEST_F(PageUrlTest, RejectsTextsWithoutAHost) {
  for (std::string_view text : {
           "",
           "   ",
           "example.com",
           "1http://example.com/",
           "ht_tp://example.com/",
           "file:///etc/passwd",
           "FILE://host/x",
           "about:blank",
           "data:text/html,x",
           "foo:/example.com",
           "http://",
           "http:///",
           "https://user@/x",
           "https://:80/",
           "foo:///x",
           "http://\t/",
           "http://xn--a\xC3\xA9.example/",
       }) {
    EXPECT_FALSE(ParsePageUrl(text).has_value())
        << testing::PrintToString(std::string(text));
  }
}

// A resolver range that stops short of the host's end is kept as given and
// read safely; nothing assumes it is a suffix.
TEST_F(PageUrlTest, KeepsARangeThatIsNotASuffix) {
  std::optional<PageUrl> page = ParsePageUrl("https://www.example.com./x");
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->host(), kNonSuffixHost);
  EXPECT_EQ(page->domain.start, 4u);
  EXPECT_EQ(page->domain.end, 15u);
  EXPECT_EQ(page->registrable_domain(), "example.com");

  PageUrl outside = *page;
  outside.domain = {10, 40};
  EXPECT_EQ(outside.registrable_domain(), "");
}

}  // namespace
}  // namespace adblock::cosmetic
