/*
 * Tests turning a list of pattern strings into a set and matching URLs against it. Each test fills
 * its own set through Populate under a mask of allowed schemes, then checks the matches or the
 * error text. ReadList builds the input from a JSON literal, so a list can also hold an entry that
 * is not a string.
 */
#include "extensions/common/url_pattern_set.h"

#include <gtest/gtest.h>

#include "base/json/json_reader.h"
#include "url/gurl.h"

namespace extensions {
namespace {

constexpr int kWeb = URLPattern::SCHEME_HTTP | URLPattern::SCHEME_HTTPS;

base::Value::List ReadList(std::string_view json) {
  auto list = base::JSONReader::ReadList(json);
  // A bad literal is reported with its text, and the test goes on with an empty list.
  EXPECT_TRUE(list) << json;
  return list ? std::move(*list) : base::Value::List();
}

TEST(URLPatternSetTest, PopulateSortsAndMatches) {
  URLPatternSet set;
  std::string error;
  ASSERT_TRUE(set.Populate(
      ReadList(R"(["https://b.test/*", "*://*.a.test/x", "https://b.test/*"])"),
      kWeb, false, &error))
      << error;
  // Three entries give two patterns, because the repeated one is kept once.
  ASSERT_EQ(set.size(), 2u);
  // The pattern listed second comes out first, so iteration does not follow input order.
  EXPECT_EQ(set.begin()->GetAsString(), "*://*.a.test/x");
  EXPECT_TRUE(set.MatchesURL(GURL("http://www.a.test/x")));
  EXPECT_TRUE(set.MatchesURL(GURL("https://b.test/anything")));
  EXPECT_FALSE(set.MatchesURL(GURL("https://a.test/y")));

  URLPatternSet copy = set.Clone();
  EXPECT_EQ(copy.size(), 2u);
}

TEST(URLPatternSetTest, PopulateErrors) {
  struct {
    const char* json;
    const char* error_part;
  } cases[] = {
      {R"(["https://a.test/*", 5])", "not a string"},
      {R"(["https://a.test/*", "a.test"])", "'a.test'"},
      {R"(["ftp://a.test/*"])", "Invalid scheme."},
      {R"(["file:///*"])", "Invalid scheme."},
  };
  for (const auto& c : cases) {
    URLPatternSet set;
    std::string error;
    EXPECT_FALSE(set.Populate(ReadList(c.json), kWeb, false, &error)) << c.json;
    EXPECT_NE(error.find(c.error_part), std::string::npos)
        << c.json << ": " << error;
  }
}

TEST(URLPatternSetTest, FileAccessOffDropsFileURLs) {
  URLPatternSet set;
  // The mask allows file URLs, but the false argument still keeps <all_urls> from matching them.
  // The error pointer may be null.
  ASSERT_TRUE(set.Populate(std::vector<std::string>{"<all_urls>"},
                           kWeb | URLPattern::SCHEME_FILE, false, nullptr));
  EXPECT_TRUE(set.MatchesURL(GURL("https://a.test/")));
  EXPECT_FALSE(set.MatchesURL(GURL("file:///etc/hosts")));
}

}  // namespace
}  // namespace extensions
