/*
 * Checks the rule readers first and then the level built on them, using hand-written rule lists
 * whose order is part of each case. The level tests share a fixture with an initially empty rule
 * set; each fills in the lists it needs and asks for the level of an origin. Where two kinds of
 * rules disagree, the expected level shows which one is consulted first.
 */
#include "components/pelva_palisar/core/common/pelva_palisar_rules.h"

#include <gtest/gtest.h>

#include "url/gurl.h"
#include "url/origin.h"

namespace pelva_palisar {
namespace {

using T = ContentSettingsType;

// The setting is stored as an integer value, the form the readers expect; tests for unusable
// values overwrite it afterwards.
ContentSettingPatternSource Rule(const char* primary,
                                 ContentSetting setting,
                                 const char* secondary = "*") {
  return ContentSettingPatternSource(
      ContentSettingsPattern::FromString(primary),
      ContentSettingsPattern::FromString(secondary), base::Value(setting),
      content_settings::ProviderType::kPrefProvider, false);
}

url::Origin O(const char* url) {
  return url::Origin::Create(GURL(url));
}

TEST(FingerprintingRulesTest, FirstMatchingRuleSkippingBalanced) {
  const GURL url("https://a.test/");
  // For a.test the first rule matches but is skipped for its secondary pattern, the second names
  // another host, and the third supplies allow. For c.test only the last one matches, giving ask.
  ContentSettingsForOneType rules = {
      Rule("a.test", CONTENT_SETTING_BLOCK, "https://balanced"),
      Rule("b.test", CONTENT_SETTING_ALLOW),
      Rule("[*.]a.test", CONTENT_SETTING_ALLOW),
      Rule("*", CONTENT_SETTING_ASK),
  };
  EXPECT_EQ(CONTENT_SETTING_ALLOW,
            GetFingerprintingSettingFromRules(rules, url));
  EXPECT_EQ(CONTENT_SETTING_ASK,
            GetFingerprintingSettingFromRules(rules, GURL("https://c.test/")));
  EXPECT_EQ(CONTENT_SETTING_DEFAULT,
            GetFingerprintingSettingFromRules({}, url));
  // A value out of range reads as default.
  ContentSettingsForOneType odd = {Rule("a.test", CONTENT_SETTING_ALLOW)};
  odd[0].setting_value = base::Value(9);
  EXPECT_EQ(CONTENT_SETTING_DEFAULT,
            GetFingerprintingSettingFromRules(odd, url));
}

TEST(WebcompatRulesTest, FirstMatchingRuleOfTheType) {
  std::map<T, ContentSettingsForOneType> rules;
  rules[T::PELVA_WEBCOMPAT_CANVAS] = {Rule("b.test", CONTENT_SETTING_BLOCK),
                                      Rule("[*.]a.test", CONTENT_SETTING_ALLOW),
                                      Rule("*", CONTENT_SETTING_BLOCK)};
  rules[T::PELVA_WEBCOMPAT_AUDIO] = {Rule("a.test", CONTENT_SETTING_ASK)};
  // Replaces the integer with text, so the rule still matches the host but has no readable
  // setting. The font type has no list at all and reaches the default by the other path.
  rules[T::PELVA_WEBCOMPAT_AUDIO][0].setting_value = base::Value("1");
  struct Case {
    const char* url;
    T type;
    ContentSetting expected;
  } const kCases[] = {
      {"https://www.a.test/", T::PELVA_WEBCOMPAT_CANVAS, CONTENT_SETTING_ALLOW},
      {"https://c.test/", T::PELVA_WEBCOMPAT_CANVAS, CONTENT_SETTING_BLOCK},
      // A text value is out of range.
      {"https://a.test/", T::PELVA_WEBCOMPAT_AUDIO, CONTENT_SETTING_DEFAULT},
      {"https://a.test/", T::PELVA_WEBCOMPAT_FONT, CONTENT_SETTING_DEFAULT},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(FindWebcompatSettingInRules(rules, GURL(c.url), c.type),
              c.expected)
        << c.url << " " << static_cast<int>(c.type);
  }
}

class VremmingLevelTest : public testing::Test {
 protected:
  // Passes the fixture's rules by address, so a change made between two calls shows in the next
  // result.
  VremmingLevel Level(const char* origin, T type = T::PELVA_WEBCOMPAT_CANVAS) {
    return GetVremmingLevel(&rules_, O(origin), type);
  }
  VremmingRules rules_;
};

TEST_F(VremmingLevelTest, NoRulesIsBalanced) {
  EXPECT_EQ(VremmingLevel::kBalanced,
            GetVremmingLevel(nullptr, O("https://a.test"),
                             T::PELVA_WEBCOMPAT_CANVAS));
  // Rules that are present but empty take the full path through the three lookups and must agree
  // with the null case.
  EXPECT_EQ(VremmingLevel::kBalanced, Level("https://a.test"));
}

TEST_F(VremmingLevelTest, PalisarOffTurnsEveryFeatureOff) {
  rules_.palisar_rules = {Rule("a.test", CONTENT_SETTING_BLOCK),
                          Rule("*", CONTENT_SETTING_ALLOW)};
  // Blocking fingerprinting everywhere would give maximum by itself, so the off result for a.test
  // proves that the palisar rule is asked first. For b.test the palisar setting is allow, and
  // maximum comes through.
  rules_.fingerprinting_rules = {Rule("*", CONTENT_SETTING_BLOCK)};
  // The whole range of webcompat types, with no exception set for them.
  for (int t = 132; t <= 149; ++t) {
    EXPECT_EQ(VremmingLevel::kOff, Level("https://a.test", static_cast<T>(t)));
  }
  EXPECT_EQ(VremmingLevel::kMaximum, Level("https://b.test"));
}

TEST_F(VremmingLevelTest, WebcompatExceptionTurnsOneFeatureOff) {
  rules_.fingerprinting_rules = {Rule("a.test", CONTENT_SETTING_BLOCK),
                                 Rule("*", CONTENT_SETTING_ASK)};
  rules_.webcompat_rules[T::PELVA_WEBCOMPAT_CANVAS] = {
      Rule("a.test", CONTENT_SETTING_ALLOW)};
  EXPECT_EQ(VremmingLevel::kOff, Level("https://a.test"));
  // The exception belongs to the canvas list alone, so the other types still see the block rule
  // for a.test.
  for (T other : {T::PELVA_WEBCOMPAT_WEBGL, T::PELVA_WEBCOMPAT_AUDIO,
                  T::PELVA_WEBCOMPAT_NONE}) {
    EXPECT_EQ(VremmingLevel::kMaximum, Level("https://a.test", other));
  }
  // Here the "*" rule applies, and ask means balanced.
  EXPECT_EQ(VremmingLevel::kBalanced, Level("https://b.test"));
}

TEST_F(VremmingLevelTest, FingerprintingAllowIsOff) {
  rules_.fingerprinting_rules = {Rule("a.test", CONTENT_SETTING_ALLOW)};
  EXPECT_EQ(VremmingLevel::kOff, Level("https://a.test"));
}

TEST_F(VremmingLevelTest, FileAndOpaqueOrigins) {
  rules_.fingerprinting_rules = {Rule("file:///", CONTENT_SETTING_BLOCK)};
  EXPECT_EQ(VremmingLevel::kMaximum, Level("file:///home/me/page.html"));
  // An opaque origin is matched as the empty URL: only wildcard rules reach
  // it.
  EXPECT_EQ(
      VremmingLevel::kBalanced,
      GetVremmingLevel(&rules_, url::Origin(), T::PELVA_WEBCOMPAT_CANVAS));
  // Appended after the file rule; the empty URL fails that one and matches the wildcard, which
  // moves the level from balanced to maximum.
  rules_.fingerprinting_rules.push_back(Rule("*", CONTENT_SETTING_BLOCK));
  EXPECT_EQ(
      VremmingLevel::kMaximum,
      GetVremmingLevel(&rules_, url::Origin(), T::PELVA_WEBCOMPAT_CANVAS));
}

}  // namespace
}  // namespace pelva_palisar
