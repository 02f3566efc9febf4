// The cookie view: what the provider answers for the platform's `cookies`
// type from the stored cookie rules and the Palisar inputs, what it
// announces, and where cookie writes land.

#include <gtest/gtest.h>

#include "base/run_loop.h"
#include "base/test/scoped_feature_list.h"
#include "base/test/scoped_log_capture.h"
#include "components/constants/pref_names.h"
#include "components/content_settings/core/browser/pelva_content_settings_pref_provider.h"
#include "components/content_settings/core/browser/pelva_content_settings_test_util.h"
#include "components/permissions/google_sign_in_permission_util.h"
#include "url/gurl.h"

namespace content_settings {
namespace {

using T = ContentSettingsType;
using google_sign_in_permission::GetFirebaseAuthPattern;
using google_sign_in_permission::GetGoogleAuthPattern;
using google_sign_in_permission::kPelvaGoogleSignInPermission;

const ContentSettingsPattern kWildcard = ContentSettingsPattern::Wildcard();

// (primary, secondary) = setting of every rule the view serves.
std::vector<std::string> ViewOf(const PelvaPrefProvider& provider,
                                bool off_the_record = false) {
  // Rules are listed in the order the iterator yields them, so tests that expect more than one
  // rule sort both sides first.
  std::vector<std::string> rules;
  std::unique_ptr<RuleIterator> it =
      provider.GetRuleIterator(T::COOKIES, off_the_record);
  // The iterator may be null when there are no rules; that and an exhausted iterator both give an
  // empty list.
  while (it && it->HasNext()) {
    std::unique_ptr<Rule> rule = it->Next();
    // Settings are written as numbers: 1 is allow and 2 is block.
    rules.push_back(rule->primary_pattern.ToString() + "," +
                    rule->secondary_pattern.ToString() + "=" +
                    std::to_string(ValueToContentSetting(rule->value)));
  }
  return rules;
}

// Has to build exactly the format of ViewOf(), since the tests compare the two as plain strings.
std::string Text(const ContentSettingsPattern& primary,
                 const ContentSettingsPattern& secondary,
                 int setting) {
  return primary.ToString() + "," + secondary.ToString() + "=" +
         std::to_string(setting);
}

class CookieViewTest : public PelvaPrefProviderTestBase,
                       public testing::Test {
 protected:
  // With the feature off, sign-in rules could come only from the kGoogleLoginControlType
  // preference. The choice is made here because a rebuild reads the feature, and the first one can
  // run as soon as a provider exists.
  CookieViewTest() { features_.InitAndDisableFeature(kPelvaGoogleSignInPermission); }

  // Creates the provider on first use, so a test can still change features beforehand. The
  // observer is attached after construction and records only later changes.
  PelvaPrefProvider* provider() {
    if (!provider_) {
      provider_ = NewProvider();
      provider_->AddObserver(&observer_);
    }
    return provider_;
  }
  void Set(std::string_view primary,
           std::string_view secondary,
           T type,
           int setting) {
    // A setting of 0 is sent as an empty value, which deletes the stored rule. The result is
    // ignored, so tests about refused or redirected writes call SetWebsiteSetting() themselves.
    provider()->SetWebsiteSetting(
        P(primary), P(secondary), type,
        setting ? base::Value(setting) : base::Value(), {});
  }
  ContentSetting CookieSetting(std::string_view cookie_url,
                               std::string_view top_url) {
    // The cookie's URL is matched against the primary pattern and the top-level page against the
    // secondary. CONTENT_SETTING_DEFAULT stands for no matching rule.
    std::unique_ptr<content_settings::Rule> rule = provider()->GetRule(
        GURL(cookie_url), GURL(top_url), T::COOKIES, false);
    return rule ? ValueToContentSetting(rule->value) : CONTENT_SETTING_DEFAULT;
  }

  base::test::ScopedFeatureList features_;
  RecordingObserver observer_;
  PelvaPrefProvider* provider_ = nullptr;
};

TEST_F(CookieViewTest, PalisarOffAllowsEveryCookieOfTheSite) {
  Set("*", "https://a.com", T::COOKIES, 2);
  Set("https://a.com", "*", T::PELVA_PALISAR, 2);
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            CookieSetting("https://tracker.net/", "https://a.com/"));
  EXPECT_EQ(std::vector<std::string>{Text(kWildcard, P("https://a.com"), 1)},
            ViewOf(*provider()));
}

TEST_F(CookieViewTest, PalisarOffHidesCookieRuleUntilTurnedOnAgain) {
  Set("*", "https://a.com", T::PELVA_COOKIES, 2);
  Set("https://a.com", "*", T::PELVA_PALISAR, 2);
  EXPECT_EQ(std::vector<std::string>{Text(kWildcard, P("https://a.com"), 1)},
            ViewOf(*provider()));
  // Drops what the two writes above announced, so that the count below covers only the removal of
  // the Palisar rule.
  observer_.changes.clear();
  Set("https://a.com", "*", T::PELVA_PALISAR, 0);
  // The block returns without being written again: the rebuild had only left it out of the view,
  // while the stored rule stayed in place.
  EXPECT_EQ(std::vector<std::string>{Text(kWildcard, P("https://a.com"), 2)},
            ViewOf(*provider()));
  // The pair changed value (for each profile kind's rebuild only once: the
  // off-the-record kind of a regular profile has no rules).
  ASSERT_EQ(1u, observer_.CountOf(T::COOKIES));
}

TEST_F(CookieViewTest, DomainRuleHidesSubdomainCookieRuleNotTheReverse) {
  struct Case {
    const char* palisar_off;
    const char* cookie_secondary;
    bool hidden;
  };
  const Case kCases[] = {
      {"[*.]a.com", "https://www.a.com", true},
      {"[*.]a.com", "[*.]a.com", true},
      {"www.a.com", "[*.]a.com", false},
      {"www.a.com", "b.com", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.palisar_off << " / "
                                    << c.cookie_secondary);
    PelvaPrefProvider* provider = NewProvider();
    provider->SetWebsiteSetting(P(c.palisar_off), kWildcard, T::PELVA_PALISAR,
                                base::Value(2), {});
    provider->SetWebsiteSetting(kWildcard, P(c.cookie_secondary),
                                T::PELVA_COOKIES, base::Value(2), {});
    std::vector<std::string> view = ViewOf(*provider);
    // Looks for the block, setting 2. In the second case the view still has a rule for the same
    // pair, but it is the derived allow with setting 1, so it does not count as present.
    bool present = std::find(view.begin(), view.end(),
                             Text(kWildcard, P(c.cookie_secondary), 2)) !=
                   view.end();
    EXPECT_EQ(!c.hidden, present);
    // Both rules are deleted again so that the next case does not start with them in the store.
    provider->SetWebsiteSetting(P(c.palisar_off), kWildcard, T::PELVA_PALISAR,
                                base::Value(), {});
    provider->SetWebsiteSetting(kWildcard, P(c.cookie_secondary),
                                T::PELVA_COOKIES, base::Value(), {});
  }
}

TEST_F(CookieViewTest, RuleForAllHostsIsLoggedAndIgnored) {
  base::test::ScopedLogCapture log;
  Set("https://*", "https://b.com", T::PELVA_PALISAR, 2);
  EXPECT_TRUE(
      log.Contains("Found a wildcard palisar rule which matches all hosts."));
  EXPECT_TRUE(ViewOf(*provider()).empty());
}

// Both stores hold the same pair. The rebuild adds the platform's cookie rules before the Palisar
// ones, and the later value replaces the earlier, so 2 wins over 1.
TEST_F(CookieViewTest, PalisarCookieRuleWinsOverPlatformRuleOfSamePair) {
  Set("https://a.com", "https://b.com", T::COOKIES, 1);
  Set("https://a.com", "https://b.com", T::PELVA_COOKIES, 2);
  EXPECT_EQ(std::vector<std::string>{Text(P("https://a.com"),
                                          P("https://b.com"), 2)},
            ViewOf(*provider()));
}

TEST_F(CookieViewTest, RefusedWriteOfPalisarOffSiteStoresNothing) {
  Set("https://a.com", "*", T::PELVA_PALISAR, 2);
  base::test::ScopedLogCapture log;
  // The write reports success although nothing is stored: true tells the caller that the setting
  // was taken, which keeps a later provider from storing it.
  EXPECT_TRUE(provider()->SetWebsiteSetting(kWildcard, P("https://a.com"),
                                            T::COOKIES, base::Value(2), {}));
  EXPECT_TRUE(log.Contains("Palisar is off"));
  EXPECT_TRUE(Exceptions("cookies").empty());
  EXPECT_TRUE(Exceptions("palisarCookiesV3").empty());
  // The same value is no replacement: it goes on to the platform's store.
  EXPECT_TRUE(provider()->SetWebsiteSetting(kWildcard, P("https://a.com"),
                                            T::COOKIES, base::Value(1), {}));
  // A value of 1 equals the derived allow rule, so neither check in SetCookieSetting() sees a
  // difference and the write reaches the ordinary cookie store.
  EXPECT_EQ(1, StoredSetting("cookies", "*,https://a.com"));
}

TEST_F(CookieViewTest, WriteMeetingDerivedRuleLandsInPalisarCookies) {
  Set("*", "https://a.com", T::PELVA_COOKIES, 2);
  // The pair is already in the derived rules with the value 2, so the differing write goes to the
  // Palisar cookie store and replaces the block there. In the platform's store it would be
  // overridden by that block and have no effect.
  EXPECT_TRUE(provider()->SetWebsiteSetting(kWildcard, P("https://a.com"),
                                            T::COOKIES, base::Value(1), {}));
  EXPECT_EQ(1, StoredSetting("palisarCookiesV3", "*,https://a.com"));
  EXPECT_TRUE(Exceptions("cookies").empty());
  EXPECT_EQ(std::vector<std::string>{Text(kWildcard, P("https://a.com"), 1)},
            ViewOf(*provider()));
}

TEST_F(CookieViewTest, PlainCookieChangeIsAnnouncedOnlyByThePlatform) {
  provider();
  Set("https://a.com", "*", T::COOKIES, 2);
  // The single change comes from storing the rule itself. The rebuild also runs, but drops its own
  // list of changes when the type is COOKIES, otherwise observers could hear of one write twice.
  ASSERT_EQ(1u, observer_.changes.size());
  EXPECT_EQ(T::COOKIES, observer_.changes[0].type);
  EXPECT_EQ(std::vector<std::string>{Text(P("https://a.com"), kWildcard, 2)},
            ViewOf(*provider()));
}

TEST_F(CookieViewTest, ExpiringSignInPermissionEndsCookieAllowance) {
  // A ScopedFeatureList has to be reset before it can be initialised again, and this must precede
  // the first provider() call so that the provider is built with the feature on.
  features_.Reset();
  features_.InitAndEnableFeature(kPelvaGoogleSignInPermission);
  ContentSettingConstraints constraints;
  constraints.lifetime = base::Hours(1);
  provider()->SetWebsiteSetting(P("https://www.a.com"), kWildcard,
                                T::PELVA_GOOGLE_SIGN_IN, base::Value(1),
                                constraints);
  std::unique_ptr<RuleIterator> it =
      provider()->GetRuleIterator(T::COOKIES, false);
  size_t count = 0;
  while (it && it->HasNext()) {
    std::unique_ptr<content_settings::Rule> rule = it->Next();
    // The derived rules carry the permission's own expiration, creation time plus one hour, and
    // not a fresh one counted from the rebuild.
    EXPECT_EQ(constraints.created_at + base::Hours(1),
              rule->metadata.expiration);
    ++count;
  }
  // One permission yields two rules, one for the Google and one for the Firebase sign-in page.
  EXPECT_EQ(2u, count);
  // Two hours is past the one-hour lifetime, so the lookup below must find no rule even though
  // nothing has deleted the permission.
  task_environment_.FastForwardBy(base::Hours(2));
  EXPECT_EQ(CONTENT_SETTING_DEFAULT,
            CookieSetting("https://" + GetGoogleAuthPattern().GetHost() + "/",
                          "https://www.a.com/"));
}

// A site given the sign-in permission and the secondary pattern its two cookie rules should have.
struct SignInCase {
  const char* site;
  const char* expected_secondary;
};

class SignInCookieRulesTest : public PelvaPrefProviderTestBase,
                              public testing::TestWithParam<SignInCase> {};

TEST_P(SignInCookieRulesTest, PermissionGivesRulesForTheRegistrableDomain) {
  base::test::ScopedFeatureList features(kPelvaGoogleSignInPermission);
  PelvaPrefProvider* provider = NewProvider();
  provider->SetWebsiteSetting(P(GetParam().site), kWildcard,
                              T::PELVA_GOOGLE_SIGN_IN, base::Value(1), {});
  const ContentSettingsPattern secondary = P(GetParam().expected_secondary);
  std::vector<std::string> expected = {
      Text(GetGoogleAuthPattern(), secondary, 1),
      Text(GetFirebaseAuthPattern(), secondary, 1)};
  std::vector<std::string> view = ViewOf(*provider);
  // Sorted because the order of the two sign-in pages in the view is not what is being tested.
  std::sort(expected.begin(), expected.end());
  std::sort(view.begin(), view.end());
  EXPECT_EQ(expected, view);
}

// co.uk is a public suffix, so login.shop.co.uk widens to [*.]shop.co.uk. An IP address has no
// registrable domain, and the rebuild falls back to the permission's own pattern.
INSTANTIATE_TEST_SUITE_P(
    Sites,
    SignInCookieRulesTest,
    testing::Values(SignInCase{"https://login.shop.co.uk", "[*.]shop.co.uk"},
                    SignInCase{"https://192.168.1.5", "https://192.168.1.5"}));

class GoogleLoginDefaultTest : public PelvaPrefProviderTestBase,
                               public testing::Test {
 protected:
  // The preference is already true when the provider is created, so its rules have to come from
  // the first build and not from a change notice.
  GoogleLoginDefaultTest()
      : PelvaPrefProviderTestBase(/*google_login_default=*/true) {
    features_.InitAndDisableFeature(kPelvaGoogleSignInPermission);
  }
  base::test::ScopedFeatureList features_;
};

TEST_F(GoogleLoginDefaultTest, PreferenceGivesTwoRulesAndTurningOffAnnounces) {
  PelvaPrefProvider* provider = NewProvider();
  RecordingObserver observer;
  provider->AddObserver(&observer);
  // The preference applies to both profile kinds, so each must serve the same two rules.
  for (bool off_the_record : {false, true}) {
    std::vector<std::string> view = ViewOf(*provider, off_the_record);
    std::vector<std::string> expected = {
        Text(GetGoogleAuthPattern(), kWildcard, 1),
        Text(GetFirebaseAuthPattern(), kWildcard, 1)};
    std::sort(view.begin(), view.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, view);
  }
  prefs().SetBoolean(kGoogleLoginControlType, false);
  EXPECT_TRUE(ViewOf(*provider, false).empty());
  EXPECT_TRUE(ViewOf(*provider, true).empty());
  // Two sign-in pages in two profile kinds make four announcements. Both kinds are rebuilt before
  // any is sent; otherwise the rebuild set off by the first announcement would absorb the regular
  // kind's changes unannounced.
  EXPECT_EQ(4u, observer.CountOf(T::COOKIES));
  // The observer is local to this test while the provider is held elsewhere, so it has to be
  // detached before it goes out of scope.
  provider->RemoveObserver(&observer);
}

}  // namespace
}  // namespace content_settings
