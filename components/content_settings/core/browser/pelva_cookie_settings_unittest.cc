/*
 * Tests which requests get ephemeral storage, full cookie access or storage access, and how long
 * an ephemeral storage origin lasts. The fixture builds cookie settings over a test map and its
 * preferences; a test then sets the third-party blocking preference and cookie rules and asks
 * about a URL under a top-level origin. Two tables drive the parameterized suites, while single
 * tests cover first-party URLs, disabled features and the identity of storage origins.
 */
#include "components/content_settings/core/browser/pelva_cookie_settings.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "components/content_settings/core/common/content_settings_pattern.h"
#include "components/content_settings/core/common/pelva_cookie_settings_base.h"
#include "components/content_settings/core/common/pref_names.h"
#include "components/pelva_palisar/core/browser/pelva_palisar_test_util.h"
#include "components/pelva_palisar/core/common/features.h"
#include "net/base/features.h"
#include "url/gurl.h"
#include "url/origin.h"

namespace content_settings {
namespace {

url::Origin O(std::string_view url) {
  return url::Origin::Create(GURL(url));
}

class PelvaCookieSettingsTest : public testing::Test {
 public:
  PelvaCookieSettingsTest() {
    InstallPelvaCookieSettingsDecisions();
    settings_ = base::MakeRefCounted<PelvaCookieSettings>(
        content_.map(), &content_.prefs(), false);
  }
  ~PelvaCookieSettingsTest() override { settings_->ShutdownOnUIThread(); }

  void BlockThirdPartyCookies() {
    content_.prefs().SetInteger(
        prefs::kCookieControlsMode,
        static_cast<int>(CookieControlsMode::kBlockThirdParty));
  }
  // The primary pattern matches the requested URL and the secondary one the top-level page. So
  // ("*", "[*.]a.com", ALLOW) lets other sites use cookies under a.com, while ("[*.]a.com", "*",
  // ...) is about a.com itself.
  void SetCookieRule(std::string_view primary,
                     std::string_view secondary,
                     ContentSetting setting) {
    content_.map()->SetContentSettingCustomScope(
        ContentSettingsPattern::FromString(primary),
        ContentSettingsPattern::FromString(secondary),
        ContentSettingsType::COOKIES, setting);
  }

  // Declared before settings_ so that it is destroyed after it: the map and the preferences must
  // outlive the settings that use them.
  pelva_palisar::TestContentSettings content_;
  scoped_refptr<PelvaCookieSettings> settings_;
};

TEST_F(PelvaCookieSettingsTest, FirstPartyURL) {
  struct Case {
    const char* name;
    net::SiteForCookies site_for_cookies;
    std::optional<url::Origin> top_frame_origin;
    GURL expected;
  };
  const Case kCases[] = {
      {"https top", net::SiteForCookies(), O("https://a.com:8443/x"),
       GURL("https://a.com:8443/")},
      {"file pages share one first party", net::SiteForCookies(),
       O("file:///home/page.html"), GURL("file:///")},
      {"opaque top", net::SiteForCookies(), url::Origin(), GURL()},
      {"no top: the site for cookies",
       net::SiteForCookies::FromUrl(GURL("https://www.a.com/p")), std::nullopt,
       GURL("https://a.com/")},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.expected, CookieSettingsBase::GetFirstPartyURL(
                              c.site_for_cookies, c.top_frame_origin))
        << c.name;
  }
}

struct DecisionCase {
  const char* name;
  bool block_third_party;
  // A cookies rule (primary, secondary, setting), when primary is not null.
  const char* rule_primary;
  const char* rule_secondary;
  // Has no effect when rule_primary is null, as no rule is written then.
  ContentSetting rule_setting;
  const char* url;
  const char* top;
  // No row sets both this and full_access. Both false means that cookies are refused outright, as
  // under a top-level site that is itself blocked.
  bool ephemeral;
  bool full_access;
};

class PelvaCookieDecisionsTest
    : public PelvaCookieSettingsTest,
      public testing::WithParamInterface<DecisionCase> {};

TEST_P(PelvaCookieDecisionsTest, EphemeralAndFullAccess) {
  const DecisionCase& c = GetParam();
  SCOPED_TRACE(c.name);
  if (c.block_third_party) {
    BlockThirdPartyCookies();
  }
  if (c.rule_primary) {
    SetCookieRule(c.rule_primary, c.rule_secondary, c.rule_setting);
  }
  const GURL url(c.url);
  const url::Origin top = O(c.top);
  const auto sfc = net::SiteForCookies::FromOrigin(top);
  const net::CookieSettingOverrides none;
  EXPECT_EQ(c.ephemeral, settings_->ShouldUseEphemeralStorage(url, sfc, top));
  EXPECT_EQ(c.full_access,
            settings_->IsFullCookieAccessAllowed(url, sfc, top, none));
  EXPECT_EQ(c.ephemeral || c.full_access,
            settings_->IsEphemeralCookieAccessAllowed(url, sfc, top, none));
}

// The entity pairs' domains are the build's defaults.
const DecisionCase kDecisionCases[] = {
    {"first party keeps full access", true, nullptr, nullptr,
     CONTENT_SETTING_DEFAULT, "https://www.a.com/", "https://a.com/", false,
     true},
    {"blocked third party under an allowing top is ephemeral", true, nullptr,
     nullptr, CONTENT_SETTING_DEFAULT, "https://b.com/", "https://a.com/", true,
     false},
    {"blocked third party under a blocking top is not", true, "[*.]a.com", "*",
     CONTENT_SETTING_BLOCK, "https://b.com/", "https://a.com/", false, false},
    {"allowed third party keeps full access", false, nullptr, nullptr,
     CONTENT_SETTING_DEFAULT, "https://b.com/", "https://a.com/", false, true},
    {"1PES site's own requests are ephemeral", false, "[*.]a.com", "*",
     CONTENT_SETTING_SESSION_ONLY, "https://a.com/x", "https://a.com/", true,
     false},
    {"1PES site's third parties lose full access", false, "[*.]a.com", "*",
     CONTENT_SETTING_SESSION_ONLY, "https://b.com/", "https://a.com/", true,
     false},
    {"content domain under main domain", true, nullptr, nullptr,
     CONTENT_SETTING_DEFAULT, "https://cdn.weblogcontent.example/",
     "https://www.weblog.example/", false, true},
    {"main domain under content domain", true, nullptr, nullptr,
     CONTENT_SETTING_DEFAULT, "https://weblog.example/",
     "https://x.weblogcontent.example/", false, true},
    {"the pair needs https", true, nullptr, nullptr, CONTENT_SETTING_DEFAULT,
     "http://weblogcontent.example/", "https://weblog.example/", true, false},
    {"other pairs get no full access", true, nullptr, nullptr,
     CONTENT_SETTING_DEFAULT, "https://c.com/", "https://weblog.example/", true,
     false},
    {"a rule allowing third parties under the top", true, "*", "[*.]a.com",
     CONTENT_SETTING_ALLOW, "https://b.com/", "https://a.com/", false, true},
};

// A session-only rule on the top-level site makes its own and its third parties' requests
// ephemeral even with third-party blocking off. The entity pair keeps full access in both
// directions despite blocking, but an http URL of the same pair drops back to ephemeral storage.
INSTANTIATE_TEST_SUITE_P(Table,
                         PelvaCookieDecisionsTest,
                         testing::ValuesIn(kDecisionCases));

// Repeats the two set-ups that are ephemeral in the table, a blocked third party and a
// session-only top-level site, with both features off. Neither is ephemeral now, and the
// session-only rule counts as full access for the site's own request.
TEST_F(PelvaCookieSettingsTest, FeaturesOffGiveThePlatformsAnswers) {
  base::test::ScopedFeatureList features;
  features.InitWithFeatures({},
                            {net::features::kPelvaEphemeralStorage,
                             net::features::kPelvaFirstPartyEphemeralStorage});
  BlockThirdPartyCookies();
  SetCookieRule("[*.]a.com", "*", CONTENT_SETTING_SESSION_ONLY);
  const url::Origin top = O("https://a.com/");
  const auto sfc = net::SiteForCookies::FromOrigin(top);
  EXPECT_FALSE(
      settings_->ShouldUseEphemeralStorage(GURL("https://b.com/"), sfc, top));
  EXPECT_FALSE(
      settings_->ShouldUseEphemeralStorage(GURL("https://a.com/"), sfc, top));
  EXPECT_TRUE(settings_->IsFullCookieAccessAllowed(
      GURL("https://a.com/"), sfc, top, net::CookieSettingOverrides()));
}

TEST_F(PelvaCookieSettingsTest, FrameUnder1PESSiteIsRefusedStorageAccess) {
  const url::Origin top = O("https://a.com/");
  const auto sfc = net::SiteForCookies::FromOrigin(top);
  const net::CookieSettingOverrides none;
  // Asked before the rule exists, which ties the refusals below to the session-only rule. It also
  // shows that rules are read on each call, not when the settings are built.
  EXPECT_TRUE(settings_->IsStorageAccessAllowed(GURL("https://a.com/"), sfc,
                                                top, none));
  SetCookieRule("[*.]a.com", "*", CONTENT_SETTING_SESSION_ONLY);
  EXPECT_TRUE(settings_->ShouldUseFirstPartyEphemeralStorage(sfc, top, none));
  EXPECT_FALSE(settings_->IsStorageAccessAllowed(GURL("https://a.com/"), sfc,
                                                 top, none));
  EXPECT_FALSE(settings_->IsStorageAccessAllowed(GURL("https://b.com/"), sfc,
                                                 top, none));
}

struct StorageAccessCase {
  const char* name;
  bool block_third_party;
  bool partitioning;
  // A cookies rule (primary, "*", setting), when primary is not null.
  const char* rule_primary;
  ContentSetting rule_setting;
  const char* url;
  bool allowed;
};

class PelvaStorageAccessTest
    : public PelvaCookieSettingsTest,
      public testing::WithParamInterface<StorageAccessCase> {};

TEST_P(PelvaStorageAccessTest, FollowsPartitioningAnd1PES) {
  const StorageAccessCase& c = GetParam();
  SCOPED_TRACE(c.name);
  base::test::ScopedFeatureList features;
  // The feature is set explicitly in both branches, so a row's result doesn't hang on the
  // feature's default state.
  if (c.partitioning) {
    features.InitAndEnableFeature(net::features::kThirdPartyStoragePartitioning);
  } else {
    features.InitAndDisableFeature(
        net::features::kThirdPartyStoragePartitioning);
  }
  if (c.block_third_party) {
    BlockThirdPartyCookies();
  }
  if (c.rule_primary) {
    SetCookieRule(c.rule_primary, "*", c.rule_setting);
  }
  const url::Origin top = O("https://a.com/");
  EXPECT_EQ(c.allowed, settings_->IsStorageAccessAllowed(
                           GURL(c.url), net::SiteForCookies::FromOrigin(top),
                           top, net::CookieSettingOverrides()));
}

// The top-level site is always https://a.com/.
const StorageAccessCase kStorageAccessCases[] = {
    {"first party", true, true, nullptr, CONTENT_SETTING_DEFAULT,
     "https://www.a.com/", true},
    {"blocked third party gets partitioned storage", true, true, nullptr,
     CONTENT_SETTING_DEFAULT, "https://b.com/", true},
    {"blocked third party without partitioning", true, false, nullptr,
     CONTENT_SETTING_DEFAULT, "https://b.com/", false},
    {"allowed third party without partitioning", false, false, nullptr,
     CONTENT_SETTING_DEFAULT, "https://b.com/", true},
    {"a rule blocking the third party itself", false, true, "[*.]b.com",
     CONTENT_SETTING_BLOCK, "https://b.com/", false},
    {"a blocked first party is not partitioned", false, true, "[*.]a.com",
     CONTENT_SETTING_BLOCK, "https://a.com/", false},
    {"third party under a 1PES site", true, true, "[*.]a.com",
     CONTENT_SETTING_SESSION_ONLY, "https://b.com/", false},
    {"1PES site itself", false, true, "[*.]a.com",
     CONTENT_SETTING_SESSION_ONLY, "https://a.com/", false},
};

// Partitioning helps only against the general blocking preference. With it on, an explicit BLOCK
// rule for [*.]b.com still refuses b.com, a blocked first party stays refused, and a session-only
// top-level site is refused along with its third parties.
INSTANTIATE_TEST_SUITE_P(Table,
                         PelvaStorageAccessTest,
                         testing::ValuesIn(kStorageAccessCases));

TEST_F(PelvaCookieSettingsTest, StorageOriginsLastAsLongAsTheProfile) {
  BlockThirdPartyCookies();
  const url::Origin frame = O("https://b.com/");
  const url::Origin top = O("https://www.a.com/");
  const auto sfc = net::SiteForCookies::FromOrigin(top);

  std::optional<url::Origin> first =
      settings_->AllowEphemeralStorageAccess(frame, sfc, top);
  // An assertion rather than an expectation, because the next lines dereference `first`.
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->opaque());
  EXPECT_EQ(frame.GetTupleOrPrecursorTupleIfOpaque(),
            first->GetTupleOrPrecursorTupleIfOpaque());
  // Another host of the same top-level domain, after any clean-up: the same.
  EXPECT_EQ(first, settings_->AllowEphemeralStorageAccess(frame, sfc,
                                                          O("https://a.com/")));
  EXPECT_NE(first, settings_->AllowEphemeralStorageAccess(frame, sfc,
                                                          O("https://c.com/")));
  // A first-party frame keeps regular storage.
  EXPECT_FALSE(settings_->AllowEphemeralStorageAccess(top, sfc, top));

  // A second instance over the same map and preferences starts with no storage origins, as after a
  // restart of the profile. Nothing about them is persisted, so equal inputs give a different
  // origin.
  auto restarted = base::MakeRefCounted<PelvaCookieSettings>(
      content_.map(), &content_.prefs(), false);
  std::optional<url::Origin> fresh =
      restarted->AllowEphemeralStorageAccess(frame, sfc, top);
  EXPECT_TRUE(fresh);
  EXPECT_NE(first, fresh);
  restarted->ShutdownOnUIThread();
  // Shutdown has cleared the stored origins, so `fresh` can't be returned again for the same frame
  // and top-level site.
  EXPECT_NE(fresh, restarted->AllowEphemeralStorageAccess(frame, sfc, top));
}

}  // namespace
}  // namespace content_settings
