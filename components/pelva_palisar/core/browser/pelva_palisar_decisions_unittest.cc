/*
 * Checks the decisions against a real settings map, which the fixture creates with default rules.
 * The fixture tests change rules or features and ask again, so steps within a test build on each
 * other and their order matters. The referrer and origin tests need no profile and run without the
 * fixture.
 */
#include "components/pelva_palisar/core/browser/pelva_palisar_decisions.h"

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "components/https_upgrade_exceptions/browser/https_upgrade_exceptions_service.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_test_util.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_utils.h"
#include "components/pelva_palisar/core/common/features.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using https_upgrade_exceptions::HttpsUpgradeExceptionsService;

class PalisarDecisionsTest : public testing::Test {
 protected:
  // A one-line list makes the service ready and exempts a single host, so exempt_ and other_
  // differ only in being listed.
  PalisarDecisionsTest() { exceptions_.OnDATFileDataReady("exempt.test\n"); }
  HostContentSettingsMap* map() { return settings_.map(); }

  // Declared first, so its task environment, when it makes one, exists before the service is
  // built.
  TestContentSettings settings_;
  HttpsUpgradeExceptionsService exceptions_;
  const GURL exempt_{"http://exempt.test/"};
  const GURL other_{"http://other.test/"};
};

TEST_F(PalisarDecisionsTest, HttpsUpgradeByMode) {
  // Standard (the default): exceptions stay on HTTP.
  EXPECT_FALSE(ShouldUpgradeToHttps(map(), exempt_, &exceptions_));
  // The unset default acts as ASK here: the listed host stays, the other is upgraded.
  EXPECT_TRUE(ShouldUpgradeToHttps(map(), other_, &exceptions_));
  EXPECT_FALSE(ShouldForceHttps(map(), other_));
  EXPECT_FALSE(ShouldUpgradeToHttps(map(), other_, nullptr));
  EXPECT_FALSE(
      ShouldUpgradeToHttps(map(), GURL("ftp://other.test/"), &exceptions_));

  // Strict: everything, and no fallback.
  SetHttpsUpgradeControlType(map(), ControlType::BLOCK, GURL());
  // BLOCK on the empty URL writes the wildcard rule, and this mode does not ask the exceptions
  // service, so the listed host is upgraded too.
  EXPECT_TRUE(ShouldUpgradeToHttps(map(), exempt_, &exceptions_));
  EXPECT_TRUE(ShouldUpgradeToHttps(map(), other_, &exceptions_));
  EXPECT_TRUE(ShouldForceHttps(map(), other_));

  // Disabled.
  SetHttpsUpgradeControlType(map(), ControlType::ALLOW, other_);
  // The ALLOW rule for this host is narrower than the wildcard BLOCK still in place, so it wins.
  EXPECT_FALSE(ShouldUpgradeToHttps(map(), other_, &exceptions_));
  EXPECT_FALSE(ShouldForceHttps(map(), other_));
}

TEST_F(PalisarDecisionsTest, StandardModeWaitsForTheExceptionsList) {
  HttpsUpgradeExceptionsService not_loaded;
  // This service was never given a list, so the ASK path yields false even for a host that is not
  // exempt.
  EXPECT_FALSE(ShouldUpgradeToHttps(map(), other_, &not_loaded));
  SetHttpsUpgradeControlType(map(), ControlType::BLOCK, other_);
  EXPECT_TRUE(ShouldUpgradeToHttps(map(), other_, &not_loaded));
}

TEST_F(PalisarDecisionsTest, HttpsUpgradeNeedsItsFeature) {
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(net::features::kPelvaHttpsByDefault);
  SetHttpsUpgradeControlType(map(), ControlType::BLOCK, GURL());
  // The feature is checked before the mode, so even BLOCK does not upgrade.
  EXPECT_FALSE(ShouldUpgradeToHttps(map(), other_, &exceptions_));
}

TEST_F(PalisarDecisionsTest, PalisarDownDecidesNothing) {
  SetHttpsUpgradeControlType(map(), ControlType::BLOCK, GURL());
  SetCosmeticFilteringControlType(map(), ControlType::BLOCK, GURL());
  // The strictest modes are set for all sites first, so that only this one host rule can explain
  // the results below.
  SetPelvaPalisarEnabled(map(), false, other_);
  EXPECT_FALSE(ShouldUpgradeToHttps(map(), other_, &exceptions_));
  EXPECT_FALSE(ShouldForceHttps(map(), other_));
  EXPECT_EQ(DomainBlockingType::kNone, GetDomainBlockingType(map(), other_));
  content::Referrer out;
  // This would be a cross-origin referrer to cap; Palisar being down is what stops it.
  EXPECT_FALSE(ReferrerCapForRequest(false,
                                     GetPelvaPalisarEnabled(map(), other_),
                                     GURL("https://a.test/p?q"), other_, &out));
}

TEST_F(PalisarDecisionsTest, DomainBlocking) {
  const GURL url("https://ads.test/");
  // No rule is set yet: the default cosmetic mode reads as BLOCK_THIRD_PARTY.
  EXPECT_EQ(DomainBlockingType::k1PES, GetDomainBlockingType(map(), url));
  SetCosmeticFilteringControlType(map(), ControlType::BLOCK, url);
  EXPECT_EQ(DomainBlockingType::kAggressive, GetDomainBlockingType(map(), url));
  // The cosmetic BLOCK rule is still stored; allowed ads outrank it.
  SetAdControlType(map(), ControlType::ALLOW, url);
  EXPECT_EQ(DomainBlockingType::kNone, GetDomainBlockingType(map(), url));

  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kPelvaDomainBlock1PES);
  // A fresh host, since ads.test now carries rules of its own.
  EXPECT_EQ(DomainBlockingType::kNone,
            GetDomainBlockingType(map(), GURL("https://other.test/")));
}

TEST_F(PalisarDecisionsTest, DomainBlockingNeedsItsFeature) {
  base::test::ScopedFeatureList features;
  features.InitAndDisableFeature(features::kPelvaDomainBlock);
  SetCosmeticFilteringControlType(map(), ControlType::BLOCK, GURL());
  EXPECT_EQ(DomainBlockingType::kNone,
            GetDomainBlockingType(map(), GURL("https://ads.test/")));
}

// `sent` holds the expected URL after capping and sanitising; empty means no referrer goes out.
struct ReferrerCase {
  const char* referrer;
  const char* request;
  bool replaced;
  const char* sent;  // when replaced
};

TEST(ReferrerCapTest, CrossSiteReferrersAreCappedAtTheOrigin) {
  const ReferrerCase kCases[] = {
      {"https://a.test/path?q=1#f", "https://a.test/other", false, ""},
      {"https://a.test/path?q=1#f", "https://b.test/", true, "https://a.test/"},
      {"https://a.test:8443/p", "https://b.test/", true,
       "https://a.test:8443/"},
      {"https://a.test/p", "https://sub.a.test/", true, "https://a.test/"},
      // The sanitised referrer drops it on a downgrade to HTTP.
      {"https://a.test/p", "http://b.test/", true, ""},
      {"file:///home/me/page.html", "https://b.test/", true, "file:///"},
      {"data:text/html,hi", "https://b.test/", true, ""},
      {"", "https://b.test/", false, ""},
  };
  for (const auto& c : kCases) {
    // Starts with a recognisable URL, and a policy the function does not write, so an untouched
    // referrer shows.
    content::Referrer out(GURL("https://untouched.test/"),
                          network::mojom::ReferrerPolicy::kAlways);
    EXPECT_EQ(c.replaced, ReferrerCapForRequest(false, true, GURL(c.referrer),
                                                GURL(c.request), &out))
        << c.referrer << " -> " << c.request;
    if (c.replaced) {
      EXPECT_EQ(c.sent, out.url.possibly_invalid_spec()) << c.referrer;
      EXPECT_EQ(network::mojom::ReferrerPolicy::kStrictOriginWhenCrossOrigin,
                out.policy);
    } else {
      EXPECT_EQ("https://untouched.test/", out.url.spec());
    }
  }
  content::Referrer out;
  EXPECT_FALSE(ReferrerCapForRequest(true, true, GURL("https://a.test/p"),
                                     GURL("https://b.test/"), &out));
}

TEST(UrlsHaveSameOriginTest, ComparesOrigins) {
  // 443 is the default port of https and is dropped, so the origins match.
  EXPECT_TRUE(UrlsHaveSameOrigin(GURL("https://a.test/x"),
                                 GURL("https://a.test:443/y?z")));
  EXPECT_FALSE(
      UrlsHaveSameOrigin(GURL("https://a.test/"), GURL("http://a.test/")));
  EXPECT_TRUE(UrlsHaveSameOrigin(GURL("blob:https://a.test/uuid"),
                                 GURL("https://a.test/")));
  // Each data: URL gets a new opaque origin, so even equal texts differ.
  EXPECT_FALSE(
      UrlsHaveSameOrigin(GURL("data:text/plain,x"), GURL("data:text/plain,x")));
}

}  // namespace
}  // namespace pelva_palisar
