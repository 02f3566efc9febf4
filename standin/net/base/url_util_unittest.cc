/*
 * Exercises the query helpers and the host tests with literal URLs. Edited URLs are compared as
 * whole specs, which also shows that fragments and untouched parameters survive. The iterator test
 * collects the pairs into tuples, so order, raw text and decoded text are checked together.
 */
#include "net/base/url_util.h"

#include <gtest/gtest.h>

namespace net {
namespace {

TEST(UrlUtilTest, AppendQueryParameter) {
  EXPECT_EQ("https://a.com/?q=a+b%26c",
            AppendQueryParameter(GURL("https://a.com/"), "q", "a b&c").spec());
  EXPECT_EQ("https://a.com/p?x=1&q=2",
            AppendQueryParameter(GURL("https://a.com/p?x=1"), "q", "2").spec());
  // An empty existing query adds no separator, and the fragment stays behind the new parameter.
  EXPECT_EQ("https://a.com/?q=#r",
            AppendQueryParameter(GURL("https://a.com/?#r"), "q", "").spec());
  // Names are escaped too: a raw = would end the name early.
  EXPECT_EQ("https://a.com/?a%3Db=%23",
            AppendQueryParameter(GURL("https://a.com/"), "a=b", "#").spec());
}

// In the third case q=0 is replaced in place and q=2 dropped, while the bare y is kept. The qq
// case rules out prefix matching. The last case appends, because a%20b and a+b are different
// escaped spellings.
TEST(UrlUtilTest, AppendOrReplaceQueryParameter) {
  struct {
    const char* url;
    const char* name;
    std::optional<std::string_view> value;
    const char* expected;
  } cases[] = {
      {"https://a.com/", "q", "1", "https://a.com/?q=1"},
      {"https://a.com/?q=0", "q", "1", "https://a.com/?q=1"},
      {"https://a.com/?x=1&q=0&y&q=2", "q", "a b",
       "https://a.com/?x=1&q=a+b&y"},
      {"https://a.com/?x=1&q=0&q=2", "q", std::nullopt, "https://a.com/?x=1"},
      {"https://a.com/?x=1", "q", std::nullopt, "https://a.com/?x=1"},
      {"https://a.com/?qq=1&q", "q", "2", "https://a.com/?qq=1&q=2"},
      {"https://a.com/?x=1&&y=2", "z", "3", "https://a.com/?x=1&y=2&z=3"},
      {"https://a.com/?a%20b=1", "a b", "2", "https://a.com/?a%20b=1&a+b=2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        c.expected,
        AppendOrReplaceQueryParameter(GURL(c.url), c.name, c.value).spec())
        << c.url << " " << c.name;
  }
}

TEST(UrlUtilTest, QueryIterator) {
  // Five pairs come out: the doubled & yields none, c has no = and so an empty value, and =e has
  // an empty key. The fragment's f=g is not part of the query.
  GURL url("https://a.com/?a=1&&b=x%20y+z&c&d=&=e#f=g");
  std::vector<std::tuple<std::string, std::string, std::string>> seen;
  for (QueryIterator it(url); !it.IsAtEnd(); it.Advance()) {
    seen.emplace_back(it.GetKey(), it.GetValue(), it.GetUnescapedValue());
  }
  std::vector<std::tuple<std::string, std::string, std::string>> expected = {
      {"a", "1", "1"}, {"b", "x%20y+z", "x y z"}, {"c", "", ""}, {"d", "", ""},
      {"", "e", "e"},
  };
  EXPECT_EQ(expected, seen);
  EXPECT_TRUE(QueryIterator(GURL("https://a.com/")).IsAtEnd());
  EXPECT_TRUE(QueryIterator(GURL("https://a.com/?")).IsAtEnd());
  EXPECT_TRUE(QueryIterator(GURL()).IsAtEnd());
}

TEST(UrlUtilTest, GetValueForKeyInQuery) {
  // Splitting comes before decoding, so the %26 inside the first url value does not cut it short.
  // The malformed %ZZ and the lone byte %C3, which is not valid UTF-8 by itself, come back still
  // escaped.
  GURL url(
      "https://t.example/r?x=0&url=https%3A%2F%2Fdest.example%2Fp%3Fa%3D1%26b"
      "&url=second&sp=a+b%20c&bad=%ZZ%C3");
  std::string value;
  ASSERT_TRUE(GetValueForKeyInQuery(url, "url", &value));
  EXPECT_EQ("https://dest.example/p?a=1&b", value);
  ASSERT_TRUE(GetValueForKeyInQuery(url, "sp", &value));
  EXPECT_EQ("a b c", value);
  ASSERT_TRUE(GetValueForKeyInQuery(url, "bad", &value));
  EXPECT_EQ("%ZZ%C3", value);
  // Key comparison is case-sensitive.
  EXPECT_FALSE(GetValueForKeyInQuery(url, "URL", &value));
  EXPECT_FALSE(GetValueForKeyInQuery(url, "missing", &value));
  EXPECT_FALSE(GetValueForKeyInQuery(GURL("https://a/#url=1"), "url", &value));
}

TEST(UrlUtilTest, IsLocalhost) {
  for (const char* url :
       {"http://localhost/", "http://LOCALHOST:8080/", "http://localhost./",
        "http://a.localhost/", "http://127.0.0.1/", "http://127.255.1.2/",
        "http://0x7f.1/", "http://[::1]/", "http://[0:0::1]/"}) {
    EXPECT_TRUE(IsLocalhost(GURL(url))) << url;
  }
  for (const char* url :
       {"http://localhost.com/", "http://mylocalhost/", "http://128.0.0.1/",
        "http://[::2]/", "http://0.0.0.0/", "file:///localhost",
        "data:localhost", "bad"}) {
    EXPECT_FALSE(IsLocalhost(GURL(url))) << url;
  }
}

TEST(UrlUtilTest, CanonicalizeHostAndHostOrSpec) {
  url::CanonHostInfo info;
  EXPECT_EQ("example.com", CanonicalizeHost("EXAMPLE.com", &info));
  EXPECT_EQ(url::CanonHostInfo::NEUTRAL, info.family);
  EXPECT_EQ("127.0.0.1", CanonicalizeHost("0x7f.1", &info));
  EXPECT_EQ(url::CanonHostInfo::IPV4, info.family);
  EXPECT_EQ("[::1]", CanonicalizeHost("[0::1]", &info));
  EXPECT_EQ(url::CanonHostInfo::IPV6, info.family);
  EXPECT_EQ("", CanonicalizeHost("a b", &info));
  EXPECT_EQ(url::CanonHostInfo::BROKEN, info.family);

  EXPECT_EQ("a.com", GetHostOrSpecFromURL(GURL("https://a.com/x")));
  EXPECT_EQ("data:,x", GetHostOrSpecFromURL(GURL("data:,x")));
}

}  // namespace
}  // namespace net
