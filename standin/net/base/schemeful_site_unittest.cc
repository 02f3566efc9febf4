/*
 * Checks site equality through a table of URL pairs, then the serialised forms and the identity of
 * opaque sites. The opaque part starts from an origin instead of a URL, so that one opaque origin
 * can be used twice.
 */
#include "net/base/schemeful_site.h"

#include <gtest/gtest.h>

#include "url/gurl.h"
#include "url/origin.h"

namespace net {
namespace {

// The blogspot.com hosts differ because private registries count as suffixes, making each host its
// own registrable domain. The data: URLs are equal, yet each conversion to an origin yields a
// fresh opaque one.
TEST(SchemefulSiteTest, SameSite) {
  struct {
    const char* a;
    const char* b;
    bool same_site;
  } cases[] = {
      {"https://a.example.com:8443/x", "https://b.example.com/y", true},
      {"https://example.com/", "http://example.com/", false},
      {"wss://a.example.com/", "https://example.com/", true},
      {"ws://example.com/", "http://example.com:81/", true},
      {"https://a.blogspot.com/", "https://b.blogspot.com/", false},
      {"https://1.2.3.4/", "https://1.2.3.4:99/", true},
      {"https://1.2.3.4/", "https://1.2.3.5/", false},
      {"https://localhost/", "https://localhost:8080/", true},
      {"file:///a", "file:///b", true},
      {"data:,a", "data:,a", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.same_site, SchemefulSite(GURL(c.a)) == SchemefulSite(GURL(c.b)))
        << c.a << " " << c.b;
  }
}

TEST(SchemefulSiteTest, SerializeAndOpaque) {
  SchemefulSite site(GURL("wss://a.b.example.co.uk:444/p"));
  EXPECT_EQ("https://example.co.uk", site.Serialize());
  EXPECT_EQ(GURL("https://example.co.uk/"), site.GetURL());
  EXPECT_TRUE(site.has_registrable_domain_or_host());
  EXPECT_EQ("http://[::1]",
            SchemefulSite(GURL("http://[::1]:81/")).Serialize());
  EXPECT_EQ("file://", SchemefulSite(GURL("file:///x")).Serialize());
  EXPECT_FALSE(
      SchemefulSite(GURL("file:///x")).has_registrable_domain_or_host());

  url::Origin opaque =
      url::Origin::Create(GURL("https://a.com/")).DeriveNewOpaqueOrigin();
  SchemefulSite opaque_site(opaque);
  EXPECT_TRUE(opaque_site.opaque());
  EXPECT_EQ("null", opaque_site.Serialize());
  // A second site from the same opaque origin is equal; a newly derived origin has a new identity.
  EXPECT_EQ(opaque_site, SchemefulSite(opaque));
  EXPECT_NE(opaque_site, SchemefulSite(opaque.DeriveNewOpaqueOrigin()));
  EXPECT_TRUE(SchemefulSite().opaque());
}

}  // namespace
}  // namespace net
