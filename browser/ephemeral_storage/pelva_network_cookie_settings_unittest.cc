/*
 * Checks how cookie settings treat a b.com request under an a.com page when third-party cookies
 * are blocked. The fixture holds the settings plus the URL, origin and site that the calls take.
 * The first two tests put the same situation to the per-cookie check, the call that sorts cookies
 * into lists and the access delegate, and expect the three to agree. The last one covers a
 * delegate that has no settings.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/values.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "net/cookies/canonical_cookie.h"
#include "services/network/cookie_settings.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace network {
namespace {

// The hooks' environment installs the system's cookie decisions.
class NetworkCookieSettingsTest : public testing::Test {
 public:
  // Without this, b.com would not lose full access, and the first test's ASSERT_FALSE would stop
  // it.
  NetworkCookieSettingsTest() { settings_.set_block_third_party_cookies(true); }

  void BlockCookiesOf(const char* site) {
    ContentSettingsForOneType rules;
    rules.emplace_back(ContentSettingsPattern::FromString(site),
                       ContentSettingsPattern::Wildcard(),
                       base::Value(CONTENT_SETTING_BLOCK),
                       content_settings::ProviderType::kPrefProvider, false);
    settings_.set_content_settings(std::move(rules));
  }

  CookieSettings settings_;
  const GURL third_party_{"https://b.com/"};
  const url::Origin top_ = url::Origin::Create(GURL("https://a.com/"));
  const net::SiteForCookies site_for_cookies_ =
      net::SiteForCookies::FromOrigin(top_);
};

TEST_F(NetworkCookieSettingsTest, EphemeralThirdPartyAccessIsNotBlocked) {
  const auto cookie = *net::CanonicalCookie::Create(third_party_, "id=1");
  // The precondition: full access is refused, so the answers below can only come from the
  // ephemeral allowance.
  ASSERT_FALSE(settings_.IsFullCookieAccessAllowed(
      third_party_, site_for_cookies_, top_, net::CookieSettingOverrides()));
  EXPECT_TRUE(settings_.IsCookieAccessible(cookie, third_party_,
                                           site_for_cookies_, top_,
                                           net::CookieSettingOverrides()));
  // Both lists are in-out arguments. An accessible cookie has to stay in the first one.
  std::vector<net::CanonicalCookie> included{cookie};
  std::vector<net::CanonicalCookie> excluded;
  EXPECT_TRUE(settings_.AnnotateAndMoveUserBlockedCookies(
      third_party_, site_for_cookies_, top_, net::CookieSettingOverrides(),
      included, excluded));
  EXPECT_EQ(1u, included.size());
  EXPECT_TRUE(excluded.empty());
  EXPECT_TRUE(
      CookieAccessDelegateImpl(&settings_)
          .ShouldUseEphemeralStorage(third_party_, site_for_cookies_, top_));
}

TEST_F(NetworkCookieSettingsTest, BlockingTopSiteBlocksItsThirdParties) {
  // The rule names the top-level site, not b.com, whose cookie is being tested, so a denial here
  // shows that a block on the page reaches its third parties.
  BlockCookiesOf("[*.]a.com");
  const auto cookie = *net::CanonicalCookie::Create(third_party_, "id=1");
  EXPECT_FALSE(settings_.IsCookieAccessible(cookie, third_party_,
                                            site_for_cookies_, top_,
                                            net::CookieSettingOverrides()));
  std::vector<net::CanonicalCookie> included{cookie};
  std::vector<net::CanonicalCookie> excluded;
  EXPECT_FALSE(settings_.AnnotateAndMoveUserBlockedCookies(
      third_party_, site_for_cookies_, top_, net::CookieSettingOverrides(),
      included, excluded));
  // The cookie is moved, not dropped: the lists go from 1 and 0 entries to 0 and 1.
  EXPECT_TRUE(included.empty());
  EXPECT_EQ(1u, excluded.size());
  EXPECT_FALSE(
      CookieAccessDelegateImpl(&settings_)
          .ShouldUseEphemeralStorage(third_party_, site_for_cookies_, top_));
}

TEST_F(NetworkCookieSettingsTest, DelegateWithoutSettingsIsNeverEphemeral) {
  EXPECT_FALSE(CookieAccessDelegateImpl(nullptr).ShouldUseEphemeralStorage(
      third_party_, site_for_cookies_, top_));
}

}  // namespace
}  // namespace network
