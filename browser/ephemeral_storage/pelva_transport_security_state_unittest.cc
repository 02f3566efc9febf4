/*
 * Tests an HSTS store that keeps a separate set of entries for each top-level site. Entries go in
 * with an IsolationInfo, or by host alone, and are read back with a NetworkAnonymizationKey built
 * from a top-level URL, so a test can write under one site and ask under another. The fixture
 * supplies one store and a mock clock; tests that vary the feature or need independent rows build
 * a store of their own.
 */
#include "components/ephemeral_storage/network/pelva_transport_security_state.h"

#include <string>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "base/test/task_environment.h"
#include "components/pelva_palisar/core/common/features.h"
#include "net/base/isolation_info.h"
#include "net/base/network_anonymization_key.h"
#include "net/base/schemeful_site.h"
#include "net/cookies/site_for_cookies.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace net {
namespace {

constexpr char kHost[] = "x.example";
constexpr char kHeader[] = "max-age=600";

url::Origin O(const std::string& url) {
  return url::Origin::Create(GURL(url));
}
NetworkAnonymizationKey KeyOf(const std::string& top) {
  return NetworkAnonymizationKey::CreateSameSite(SchemefulSite(GURL(top)));
}
// A subframe request under `top`, first-party to it unless `cross_site`.
IsolationInfo FrameUnder(const std::string& top, bool cross_site) {
  return IsolationInfo::Create(
      IsolationInfo::RequestType::kSubFrame, O(top), O("https://x.example/"),
      cross_site ? SiteForCookies() : SiteForCookies::FromOrigin(O(top)));
}

class PelvaTransportSecurityStateTest : public testing::Test {
 public:
  // Mock time lets the expiry test pass ten minutes without waiting. It is declared before state_
  // so that the clock is in place when the store is built.
  base::test::TaskEnvironment task_environment_{
      base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  PelvaTransportSecurityState state_;
};

TEST_F(PelvaTransportSecurityStateTest, HeaderUnderOneSiteStaysThere) {
  ASSERT_TRUE(state_.AddHSTSHeader(FrameUnder("https://a.com/", false), kHost,
                                   kHeader));
  EXPECT_TRUE(state_.ShouldUpgradeToSSL(KeyOf("https://www.a.com/"), kHost));
  EXPECT_TRUE(state_.ShouldSSLErrorsBeFatal(KeyOf("https://a.com/"), kHost));
  EXPECT_FALSE(state_.ShouldUpgradeToSSL(KeyOf("https://b.com/"), kHost));
  EXPECT_FALSE(state_.ShouldSSLErrorsBeFatal(KeyOf("https://b.com/"), kHost));
  // An empty key names no top-level site and must not fall through to some other partition's
  // entry.
  EXPECT_FALSE(state_.ShouldUpgradeToSSL(NetworkAnonymizationKey(), kHost));
  // The entry expires.
  task_environment_.FastForwardBy(base::Seconds(601));
  EXPECT_FALSE(state_.ShouldUpgradeToSSL(KeyOf("https://a.com/"), kHost));
}

TEST_F(PelvaTransportSecurityStateTest, AddByHostUsesTheHostsOwnSite) {
  // No top-level site is passed here, so the entry is filed under the host's own site, x.example.
  // The final argument includes subdomains, which is why sub.x.example is upgraded below.
  state_.AddHSTS(kHost, base::Time::Now() + base::Hours(1), true);
  TransportSecurityState::STSState sts;
  // This lookup takes no key either and reads that same own-site partition.
  ASSERT_TRUE(state_.GetDynamicSTSState(kHost, &sts));
  EXPECT_EQ(kHost, sts.domain);
  EXPECT_TRUE(
      state_.ShouldUpgradeToSSL(KeyOf("https://x.example/"), "sub.x.example"));
  EXPECT_FALSE(state_.ShouldUpgradeToSSL(KeyOf("https://a.com/"), kHost));
}

TEST_F(PelvaTransportSecurityStateTest, DeletingAHostClearsEveryPartition) {
  ASSERT_TRUE(state_.AddHSTSHeader(FrameUnder("https://a.com/", false), kHost,
                                   kHeader));
  ASSERT_TRUE(state_.AddHSTSHeader(FrameUnder("https://b.com/", false), kHost,
                                   kHeader));
  // Adds a third partition, the host's own, beside a.com and b.com. One delete has to clear all
  // three.
  state_.AddHSTS(kHost, base::Time::Now() + base::Hours(1), false);
  EXPECT_TRUE(state_.DeleteDynamicDataForHost(kHost));
  EXPECT_FALSE(state_.ShouldUpgradeToSSL(KeyOf("https://a.com/"), kHost));
  EXPECT_FALSE(state_.ShouldUpgradeToSSL(KeyOf("https://b.com/"), kHost));
  TransportSecurityState::STSState sts;
  EXPECT_FALSE(state_.GetDynamicSTSState(kHost, &sts));
  // Nothing is left to remove, so the second delete reports false.
  EXPECT_FALSE(state_.DeleteDynamicDataForHost(kHost));
}

TEST_F(PelvaTransportSecurityStateTest, ThirdPartyHeaderDependsOnTheTopScheme) {
  struct Case {
    const char* top;
    bool stored;
  };
  // With a cross-site frame, the header is refused under an https page and stored under an http
  // one.
  const Case kCases[] = {{"https://a.com/", false}, {"http://a.com/", true}};
  for (const Case& c : kCases) {
    // A new store for each row, so an entry from one row can't answer for the next.
    PelvaTransportSecurityState state;
    EXPECT_EQ(c.stored,
              state.AddHSTSHeader(FrameUnder(c.top, true), kHost, kHeader))
        << c.top;
    EXPECT_EQ(c.stored, state.ShouldUpgradeToSSL(KeyOf(c.top), kHost)) << c.top;
  }
}

TEST_F(PelvaTransportSecurityStateTest, BadHeadersAreIgnored) {
  // In order: no directive, a max-age that is not a number, a repeated directive, a missing
  // max-age, and a trailing newline.
  for (const char* header : {"", "max-age=abc", "max-age=1; max-age=2",
                             "includeSubDomains", "max-age=5\n"}) {
    EXPECT_FALSE(state_.AddHSTSHeader(FrameUnder("https://a.com/", false),
                                      kHost, header))
        << header;
  }
  // The header is valid here; it is refused because the host is an IP address, which HSTS does not
  // cover.
  EXPECT_FALSE(state_.AddHSTSHeader(FrameUnder("https://a.com/", false),
                                    "127.0.0.1", kHeader));
}

TEST_F(PelvaTransportSecurityStateTest, FeatureOffKeepsOneUnpartitionedState) {
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kPelvaPartitionHSTS);
  // The fixture's state_ was built before the feature was switched off, so this test makes its own
  // afterwards.
  PelvaTransportSecurityState state;
  // A cross-site frame under an https page, the combination refused while partitioning is on. Here
  // it is stored, and b.com sees it too.
  ASSERT_TRUE(
      state.AddHSTSHeader(FrameUnder("https://a.com/", true), kHost, kHeader));
  EXPECT_TRUE(state.ShouldUpgradeToSSL(KeyOf("https://b.com/"), kHost));
  EXPECT_TRUE(state.DeleteDynamicDataForHost(kHost));
  EXPECT_FALSE(state.ShouldUpgradeToSSL(KeyOf("https://a.com/"), kHost));
}

}  // namespace
}  // namespace net
