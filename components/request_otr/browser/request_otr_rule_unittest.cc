/*
 * Checks the rule parser on its own and then through the service, which adds the domain lookup and
 * the replacing of rules. The fixture file supplies a mix of good and bad elements, while the
 * smaller tests write their JSON inline. No profile or tab is needed, since the parser is a pure
 * function and the service is given its text directly.
 */
#include "components/request_otr/browser/request_otr_rule.h"

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "components/request_otr/browser/request_otr_service.h"
#include "url/gurl.h"

namespace request_otr {
namespace {

// EXPECT_TRUE rather than ASSERT_TRUE, because the latter cannot be used in a function that
// returns a value.
std::string ReadFixture() {
  std::string text;
  EXPECT_TRUE(base::ReadFileToString(base::FilePath(REQUEST_OTR_TESTDATA_DIR)
                                         .AppendASCII(kRequestOTRConfigFile),
                                     &text));
  return text;
}

TEST(RequestOTRConfigTest, ParsesFixture) {
  auto config = ParseRequestOTRConfig(ReadFixture());
  ASSERT_TRUE(config.has_value()) << config.error();
  // The ftp pattern, the string exclude and the non-object are dropped.
  EXPECT_EQ(config->rules.size(), 2u);
  // The IP address adds no domain; github.io is a public suffix only among
  // private registries, so its subdomain pattern gives github.io itself.
  EXPECT_EQ(config->host_cache,
            (std::set<std::string, std::less<>>{"example.co.uk", "github.io",
                                                "sensitive-site.com"}));
}

// An empty text has its own error; a cut-off array, a top-level object and invalid UTF-8 share the
// other.
TEST(RequestOTRConfigTest, FileLevelErrors) {
  struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", kRequestOTRConfigEmptyError},
      {"[", kRequestOTRConfigParseError},
      {"{\"include\": []}", kRequestOTRConfigParseError},
      {"[\"\xc3\x28\"]", kRequestOTRConfigParseError},
  };
  for (const auto& c : cases) {
    auto config = ParseRequestOTRConfig(c.text);
    ASSERT_FALSE(config.has_value()) << c.text;
    EXPECT_EQ(config.error(), c.error) << c.text;
  }
  // An empty array is a valid file with no rules, not an error.
  auto empty = ParseRequestOTRConfig("[]");
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->rules.empty());
}

TEST(RequestOTRServiceTest, ShouldOfferOTR) {
  RequestOTRService service;
  // Before any rules arrive the host cache is empty, so nothing is offered.
  EXPECT_FALSE(service.ShouldOfferOTR(GURL("https://sensitive-site.com/")));
  service.ApplyConfig(ReadFixture());
  struct {
    const char* url;
    bool offer;
  } cases[] = {
      {"https://sensitive-site.com/", true},
      {"http://a.b.sensitive-site.com/page", true},
      // A trailing dot is the same host.
      {"https://sensitive-site.com./", true},
      {"https://www.sensitive-site.com./x", true},
      // The exclude pattern wins.
      {"https://sensitive-site.com/login?next=/", false},
      {"https://health.example.co.uk/records", true},
      {"https://other.example.co.uk/", false},
      {"https://unrelated.example.com/", false},
      {"https://192.168.1.1/", false},
      {"https://someone.github.io/", true},
      {"file:///etc/hosts", false},
  };
  // A hit in the host cache is not yet a match: other.example.co.uk shares the key example.co.uk
  // with a rule but fits none of its patterns. The IP address has an empty key and stops at the
  // cache.
  for (const auto& c : cases) {
    EXPECT_EQ(service.ShouldOfferOTR(GURL(c.url)), c.offer) << c.url;
  }
}

// These patterns name no host, so they add no domain, and the lookup turns every URL away before
// the rules are tried.
TEST(RequestOTRServiceTest, AnyHostPatternCachesNothing) {
  RequestOTRService service;
  service.ApplyConfig(R"([{"include": ["*://*/*", "<all_urls>"]}])");
  EXPECT_FALSE(service.ShouldOfferOTR(GURL("https://example.com/")));
  EXPECT_FALSE(service.ShouldOfferOTR(GURL("http://www.example.org/a")));
}

TEST(RequestOTRServiceTest, BadFileKeepsRules) {
  RequestOTRService service;
  service.ApplyConfig(R"([{"include": ["https://a.example.com/*"]}])");
  ASSERT_TRUE(service.ShouldOfferOTR(GURL("https://a.example.com/")));
  // "{}" is valid JSON but not an array, so it is refused like the broken texts.
  for (const char* bad : {"", "not json", "{}", "[1"}) {
    service.ApplyConfig(bad);
    EXPECT_TRUE(service.ShouldOfferOTR(GURL("https://a.example.com/"))) << bad;
  }
  // A good file replaces the rules entirely.
  service.ApplyConfig(R"([{"include": ["https://b.example.com/*"]}])");
  // Both hosts share the key example.com, so this answer comes from the replaced rules, not from
  // the cache.
  EXPECT_FALSE(service.ShouldOfferOTR(GURL("https://a.example.com/")));
  EXPECT_TRUE(service.ShouldOfferOTR(GURL("https://b.example.com/")));
}

}  // namespace
}  // namespace request_otr
