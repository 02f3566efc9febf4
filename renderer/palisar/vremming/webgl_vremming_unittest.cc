/*
 * Checks the WebGL replacements against caches that differ in site and in the levels of the two
 * context kinds. Table lookups are compared with literal answers. Results that depend on the
 * session are checked across a hundred sites, both for repeatability within a cache and for
 * covering all possible outcomes. The string test walks through the levels with the balanced
 * feature off and on.
 */
#include "renderer/palisar/vremming/webgl_vremming.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "renderer/palisar/vremming/vremming_features.h"
#include "url/gurl.h"

namespace pelva_palisar {
namespace {

using L = VremmingLevel;
using T = ContentSettingsType;

// The two kinds get their levels separately, over a balanced default, so a test can tell which of
// them a function reads.
std::unique_ptr<PelvaSessionCache> Cache(L webgl,
                                         L webgl2,
                                         const std::string& site = "a.com") {
  return MakeCacheForTesting(
      L::kBalanced,
      {{T::PELVA_WEBCOMPAT_WEBGL, webgl}, {T::PELVA_WEBCOMPAT_WEBGL2, webgl2}},
      site);
}

TEST(WebGLVremmingTest, FakeExtensionTable) {
  // The rows 0 to 3 show the second word advancing first, 20 is the last pair, and 21 wraps round
  // to the first.
  static const struct {
    uint64_t v;
    const char16_t* name;
    const char16_t* class_name;
  } kCases[] = {
      {0, u"EXT_texture_sampler", u"ExtTextureSampler"},
      {1, u"EXT_texture_compressor", u"ExtTextureCompressor"},
      {2, u"EXT_texture_blender", u"ExtTextureBlender"},
      {3, u"EXT_expanded_sampler", u"ExtExpandedSampler"},
      {20, u"EXT_draw_blender", u"ExtDrawBlender"},
      {21, u"EXT_texture_sampler", u"ExtTextureSampler"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(FakeWebGLExtensionForValue(c.v),
              (FakeWebGLExtension{c.name, c.class_name}))
        << c.v;
  }
}

TEST(WebGLVremmingTest, FakeExtensionIsPerPageAndSharedByKinds) {
  std::set<std::u16string> names;
  for (int n = 0; n < 100; ++n) {
    auto cache =
        Cache(L::kBalanced, L::kBalanced, "site" + std::to_string(n) + ".com");
    // Copied rather than bound by reference, so the later calls are compared with the value as
    // first returned.
    const FakeWebGLExtension first = GetFakeWebGLExtension(*cache, false);
    EXPECT_EQ(GetFakeWebGLExtension(*cache, true), first);
    EXPECT_EQ(GetFakeWebGLExtension(*cache, false), first);
    names.insert(first.extension_name);
  }
  // The hundred sites together must reach all 21 pairs, so no pair is out of reach.
  EXPECT_EQ(names.size(), 21u);
}

TEST(WebGLVremmingTest, Parameters) {
  EXPECT_EQ(WebGL2VremmedParameterDiscardCount(0x8B4A), 1);
  EXPECT_EQ(WebGL2VremmedParameterDiscardCount(0x8A33), 12);
  EXPECT_EQ(WebGL2VremmedParameterDiscardCount(0x1F02), std::nullopt);
  int hidden = 0;
  // Scans all 16-bit names, so an entry added to or dropped from either table changes the count.
  for (uint32_t pname = 0; pname < 0x10000; ++pname) {
    hidden += IsWebGL2ParameterHiddenAtMaximum(pname);
  }
  EXPECT_EQ(hidden, 17);
}

TEST(WebGLVremmingTest, IntegersLoseAtMostOne) {
  std::set<int64_t> seen;
  for (int n = 0; n < 100; ++n) {
    auto cache =
        Cache(L::kBalanced, L::kBalanced, "site" + std::to_string(n) + ".com");
    EXPECT_EQ(VremmeWebGLInteger(*cache, 0, 3), 0);
    EXPECT_EQ(VremmeWebGLInteger(*cache, -4, 3), -4);
    const int64_t value = VremmeWebGLInteger(*cache, 1024, 3);
    // Asking again with the same cache and discard count must not advance to another bit.
    EXPECT_EQ(VremmeWebGLInteger(*cache, 1024, 3), value);
    seen.insert(value);
  }
  // Both outcomes must occur among the sites, and nothing else: a limit is never raised or lowered
  // by two.
  EXPECT_EQ(seen, (std::set<int64_t>{1023, 1024}));
}

TEST(WebGLVremmingTest, UnmaskedStrings) {
  using K = UnmaskedStringKind;
  for (bool balanced_feature : {false, true}) {
    // Restores the previous feature state at the end of each pass. In the first pass nothing is
    // enabled, so the default applies.
    base::test::ScopedFeatureList features;
    if (balanced_feature) {
      features.InitAndEnableFeature(
          features::kWebGLBalancedFingerprintingProtection);
    }
    auto off = Cache(L::kOff, L::kOff);
    EXPECT_EQ(VremmeUnmaskedString(off.get(), K::kVendor, u"Real", false),
              u"Real");
    EXPECT_EQ(VremmeUnmaskedString(nullptr, K::kVendor, u"Real", false),
              u"Real");
    // Only WebGL is balanced here; WebGL 2 is off, which the last check of the loop relies on.
    auto balanced = Cache(L::kBalanced, L::kOff);
    EXPECT_EQ(VremmeUnmaskedString(balanced.get(), K::kVendor, u"Real", false),
              balanced_feature ? u"WebKit" : u"Real");
    EXPECT_EQ(
        VremmeUnmaskedString(balanced.get(), K::kRenderer, u"Real", false),
        balanced_feature ? u"WebKit WebGL" : u"Real");
    // WebGL 2 contexts follow their own type.
    EXPECT_EQ(VremmeUnmaskedString(balanced.get(), K::kVendor, u"Real", true),
              u"Real");
  }
  // Runs outside the loop, without a feature override, because the maximum level doesn't depend on
  // the feature.
  auto maximum = Cache(L::kMaximum, L::kMaximum);
  const std::u16string vendor =
      VremmeUnmaskedString(maximum.get(), K::kVendor, u"Real", true);
  const std::u16string renderer =
      VremmeUnmaskedString(maximum.get(), K::kRenderer, u"Real", false);
  EXPECT_EQ(vendor.size(), 8u);
  EXPECT_EQ(renderer.size(), 8u);
  EXPECT_NE(vendor, renderer);
  // The subdomain, the other real string and the other context kind must all leave the vendor
  // string as it was. The temporary cache lives until the end of the whole expression, so the
  // pointer holds for the call.
  EXPECT_EQ(
      VremmeUnmaskedString(Cache(L::kMaximum, L::kMaximum, "sub.a.com").get(),
                           K::kVendor, u"Other", false),
      vendor);
}

}  // namespace
}  // namespace pelva_palisar
