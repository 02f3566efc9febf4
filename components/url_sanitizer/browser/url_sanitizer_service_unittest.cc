/*
 * Feeds rule texts straight to ParseURLSanitizerConfig and ApplyConfig, so each result is visible
 * at once, without the installer or the thread pool. The rules come from fixture files, named as
 * the installer expects them, or from short texts in the tests. The tests check which matchers
 * survive parsing, what is stripped from a URL, and which damaged updates leave the earlier rules
 * in force.
 */
#include "components/url_sanitizer/browser/url_sanitizer_service.h"

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/functional/bind.h"
#include "base/test/scoped_log_capture.h"

namespace url_sanitizer {
namespace {

std::string ReadFixture(const char* name) {
  std::string text;
  // A fatal assertion cannot be used in a function that returns a value, so an unreadable file
  // marks the test as failed and the test carries on.
  EXPECT_TRUE(base::ReadFileToString(
      base::FilePath(URL_SANITIZER_TESTDATA_DIR).AppendASCII(name), &text));
  return text;
}

URLSanitizerRawConfig FixtureConfig() {
  return {ReadFixture(kMatchersFile), ReadFixture(kPermissionsFile)};
}

class URLSanitizerServiceTest : public testing::Test {
 protected:
  // Takes the same parse and apply steps as OnConfigReady. Since ApplyConfig skips absent parts, a
  // second Load in one test acts as an update on top of the first.
  void Load(const URLSanitizerRawConfig& raw) {
    service_.ApplyConfig(ParseURLSanitizerConfig(raw));
  }
  std::string Sanitize(const char* url) {
    return service_.SanitizeURL(GURL(url)).spec();
  }

  URLSanitizerService service_;
};

TEST_F(URLSanitizerServiceTest, ParsesFixture) {
  URLSanitizerConfig config = ParseURLSanitizerConfig(FixtureConfig());
  ASSERT_TRUE(config.matchers);
  // Kept: the first two and the one with an invalid "exclude".
  ASSERT_EQ(config.matchers->size(), 3u);
  EXPECT_EQ((*config.matchers)[0]->params,
            (std::set<std::string, std::less<>>{"ref", "tag", "utm_source"}));
  EXPECT_EQ((*config.matchers)[0]->exclude.size(), 1u);
  EXPECT_TRUE((*config.matchers)[2]->exclude.is_empty());
  ASSERT_TRUE(config.js_api);
  EXPECT_EQ(config.js_api->size(), 2u);
}

TEST_F(URLSanitizerServiceTest, SanitizesWithFixture) {
  // No configuration is loaded yet, so even a parameter the fixture names stays.
  EXPECT_EQ(Sanitize("https://www.shop.com/?tag=1"),
            "https://www.shop.com/?tag=1");
  Load(FixtureConfig());
  // In the first case tag falls to the first matcher, but utm_medium is not in that matcher's list
  // and falls to a later one; id=7 remains, and the fragment, not being part of the query, is
  // untouched. In the second case both parameters go and the "?" goes with them.
  struct {
    const char* url;
    const char* expected;
  } cases[] = {
      // Matchers act in file order; the catch-all applies everywhere.
      {"https://www.shop.com/item?id=7&tag=x&utm_medium=m#top",
       "https://www.shop.com/item?id=7#top"},
      {"https://shop.com/?ref=a&session=s", "https://shop.com/"},
      // Excluded from the first matcher; the third still acts on https.
      {"https://checkout.shop.com/?ref=a&tag=b&session=c",
       "https://checkout.shop.com/?ref=a"},
      {"http://checkout.shop.com/?ref=a&tag=b",
       "http://checkout.shop.com/?ref=a&tag=b"},
      // Without a value a listed name stays.
      {"https://www.shop.com/?tag&ref=", "https://www.shop.com/?tag&ref="},
      // No query: unchanged; a lone "?" is dropped.
      {"https://www.shop.com/p", "https://www.shop.com/p"},
      {"https://www.shop.com/p?", "https://www.shop.com/p"},
      {"https://other.org/?utm_campaign=c&x=1", "https://other.org/?x=1"},
      // The matcher without params was ignored.
      {"https://www.video.com/?utm_source=s",
       "https://www.video.com/?utm_source=s"},
      // The matcher with a non-string parameter was rejected.
      {"https://www.news.com/?src=s", "https://www.news.com/?src=s"},
      {"file:///tmp/a?utm_campaign=c", "file:///tmp/a?utm_campaign=c"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sanitize(c.url), c.expected) << c.url;
  }
  EXPECT_TRUE(service_.js_api().MatchesURL(GURL("https://app.mail.com/x")));
}

TEST_F(URLSanitizerServiceTest, SanitizeText) {
  Load(FixtureConfig());
  std::string answer;
  // The lambda may write to a local variable through a raw pointer because SanitizeURL runs the
  // callback before it returns.
  service_.SanitizeURL(
      "https://shop.com/?tag=1",
      base::BindOnce([](std::string* out, const std::string& s) { *out = s; },
                     &answer));
  EXPECT_EQ(answer, "https://shop.com/");
  service_.SanitizeURL(
      "plain words",
      base::BindOnce([](std::string* out, const std::string& s) { *out = s; },
                     &answer));
  EXPECT_EQ(answer, "plain words");
}

TEST_F(URLSanitizerServiceTest, PermissionsFileKinds) {
  const std::string matchers = ReadFixture(kMatchersFile);
  // The number is how many patterns are expected. Each text is a JSON object, so js_api is present
  // even where it is empty: a string in place of a list, a pattern without a scheme, or no key at
  // all.
  struct {
    const char* permissions;
    size_t js_api;
  } cases[] = {
      {R"({"js_api": ["https://a.com/*"]})", 1},
      {R"({"js_api": "https://a.com/*"})", 0},
      {R"({"js_api": ["a.com"]})", 0},
      {R"({})", 0},
  };
  for (const auto& c : cases) {
    URLSanitizerConfig config =
        ParseURLSanitizerConfig({matchers, c.permissions});
    ASSERT_TRUE(config.matchers) << c.permissions;
    ASSERT_TRUE(config.js_api) << c.permissions;
    EXPECT_EQ(config.js_api->size(), c.js_api) << c.permissions;
  }
  // An array (or no JSON at all) is unusable: the matchers still load and a
  // fresh service's js_api stays empty.
  for (const char* bad : {"[\"https://a.com/*\"]", "", "{"}) {
    // A new service per text, so that matchers loaded for one text cannot make the check pass for
    // the next.
    URLSanitizerService service;
    service.ApplyConfig(ParseURLSanitizerConfig({matchers, bad}));
    EXPECT_TRUE(service.js_api().is_empty()) << bad;
    EXPECT_EQ(service.SanitizeURL(GURL("https://shop.com/?tag=1")).spec(),
              "https://shop.com/")
        << bad;
  }
}

TEST_F(URLSanitizerServiceTest, DamagedUpdateKeepsConfiguration) {
  Load(FixtureConfig());
  base::test::ScopedLogCapture log;
  // The parse error is written with VLOG(1), so that level has to be on before the bad updates are
  // loaded. It is set back to 0 after the loop.
  logging::SetVlogLevel(1);
  // In turn: no text, a cut-off array, an object where a list is needed, and a string that is not
  // valid UTF-8. If the last were accepted, it would count as an empty matcher list and cleaning
  // would stop.
  for (const char* bad : {"", "[{", "{\"include\": []}", "[\"\xc3\x28\"]"}) {
    // The permissions text is not even parsed here, because unusable matchers end
    // ParseURLSanitizerConfig early.
    Load({bad, "[]"});
    EXPECT_EQ(Sanitize("https://shop.com/?tag=1"), "https://shop.com/") << bad;
    EXPECT_TRUE(service_.js_api().MatchesURL(GURL("https://app.mail.com/")))
        << bad;
  }
  logging::SetVlogLevel(0);
  EXPECT_TRUE(log.Contains("Error parsing feature JSON [matchers]: "));

  // A good update replaces everything.
  Load({R"([{"include": ["*://*/*"], "params": ["q"]}])", "{}"});
  // With the new list just q is removed; tag, which the fixture's rules stripped, now stays.
  EXPECT_EQ(Sanitize("https://shop.com/?tag=1&q=2"), "https://shop.com/?tag=1");
  // "{}" is a valid object without "js_api", so it replaces the earlier patterns with an empty
  // set.
  EXPECT_TRUE(service_.js_api().is_empty());
}

}  // namespace
}  // namespace url_sanitizer
