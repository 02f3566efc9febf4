/*
 * Checks which URLs give tuple origins and which give opaque ones, and how both kinds compare,
 * serialise and sort. Most cases go from a URL string through GURL into Origin::Create, then read
 * the result back through the accessors. Opaque origins are told apart by identity, so those tests
 * compare copies with separately created origins. The last test covers SchemeHostPort on its own.
 */
#include "url/origin.h"

#include <gtest/gtest.h>

#include <set>

#include "url/gurl.h"
#include "url/scheme_host_port.h"

namespace url {
namespace {

TEST(OriginTest, TupleOrigins) {
  struct {
    const char* url;
    const char* scheme;
    const char* host;
    uint16_t port;
    const char* serialized;
  } cases[] = {
      {"https://User:Pw@A.com:443/p?q#r", "https", "a.com", 443,
       "https://a.com"},
      {"http://a.com:8080/", "http", "a.com", 8080, "http://a.com:8080"},
      {"http://a.com:0/", "http", "a.com", 0, "http://a.com:0"},
      {"ws://[::1]/", "ws", "[::1]", 80, "ws://[::1]"},
      {"file:///etc/hosts", "file", "", 0, "file://"},
      {"file://server/x", "file", "server", 0, "file://server"},
      {"tessal://settings/palisar", "tessal", "settings", 0,
       "tessal://settings"},
      {"chrome://newtab:99/", "chrome", "newtab", 99, "chrome://newtab:99"},
      {"blob:https://a.com:444/uuid", "https", "a.com", 444,
       "https://a.com:444"},
  };
  for (const auto& c : cases) {
    Origin origin = Origin::Create(GURL(c.url));
    EXPECT_FALSE(origin.opaque()) << c.url;
    EXPECT_EQ(c.scheme, origin.scheme()) << c.url;
    EXPECT_EQ(c.host, origin.host()) << c.url;
    EXPECT_EQ(c.port, origin.port()) << c.url;
    EXPECT_EQ(c.serialized, origin.Serialize()) << c.url;
    // Round trip: GetURL drops the path and any blob wrapper, yet must still lead back to an equal
    // origin.
    EXPECT_EQ(origin, Origin::Create(origin.GetURL())) << c.url;
  }
  EXPECT_EQ(GURL("https://a.com/"),
            Origin::Create(GURL("https://a.com/x")).GetURL());
}

TEST(OriginTest, OpaqueOrigins) {
  // The blob cases fail at different steps: "null/uuid" does not parse as a URL, whereas "data:,x"
  // does but has no valid tuple.
  for (const char* url :
       {"data:text/html,hi", "about:blank", "javascript:alert(1)",
        "blob:null/uuid", "blob:data:,x", "foo://host/", "not a url", ""}) {
    Origin origin = Origin::Create(GURL(url));
    EXPECT_TRUE(origin.opaque()) << url;
    EXPECT_EQ("null", origin.Serialize()) << url;
    EXPECT_FALSE(origin.GetURL().is_valid()) << url;
    EXPECT_EQ("", origin.scheme()) << url;
    EXPECT_FALSE(origin.GetTupleOrPrecursorTupleIfOpaque().IsValid()) << url;
    // Each creation is a new principal; only copies are the same origin.
    Origin copy = origin;
    EXPECT_EQ(origin, copy) << url;
    EXPECT_TRUE(origin.IsSameOriginWith(copy)) << url;
    EXPECT_NE(origin, Origin::Create(GURL(url))) << url;
    // False even for the URL the origin came from, since a URL cannot carry the nonce.
    EXPECT_FALSE(origin.IsSameOriginWith(GURL(url))) << url;
  }
  EXPECT_TRUE(Origin().opaque());
  EXPECT_NE(Origin(), Origin());
}

TEST(OriginTest, DerivedOpaqueOriginKeepsPrecursor) {
  Origin a = Origin::Create(GURL("https://sub.a.com:8443/x"));
  Origin derived = a.DeriveNewOpaqueOrigin();
  EXPECT_TRUE(derived.opaque());
  EXPECT_NE(a, derived);
  // Both share one precursor, so only their nonces keep them apart.
  EXPECT_NE(derived, a.DeriveNewOpaqueOrigin());
  EXPECT_EQ("null", derived.Serialize());
  EXPECT_EQ("", derived.host());
  const SchemeHostPort& precursor = derived.GetTupleOrPrecursorTupleIfOpaque();
  EXPECT_EQ("https", precursor.scheme());
  EXPECT_EQ("sub.a.com", precursor.host());
  EXPECT_EQ(8443, precursor.port());
  // Deriving from an opaque origin keeps the original precursor.
  EXPECT_EQ(precursor,
            derived.DeriveNewOpaqueOrigin().GetTupleOrPrecursorTupleIfOpaque());
  // The debug string shows the precursor, which Serialize hides behind "null".
  EXPECT_NE(std::string::npos,
            derived.GetDebugString().find("https://sub.a.com:8443"));
}

TEST(OriginTest, SameOriginAndOrdering) {
  Origin a = Origin::Create(GURL("https://a.com/x"));
  EXPECT_EQ(a, Origin::Create(GURL("https://a.com:443/y?z")));
  EXPECT_TRUE(a.IsSameOriginWith(GURL("https://A.com/other")));
  EXPECT_FALSE(a.IsSameOriginWith(GURL("http://a.com/")));
  EXPECT_FALSE(a.IsSameOriginWith(GURL("https://a.com:444/")));
  EXPECT_FALSE(a.IsSameOriginWith(GURL("https://b.a.com/")));

  Origin opaque;
  std::set<Origin> set = {a,
                          Origin::Create(GURL("https://a.com/")),
                          Origin::Create(GURL("http://a.com/")),
                          opaque,
                          opaque,
                          Origin()};
  EXPECT_EQ(4u, set.size());
  EXPECT_EQ(1u, set.count(opaque));
}

TEST(OriginTest, CreateFromNormalizedTuple) {
  auto origin = Origin::CreateFromNormalizedTuple("https", "a.com", 443);
  ASSERT_TRUE(origin);
  EXPECT_EQ(Origin::Create(GURL("https://a.com/")), *origin);
  EXPECT_FALSE(Origin::CreateFromNormalizedTuple("HTTPS", "a.com", 443));
  EXPECT_FALSE(Origin::CreateFromNormalizedTuple("https", "A.com", 443));
  EXPECT_FALSE(Origin::CreateFromNormalizedTuple("https", "", 443));
  EXPECT_FALSE(Origin::CreateFromNormalizedTuple("https", "a/b", 443));
  EXPECT_FALSE(Origin::CreateFromNormalizedTuple("data", "a.com", 0));
  // The scheme decides what is valid: file takes an empty host, which https refuses above, but no
  // port other than 0.
  EXPECT_FALSE(Origin::CreateFromNormalizedTuple("file", "", 80));
  EXPECT_TRUE(Origin::CreateFromNormalizedTuple("file", "", 0));
}

TEST(SchemeHostPortTest, InvalidForNonStandardURLs) {
  EXPECT_FALSE(SchemeHostPort(GURL("data:,x")).IsValid());
  EXPECT_FALSE(SchemeHostPort(GURL()).IsValid());
  // An invalid tuple serialises to an empty string, whereas an opaque Origin gives "null".
  EXPECT_EQ("", SchemeHostPort().Serialize());
  EXPECT_FALSE(SchemeHostPort().GetURL().is_valid());
  SchemeHostPort shp(GURL("http://a.com:81/p"));
  EXPECT_EQ("http://a.com:81", shp.Serialize());
  EXPECT_EQ("http://a.com:81/", shp.GetURL().spec());
}

}  // namespace
}  // namespace url
