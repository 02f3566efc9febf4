/*
 * Checks each navigator value at the off, balanced and maximum levels, and with no cache where
 * that matters. Because an answer is fixed for a given site, the tests reach the whole range by
 * building caches for many sites, collecting the answers in a set and comparing it with what is
 * expected. Stability is checked by asking the same cache twice, or by building a second cache for
 * the same site.
 */
#include "renderer/palisar/vremming/navigator_vremming.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "components/pelva_palisar/core/common/features.h"
#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "renderer/palisar/vremming/vremming_features.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using L = VremmingLevel;

std::unique_ptr<PelvaSessionCache> CacheAt(L level,
                                           const std::string& site = "a.com") {
  return MakeCacheForTesting(level, {}, site);
}

std::string Site(int n) {
  return "site" + std::to_string(n) + ".com";
}

// The lowest value, the highest value and the number of distinct ones together prove that every
// count in the range occurs and nothing outside it. For balanced with 12 cores that is 2 to 12, so
// 11 values over 500 sites. Maximum with 4 cores still reaches 8, since the real count does not
// bound it.
TEST(NavigatorVremmingTest, HardwareConcurrency) {
  static const struct {
    L level;
    int cores;
    int low;
    int high;
  } kCases[] = {
      {L::kOff, 12, 12, 12},   {L::kBalanced, 2, 2, 2},
      {L::kMaximum, 2, 2, 2},  {L::kBalanced, 12, 2, 12},
      {L::kMaximum, 12, 2, 8}, {L::kMaximum, 4, 2, 8},
  };
  for (const auto& c : kCases) {
    std::set<int> seen;
    for (int n = 0; n < 500; ++n) {
      auto cache = CacheAt(c.level, Site(n));
      const int value = VremmeHardwareConcurrency(cache.get(), c.cores);
      // A second read from the same cache must not move on to another value.
      ASSERT_EQ(VremmeHardwareConcurrency(cache.get(), c.cores), value);
      seen.insert(value);
    }
    EXPECT_EQ(*seen.begin(), c.low) << static_cast<int>(c.level) << c.cores;
    EXPECT_EQ(*seen.rbegin(), c.high) << static_cast<int>(c.level) << c.cores;
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.high - c.low + 1));
  }
  EXPECT_EQ(VremmeHardwareConcurrency(nullptr, 12), 12);
}

// Comparing whole sets shows both that no other value appears and that each expected one is
// reachable. A real value of 2 at balanced answers 4, the lowest that level gives.
TEST(NavigatorVremmingTest, DeviceMemory) {
  static const struct {
    L level;
    float real;
    std::set<float> answers;
  } kCases[] = {
      {L::kOff, 8, {8}},
      {L::kBalanced, 8, {4, 8}},
      {L::kBalanced, 2, {4}},
      {L::kBalanced, 4, {4}},
      {L::kBalanced, 3, {4, 8, 16, 32}},  // not among the values: as 32
      {L::kMaximum, 8, {2, 4, 8, 16, 32}},
  };
  for (const auto& c : kCases) {
    std::set<float> seen;
    for (int n = 0; n < 200; ++n) {
      seen.insert(VremmeDeviceMemory(CacheAt(c.level, Site(n)).get(), c.real));
    }
    EXPECT_EQ(seen, c.answers) << static_cast<int>(c.level) << " " << c.real;
  }
}

// Balanced keeps de-CH alone, while maximum ignores the real list entirely.
TEST(NavigatorVremmingTest, Languages) {
  const std::vector<std::string> accept = {"de-CH", "de", "fr"};
  static const struct {
    L level;
    std::vector<std::string> expected;
  } kCases[] = {
      {L::kOff, {"de-CH", "de", "fr"}},
      {L::kBalanced, {"de-CH"}},
      {L::kMaximum, {"en-US", "en"}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(VremmeLanguages(CacheAt(c.level).get(), accept), c.expected)
        << static_cast<int>(c.level);
  }
  EXPECT_EQ(VremmeLanguages(nullptr, accept), accept);
}

TEST(NavigatorVremmingTest, UsbSerialNumbers) {
  // Each call builds its own cache, so equal results show that the string depends on the site and
  // serial and not on one cache object.
  auto serial = [](L level, const std::string& site, const char16_t* real) {
    return VremmeUsbSerialNumber(CacheAt(level, site).get(),
                                 std::u16string(real));
  };
  EXPECT_EQ(serial(L::kOff, "a.com", u"SN1"), u"SN1");
  const auto first = serial(L::kBalanced, "a.com", u"SN1");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 16u);
  // Differs from the first call in both level and subdomain, yet must give the same string: any
  // level but off uses the same replacement, and a.com and its subdomain count as one site.
  EXPECT_EQ(serial(L::kMaximum, "sub.a.com", u"SN1"), first);
  EXPECT_NE(serial(L::kBalanced, "a.com", u"SN2"), first);
  EXPECT_NE(serial(L::kBalanced, "b.com", u"SN1"), first);
  auto cache = CacheAt(L::kMaximum);
  // There is nothing to replace in a missing or empty serial, and the two stay distinguishable
  // even at maximum.
  EXPECT_EQ(VremmeUsbSerialNumber(cache.get(), std::nullopt), std::nullopt);
  EXPECT_EQ(VremmeUsbSerialNumber(cache.get(), u""), u"");
}

// Lists of up to two devices must stay as they are: the first never moves, which leaves at most
// one other and nothing to shuffle. Six devices are then shuffled for 50 sites.
TEST(NavigatorVremmingTest, MediaDeviceOrder) {
  for (size_t count : {0u, 1u, 2u}) {
    std::vector<int> devices(count);
    for (size_t i = 0; i < count; ++i) {
      devices[i] = static_cast<int>(i);
    }
    const std::vector<int> before = devices;
    VremmeMediaDeviceOrder(CacheAt(L::kBalanced).get(), devices);
    EXPECT_EQ(devices, before) << count;
  }
  const std::vector<int> real = {0, 1, 2, 3, 4, 5};
  std::set<std::vector<int>> orders;
  for (int n = 0; n < 50; ++n) {
    auto cache = CacheAt(L::kBalanced, Site(n));
    std::vector<int> devices = real;
    VremmeMediaDeviceOrder(cache.get(), devices);
    EXPECT_EQ(devices.front(), 0) << n;
    // Guards against a shuffle that loses or duplicates an entry.
    EXPECT_TRUE(
        std::is_permutation(devices.begin(), devices.end(), real.begin()));
    // Starts again from the real order, since shuffling the already shuffled list would give a
    // different result.
    std::vector<int> again = real;
    VremmeMediaDeviceOrder(cache.get(), again);
    EXPECT_EQ(again, devices) << n;
    orders.insert(devices);
  }
  // Five movable devices have 120 orders, so 50 sites should give far more than ten; a shuffle
  // that ignored the site would give one.
  EXPECT_GT(orders.size(), 10u);
  std::vector<int> off = real;
  VremmeMediaDeviceOrder(CacheAt(L::kOff).get(), off);
  EXPECT_EQ(off, real);
}

// The limits cover zero, values that fill their mask (1 and 7) and values just past a power of
// two's range (4 and 8), where many draws are rejected.
TEST(NavigatorVremmingTest, UniformDrawStaysInRange) {
  VremmingPrng prng = MakeVremmingPrng(3);
  for (uint64_t d : {0ull, 1ull, 2ull, 4ull, 7ull, 8ull, 1000ull}) {
    std::set<uint64_t> seen;
    for (int n = 0; n < 4000; ++n) {
      const uint64_t j = UniformDraw(prng, d);
      ASSERT_LE(j, d);
      seen.insert(j);
    }
    // Full coverage is asked only of small ranges: 4000 draws over the 1001 values of d = 1000
    // would be likely to miss some.
    if (d < 16) {
      EXPECT_EQ(seen.size(), d + 1) << d;
    }
  }
}

// Balanced and a null cache leave the string alone. At maximum the text must survive unchanged,
// followed by nothing but spaces, and over 200 sites each length from 0 to 4 must turn up.
TEST(NavigatorVremmingTest, UserAgentSpacesAtMaximum) {
  EXPECT_EQ(VremmeUserAgent(CacheAt(L::kBalanced).get(), "UA/1"), "UA/1");
  EXPECT_EQ(VremmeUserAgent(nullptr, "UA/1"), "UA/1");
  std::set<size_t> spaces;
  for (int n = 0; n < 200; ++n) {
    const std::string ua =
        VremmeUserAgent(CacheAt(L::kMaximum, Site(n)).get(), "UA/1");
    ASSERT_EQ(ua.substr(0, 4), "UA/1");
    ASSERT_EQ(ua.find_first_not_of(' ', 4), std::string::npos);
    spaces.insert(ua.size() - 4);
  }
  EXPECT_EQ(spaces, (std::set<size_t>{0, 1, 2, 3, 4}));
}

// "Connection" and "connectionX" stay installed with the feature off, which pins the match to the
// exact, case-sensitive name.
TEST(NavigatorVremmingTest, ConnectionAttributeOnlyWithTheFeature) {
  static const struct {
    bool feature;
    const char* name;
    bool installed;
  } kCases[] = {
      {false, "connection", false}, {true, "connection", true},
      {false, "userAgent", true},   {false, "Connection", true},
      {false, "connectionX", true},
  };
  for (const auto& c : kCases) {
    base::test::ScopedFeatureList features;
    features.InitWithFeatureState(features::kNavigatorConnectionAttribute,
                                  c.feature);
    EXPECT_EQ(ShouldInstallNavigatorAttribute(c.name), c.installed)
        << c.name << " feature " << c.feature;
  }
}

TEST(NavigatorVremmingTest, GlobalPrivacyControlFollowsTheFeatureOnly) {
  // Runs before any override, so it relies on the feature being on by default.
  EXPECT_TRUE(GlobalPrivacyControlEnabled());
  base::test::ScopedFeatureList off;
  off.InitAndDisableFeature(features::kPelvaGlobalPrivacyControl);
  EXPECT_FALSE(GlobalPrivacyControlEnabled());
}

// The last case sets the keyboard level to off under a maximum default, so the property's own
// setting has to win over the default.
TEST(NavigatorVremmingTest, KeyboardOnlyWhereItsLevelIsOff) {
  static const struct {
    L default_level;
    std::map<ContentSettingsType, L> levels;
    bool allowed;
  } kCases[] = {
      {L::kOff, {}, true},
      {L::kBalanced, {}, false},
      {L::kMaximum, {}, false},
      {L::kMaximum,
       {{ContentSettingsType::PELVA_WEBCOMPAT_KEYBOARD, L::kOff}},
       true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(
        AllowKeyboard(MakeCacheForTesting(c.default_level, c.levels).get()),
        c.allowed)
        << static_cast<int>(c.default_level) << " " << c.levels.size();
  }
  EXPECT_TRUE(AllowKeyboard(nullptr));
}

}  // namespace
}  // namespace pelva_palisar
