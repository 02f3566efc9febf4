/*
 * Checks how a cookie is built from a server's line and when it would go to a URL. Three tests
 * feed lines to Create and compare the parsed parts, the refusals and the expiry; the last
 * constructs cookies directly and asks IncludeForURL. The tests loop over tables, and a scoped
 * trace names the row that failed.
 */
#include "net/cookies/canonical_cookie.h"

#include <string>

#include <gtest/gtest.h>

#include "base/time/time.h"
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
  // Without a Path attribute the path is the URL's up to its last slash, so /x/y gives /x. A
  // Domain attribute is lower-cased and gives a leading dot. A line without an equals sign is all
  // value, with an empty name.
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
    // Stops the test on null, because the checks below dereference the cookie.
    ASSERT_TRUE(cookie);
    EXPECT_EQ(c.name, cookie->Name());
    EXPECT_EQ(c.value, cookie->Value());
    EXPECT_EQ(c.domain, cookie->Domain());
    EXPECT_EQ(c.path, cookie->Path());
    EXPECT_EQ(c.http_only, cookie->IsHttpOnly());
  }
}

TEST(CanonicalCookieTest, CreateRefusesBadLines) {
  // The name's 2 characters and the value's 4095 make 4097, one over kMaxCookieNamePlusValueSize.
  const std::string too_long = "id=" + std::string(4095, 'v');
  const struct {
    const char* url;
    // A std::string, so that the case with an embedded NUL keeps all 5 characters instead of
    // ending at the NUL.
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

TEST(CanonicalCookieTest, CreateReadsTheExpiry) {
  base::Time creation;
  ASSERT_TRUE(
      base::Time::FromUTCString("Tue, 10 May 2022 00:00:00 GMT", &creation));
  base::Time in_2023;
  ASSERT_TRUE(
      base::Time::FromUTCString("Wed, 01 Feb 2023 00:00:00 GMT", &in_2023));
  // The 2023 date lies 267 days after creation, within the 400, and is kept; Max-Age=999999999 is
  // over 11,000 days and is cut to this.
  const base::Time latest = creation + CanonicalCookie::kMaxExpiryAge;
  // A Max-Age of zero or less expects Time::Min(), which is not null, so the cookie counts as
  // persistent although it has expired.
  const struct {
    const char* line;
    base::Time expiry;  // Null for a session cookie.
  } cases[] = {
      {"id=1", base::Time()},
      {"id=1; Max-Age=60", creation + base::Seconds(60)},
      {"id=1; Max-Age=0", base::Time::Min()},
      {"id=1; Max-Age=-5", base::Time::Min()},
      {"id=1; Max-Age=999999999", latest},
      {"id=1; Max-Age=soon", base::Time()},
      {"id=1; Expires=Wed, 01 Feb 2023 00:00:00 GMT", in_2023},
      {"id=1; Expires=Fri, 01 Jan 2100 00:00:00 GMT", latest},
      {"id=1; Expires=tomorrow", base::Time()},
      // Max-Age wins, in either order.
      {"id=1; Expires=Wed, 01 Feb 2023 00:00:00 GMT; Max-Age=60",
       creation + base::Seconds(60)},
      {"id=1; Max-Age=60; Expires=Wed, 01 Feb 2023 00:00:00 GMT",
       creation + base::Seconds(60)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::unique_ptr<CanonicalCookie> cookie =
        CanonicalCookie::Create(GURL("https://a.com/"), c.line, creation);
    ASSERT_TRUE(cookie);
    EXPECT_EQ(creation, cookie->CreationDate());
    EXPECT_EQ(c.expiry, cookie->ExpiryDate());
    EXPECT_EQ(!c.expiry.is_null(), cookie->IsPersistent());
  }
}

TEST(CanonicalCookieTest, IncludeForURLMatchesDomainAndPath) {
  const CanonicalCookie host_cookie("a", "1", "a.com", "/p", false, false);
  const CanonicalCookie domain_cookie("a", "1", ".a.com", "/", true, false);
  // A bare prefix or suffix is not enough: /pq starts with /p but has no slash after it, and
  // xa.com ends in a.com but has no dot before it.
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
