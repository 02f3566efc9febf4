/*
 * Checks the two font lists directly, then the decision built on them for caches at different
 * levels. The Cache helper sets the context's default level and the font level separately, because
 * either one being off lifts the restriction. The last test varies only the site, to measure how
 * often a family from the reveal list becomes usable.
 */
#include "renderer/palisar/vremming/font_vremming.h"

#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using L = VremmingLevel;
using T = ContentSettingsType;

std::unique_ptr<PelvaSessionCache> Cache(L default_level,
                                         L font,
                                         const std::string& site = "a.com") {
  return MakeCacheForTesting(default_level, {{T::PELVA_WEBCOMPAT_FONT, font}},
                             site);
}

// Matching ignores ASCII case but nothing else: "arial black" is found, while "Arial " with its
// trailing space is not. A family can be on both lists, as Helvetica Neue is. Failures print the
// name's length.
TEST(FontVremmingTest, Lists) {
  static const struct {
    const char16_t* family;
    bool allowed;
    bool reveal;
  } kCases[] = {
      {u"Arial", true, false},
      {u"arial black", true, false},
      {u"-apple-system", true, false},
      {u"zapfino", true, false},
      {u"Helvetica Neue", true, true},
      {u"Calibri", false, true},
      {u"zwadobef", false, true},
      {u"agency fb", false, true},
      {u"Arial ", false, false},
      {u"Segoe UI", false, false},
      {u"", false, false},
      {u"ARIAL\u0130", false, false},
  };
  for (const auto& c : kCases) {
    const std::u16string family = c.family;
    EXPECT_EQ(IsFontOnAllowList(family), c.allowed) << family.size();
    EXPECT_EQ(IsFontOnRevealList(family), c.reveal) << family.size();
  }
}

// Segoe UI is on neither list, so its result shows whether protection applies at all. It is
// refused only when the default level, the font level and language reduction are all on; with any
// one of them off it is allowed.
TEST(FontVremmingTest, FamiliesWhileProtectionApplies) {
  static const struct {
    L default_level;
    L font;
    bool reduce_language;
    const char16_t* family;
    bool allowed;
  } kCases[] = {
      {L::kMaximum, L::kMaximum, true, u"Arial", true},
      {L::kBalanced, L::kBalanced, true, u"Courier New", true},
      {L::kMaximum, L::kMaximum, true, u"Segoe UI", false},
      {L::kBalanced, L::kBalanced, true, u"Segoe UI", false},
      {L::kMaximum, L::kMaximum, false, u"Segoe UI", true},
      {L::kMaximum, L::kOff, true, u"Segoe UI", true},
      {L::kOff, L::kMaximum, true, u"Segoe UI", true},
  };
  for (const auto& c : kCases) {
    auto cache = Cache(c.default_level, c.font);
    EXPECT_EQ(IsFontFamilyAllowed(*cache, c.reduce_language, c.family, 0),
              c.allowed)
        << static_cast<int>(c.default_level) << static_cast<int>(c.font)
        << c.reduce_language;
  }
  // A cache built from a session key alone, with the other inputs left at their defaults,
  // restricts nothing.
  auto disabled = std::make_unique<PelvaSessionCache>(
      PelvaSessionCache::Inputs{.session_key = 1});
  EXPECT_TRUE(IsFontFamilyAllowed(*disabled, true, u"Segoe UI", 0));
}

// Calibri is only on the reveal list, so its answer depends on the site's generator. One in twenty
// of 10000 sites would be 500; the bounds accept 400 to 600.
TEST(FontVremmingTest, RevealedOnAboutOneSiteInTwenty) {
  int usable = 0;
  constexpr int kSites = 10000;
  for (int n = 0; n < kSites; ++n) {
    auto cache =
        Cache(L::kBalanced, L::kBalanced, "site" + std::to_string(n) + ".com");
    const bool allowed = IsFontFamilyAllowed(*cache, true, u"calibri", 12345);
    // Same site and hash but different case: the answer must be the same.
    ASSERT_EQ(IsFontFamilyAllowed(*cache, true, u"Calibri", 12345), allowed);
    usable += allowed;
  }
  EXPECT_GE(usable, kSites * 4 / 100);
  EXPECT_LE(usable, kSites * 6 / 100);
}

}  // namespace
}  // namespace pelva_palisar
