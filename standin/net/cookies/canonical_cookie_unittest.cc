#include "net/cookies/canonical_cookie.h"

#include <string>

#include <gtest/gtest.h>

#include "url/gurl.h"

namespace net {
namespace {

TEST(CanonicalCookieTest, CreateReadsTheLineAsServersSendIt) {
  struct Case {
    const char* url;
    const char* line;
    const char* name;
    const char* value;
    const char* domain;
    const char* path;
    bool http_only;
  };
  const Case cases[] = {
      {"https://a.com/x/y", "id=1", "id", "1", "a.com", "/x", false},
      {"https://a.com/", " id = 1 ; HttpOnly", "id", "1", "a.com", "/", true},
      {"https://www.a.com/", "id=1; Domain=.A.com; Path=/p", "id", "1",
       ".a.com", "/p", false},
      {"https://a.com/", "lone", "", "lone", "a.com", "/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.url) + " " + c.line);
    std::unique_ptr<CanonicalCookie> cookie =
        CanonicalCookie::Create(GURL(c.url), c.line);
    ASSERT_TRUE(cookie);
    EXPECT_EQ(c.name, cookie->Name());
    EXPECT_EQ(c.value, cookie->Value());
    EXPECT_EQ(c.domain, cookie->Domain());
    EXPECT_EQ(c.path, cookie->Path());
    EXPECT_EQ(c.http_only, cookie->IsHttpOnly());
  }
}

TEST(CanonicalCookieTest, CreateRefusesBadLines) {
  const std::string too_long = "id=" + std::string(4095, 'v');
  const struct {
    const char* url;
    std::string line;
  } cases[] = {
      {"https://a.com/", "id=1\n"},
      {"https://a.com/", std::string("id=\0x", 5)},
      {"https://a.com/", "id=1\x7f"},
      {"https://a.com/", "="},
      {"https://a.com/", too_long},
      {"https://a.com/", "id=1; Domain=b.com"},
      {"https://a.com/", "id=1; Domain=com"},
      {"http://a.com/", "id=1; Secure"},
      {"not a url", "id=1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_FALSE(CanonicalCookie::Create(GURL(c.url), c.line));
  }
}

TEST(CanonicalCookieTest, IncludeForURLMatchesDomainAndPath) {
  const CanonicalCookie host_cookie("a", "1", "a.com", "/p", false, false);
  const CanonicalCookie domain_cookie("a", "1", ".a.com", "/", true, false);
  const struct {
    const CanonicalCookie* cookie;
    const char* url;
    bool included;
  } cases[] = {
      {&host_cookie, "https://a.com/p", true},
      {&host_cookie, "https://a.com/p/q", true},
      {&host_cookie, "https://a.com/pq", false},
      {&host_cookie, "https://www.a.com/p", false},
      {&domain_cookie, "https://www.a.com/", true},
      {&domain_cookie, "https://xa.com/", false},
      {&domain_cookie, "http://a.com/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cookie->Domain()) + " " + c.url);
    EXPECT_EQ(c.included, c.cookie->IncludeForURL(GURL(c.url)));
  }
}

}  // namespace
}  // namespace net
