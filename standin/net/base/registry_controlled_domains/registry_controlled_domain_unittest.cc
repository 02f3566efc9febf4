/*
 * Pins the lookups to literal answers from the real public-suffix list, so the expectations hold
 * only while that list keeps its rules for suffixes such as co.uk, blogspot.com and ck. A
 * parameterised suite sends each URL through the URL and origin overloads, and standard ones
 * through the host overload too. Plain tests then cover canonicalisation, opaque origins, registry
 * lengths and the comparison of two hosts. The last test queries from four threads at once. The
 * answer cache lives as long as the process, so a test may meet entries left by an earlier one.
 */
#include "net/base/registry_controlled_domains/registry_controlled_domain.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "url/gurl.h"
#include "url/origin.h"

namespace net::registry_controlled_domains {
namespace {

// One URL with its registrable domain when private registries count and when they do not; an empty
// string means that it has none.
struct DomainCase {
  const char* url;
  const char* with_private;
  const char* without_private;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of DomainCase.
// Without it a failing case would be printed as the raw bytes of three pointers.
void PrintTo(const DomainCase& c, std::ostream* os) {
  *os << c.url;
}

class RegistrableDomainTest : public testing::TestWithParam<DomainCase> {};

TEST_P(RegistrableDomainTest, GetDomainAndRegistry) {
  const DomainCase& c = GetParam();
  GURL url(c.url);
  EXPECT_EQ(c.with_private,
            GetDomainAndRegistry(url, INCLUDE_PRIVATE_REGISTRIES));
  EXPECT_EQ(c.without_private,
            GetDomainAndRegistry(url, EXCLUDE_PRIVATE_REGISTRIES));
  // The origin and the bare host give the same answer as the URL.
  EXPECT_EQ(c.with_private, GetDomainAndRegistry(url::Origin::Create(url),
                                                 INCLUDE_PRIVATE_REGISTRIES));
  // host_piece() is already canonical, so this also checks that canonicalising a second time
  // changes nothing, which matters for the "xn--" hosts.
  if (url.IsStandard()) {
    EXPECT_EQ(c.with_private, GetDomainAndRegistry(url.host_piece(),
                                                   INCLUDE_PRIVATE_REGISTRIES));
  }
}

INSTANTIATE_TEST_SUITE_P(
    All,
    RegistrableDomainTest,
    testing::ValuesIn(std::vector<DomainCase>{
        {"https://example.com/", "example.com", "example.com"},
        {"https://a.b.example.com/", "example.com", "example.com"},
        {"https://WWW.Example.COM/", "example.com", "example.com"},
        {"https://www.example.co.uk/", "example.co.uk", "example.co.uk"},
        {"https://example.com./", "example.com.", "example.com."},
        // Private registries: a hosting provider's customers are separate
        // sites only when private registries count.
        {"https://foo.blogspot.com/", "foo.blogspot.com", "blogspot.com"},
        {"https://a.foo.blogspot.com/", "foo.blogspot.com", "blogspot.com"},
        {"https://me.github.io/x", "me.github.io", "github.io"},
        {"https://blogspot.com/", "", "blogspot.com"},
        // Wildcard and exception rules ("*.ck", "!www.ck").
        {"https://a.b.ck/", "a.b.ck", "a.b.ck"},
        {"https://www.ck/", "www.ck", "www.ck"},
        {"https://b.ck/", "", ""},
        // Hosts that are registries, unknown registries, IP addresses.
        {"https://com/", "", ""},
        {"https://co.uk/", "", ""},
        {"https://localhost/", "", ""},
        {"https://foo.localhost/", "", ""},
        {"https://intranet/", "", ""},
        {"https://a.unknowntld/", "", ""},
        {"https://192.168.0.1/", "", ""},
        {"https://0x7f.1/", "", ""},
        {"https://[::1]/", "", ""},
        // IDNA hosts are looked up in their ASCII form.
        {"https://\xD0\xBF\xD1\x80\xD0\xB8\xD0\xBC\xD0\xB5\xD1\x80.\xD1\x80\xD1"
         "\x84/",
         "xn--e1afmkfd.xn--p1ai", "xn--e1afmkfd.xn--p1ai"},
        {"https://a.b.\xC3\xA9xample.com/", "xn--xample-9ua.com",
         "xn--xample-9ua.com"},
        // No standard host at all.
        {"file:///etc/hosts", "", ""},
        {"data:text/plain,example.com", "", ""},
        {"about:blank", "", ""},
        {"not a url", "", ""},
    }));

TEST(RegistryControlledDomainTest, HostStringsAreCanonicalizedFirst) {
  EXPECT_EQ("example.com", GetDomainAndRegistry("WWW.EXAMPLE.COM",
                                                INCLUDE_PRIVATE_REGISTRIES));
  EXPECT_EQ("", GetDomainAndRegistry("a b.com", INCLUDE_PRIVATE_REGISTRIES));
  EXPECT_EQ("", GetDomainAndRegistry("", INCLUDE_PRIVATE_REGISTRIES));
  EXPECT_EQ("", GetDomainAndRegistry("127.1", INCLUDE_PRIVATE_REGISTRIES));
  // The registry "com" starts at 3 and the label before it starts at 2, where its own closing dot
  // stands, so the label is empty and there is no domain.
  EXPECT_EQ("", GetDomainAndRegistry("a..com", INCLUDE_PRIVATE_REGISTRIES));
  // Here the empty label is not next to the registry: "example" lies between, so the answer starts
  // after the leading dot.
  EXPECT_EQ("example.com",
            GetDomainAndRegistry(".example.com", INCLUDE_PRIVATE_REGISTRIES));
}

TEST(RegistryControlledDomainTest, OpaqueOriginHasNoDomain) {
  // The origin it is derived from does have a domain, example.com, so an empty answer shows that
  // the precursor is not consulted.
  url::Origin derived = url::Origin::Create(GURL("https://a.example.com/"))
                            .DeriveNewOpaqueOrigin();
  EXPECT_EQ("", GetDomainAndRegistry(derived, INCLUDE_PRIVATE_REGISTRIES));
}

TEST(RegistryControlledDomainTest, GetRegistryLength) {
  struct {
    const char* url;
    UnknownRegistryFilter unknown;
    PrivateRegistryFilter priv;
    size_t expected;
  } cases[] = {
      {"http://www.example.co.uk/", EXCLUDE_UNKNOWN_REGISTRIES,
       EXCLUDE_PRIVATE_REGISTRIES, 5},
      {"http://example.com./", EXCLUDE_UNKNOWN_REGISTRIES,
       EXCLUDE_PRIVATE_REGISTRIES, 4},
      {"http://foo.blogspot.com/", EXCLUDE_UNKNOWN_REGISTRIES,
       INCLUDE_PRIVATE_REGISTRIES, 12},
      {"http://foo.blogspot.com/", EXCLUDE_UNKNOWN_REGISTRIES,
       EXCLUDE_PRIVATE_REGISTRIES, 3},
      {"http://co.uk/", EXCLUDE_UNKNOWN_REGISTRIES, EXCLUDE_PRIVATE_REGISTRIES,
       0},
      {"http://a.b.unknowntld/", EXCLUDE_UNKNOWN_REGISTRIES,
       EXCLUDE_PRIVATE_REGISTRIES, 0},
      {"http://a.b.unknowntld/", INCLUDE_UNKNOWN_REGISTRIES,
       EXCLUDE_PRIVATE_REGISTRIES, 10},
      {"http://a.b.unknowntld./", INCLUDE_UNKNOWN_REGISTRIES,
       EXCLUDE_PRIVATE_REGISTRIES, 11},
      {"http://intranet/", INCLUDE_UNKNOWN_REGISTRIES,
       EXCLUDE_PRIVATE_REGISTRIES, 0},
      {"http://1.2.3.4/", INCLUDE_UNKNOWN_REGISTRIES,
       INCLUDE_PRIVATE_REGISTRIES, 0},
      {"http://[::1]/", INCLUDE_UNKNOWN_REGISTRIES, INCLUDE_PRIVATE_REGISTRIES,
       0},
      {"file:///a", INCLUDE_UNKNOWN_REGISTRIES, INCLUDE_PRIVATE_REGISTRIES,
       std::string::npos},
      {"bad", INCLUDE_UNKNOWN_REGISTRIES, INCLUDE_PRIVATE_REGISTRIES,
       std::string::npos},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, GetRegistryLength(GURL(c.url), c.unknown, c.priv))
        << c.url << " unknown=" << c.unknown << " private=" << c.priv;
  }
  EXPECT_EQ(std::string::npos,
            GetHostRegistryLength("a b", EXCLUDE_UNKNOWN_REGISTRIES,
                                  EXCLUDE_PRIVATE_REGISTRIES));
  // Lowercased to "a.co.uk" first; the registry "co.uk" is 5 bytes long.
  EXPECT_EQ(5u, GetHostRegistryLength("A.CO.UK", EXCLUDE_UNKNOWN_REGISTRIES,
                                      EXCLUDE_PRIVATE_REGISTRIES));
}

// Both "no" results of the length lookup must turn into false: 0 for "com" and npos for the empty
// host.
TEST(RegistryControlledDomainTest, HostHasRegistryControlledDomain) {
  struct {
    const char* host;
    UnknownRegistryFilter unknown;
    bool expected;
  } cases[] = {
      {"example.com", EXCLUDE_UNKNOWN_REGISTRIES, true},
      {"com", EXCLUDE_UNKNOWN_REGISTRIES, false},
      {"a.unknowntld", EXCLUDE_UNKNOWN_REGISTRIES, false},
      {"a.unknowntld", INCLUDE_UNKNOWN_REGISTRIES, true},
      {"localhost", INCLUDE_UNKNOWN_REGISTRIES, false},
      {"10.0.0.1", INCLUDE_UNKNOWN_REGISTRIES, false},
      {"", INCLUDE_UNKNOWN_REGISTRIES, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, HostHasRegistryControlledDomain(
                              c.host, c.unknown, INCLUDE_PRIVATE_REGISTRIES))
        << c.host;
  }
}

// Equal hosts match before any domain is computed, which is why co.uk, localhost and an IP address
// match themselves although they have no registrable domain. Scheme and port play no part.
TEST(RegistryControlledDomainTest, SameDomainOrHost) {
  struct {
    const char* a;
    const char* b;
    bool with_private;
    bool without_private;
  } cases[] = {
      {"https://a.example.com/", "http://b.example.com:81/", true, true},
      {"https://example.com/", "https://example.org/", false, false},
      {"https://a.blogspot.com/", "https://b.blogspot.com/", false, true},
      {"https://192.168.0.1/", "https://192.168.0.1:81/", true, true},
      {"https://192.168.0.1/", "https://192.168.0.2/", false, false},
      {"https://localhost/", "https://localhost/", true, true},
      {"https://a.localhost/", "https://b.localhost/", false, false},
      {"https://co.uk/", "https://co.uk/", true, true},
      {"https://a.co.uk/", "https://b.co.uk/", false, false},
      {"file:///a", "file:///b", false, false},
      {"data:,a", "data:,a", false, false},
  };
  for (const auto& c : cases) {
    GURL a(c.a), b(c.b);
    EXPECT_EQ(c.with_private,
              SameDomainOrHost(a, b, INCLUDE_PRIVATE_REGISTRIES))
        << c.a << " " << c.b;
    EXPECT_EQ(c.without_private,
              SameDomainOrHost(a, b, EXCLUDE_PRIVATE_REGISTRIES))
        << c.a << " " << c.b;
    EXPECT_EQ(c.with_private,
              SameDomainOrHost(url::Origin::Create(a), url::Origin::Create(b),
                               INCLUDE_PRIVATE_REGISTRIES))
        << c.a << " " << c.b;
  }
  url::Origin origin = url::Origin::Create(GURL("https://a.example.com/"));
  EXPECT_FALSE(
      SameDomainOrHost(origin, std::nullopt, INCLUDE_PRIVATE_REGISTRIES));
  // The explicit optional selects the overload that takes one; a plain Origin would go to the
  // two-origin overload.
  EXPECT_TRUE(SameDomainOrHost(origin,
                               std::optional<url::Origin>(url::Origin::Create(
                                   GURL("https://b.example.com/"))),
                               INCLUDE_PRIVATE_REGISTRIES));
  // Both hosts are empty, and the check for that comes before the equality test, so two empty
  // strings do not count as the same host.
  EXPECT_FALSE(SameDomainOrHost(origin.DeriveNewOpaqueOrigin(),
                                origin.DeriveNewOpaqueOrigin(),
                                INCLUDE_PRIVATE_REGISTRIES));
}

// Answers are cached per host; many threads and more hosts than the cache
// holds must still get the list's answer every time.
TEST(RegistryControlledDomainTest, ConcurrentAndManyHosts) {
  std::vector<std::thread> threads;
  // One counter per thread, sized before any thread starts, so the threads write to separate
  // elements and need no lock.
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t) {
    // t is captured by value because the loop goes on changing it while the thread runs.
    threads.emplace_back([t, &wrong] {
      for (int i = 0; i < 20000; ++i) {
        // 7 and 5000 share no factor, so 5000 steps in a row reach every label once and 20000
        // steps make four rounds. Threads 0 and 2 ask for the same hosts, as do 1 and 3.
        std::string label = "h" + std::to_string((i * 7 + t) % 5000);
        std::string expected =
            i % 2 ? label + ".blogspot.com" : label + ".co.uk";
        GURL url("https://www." + expected + "/");
        // Mismatches are counted here and checked once after the join, so a failure shows up as a
        // number per thread.
        if (GetDomainAndRegistry(url, INCLUDE_PRIVATE_REGISTRIES) != expected) {
          ++wrong[t];
        }
      }
    });
  }
  // Joining makes the counters readable without a race, and destroying a thread that is still
  // joinable would end the process.
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(std::vector<int>(4, 0), wrong);
}

}  // namespace
}  // namespace net::registry_controlled_domains
