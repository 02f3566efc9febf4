/*
 * Exercises the geometry functions with the feature switched on by the fixture: the conditions of
 * the check, the fallback to real values, many sites and viewports, pointer coordinates and
 * window-open geometry. Caches come from MakeCacheForTesting with its default token, so they
 * differ only in levels and site. Offsets are not hard-coded: a test either bounds them by 0 and
 * 8, or reads a reported value first and derives its expectations from that.
 */
#include "renderer/palisar/vremming/screen_vremming.h"

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "renderer/palisar/vremming/test/vremming_test_util.h"
#include "renderer/palisar/vremming/vremming_features.h"

namespace pelva_palisar {
namespace {

using L = VremmingLevel;
using T = ContentSettingsType;

// The feature list is a member, so the feature is on before a test body starts and is restored
// after it ends.
class ScreenVremmingTest : public testing::Test {
 protected:
  base::test::ScopedFeatureList features_{
      features::kPelvaBlockScreenFingerprinting};
};

TEST_F(ScreenVremmingTest, ScreenCheck) {
  // The two rows with a level off set the other level to maximum, which shows that either one
  // alone is enough to turn the check off.
  static const struct {
    const char* name;
    L default_level;
    std::map<T, L> levels;
    const char* site;
    bool block;
  } kCases[] = {
      {"balanced", L::kBalanced, {}, "a.com", true},
      {"maximum", L::kMaximum, {}, "a.com", true},
      {"default off",
       L::kOff,
       {{T::PELVA_WEBCOMPAT_SCREEN, L::kMaximum}},
       "a.com",
       false},
      {"screen off",
       L::kMaximum,
       {{T::PELVA_WEBCOMPAT_SCREEN, L::kOff}},
       "a.com",
       false},
      {"disabled cache", L::kMaximum, {}, "127.0.0.1", false},
  };
  for (const auto& c : kCases) {
    auto cache = MakeCacheForTesting(c.default_level, c.levels, c.site);
    EXPECT_EQ(BlockScreenFingerprinting(cache.get()), c.block) << c.name;
  }
  EXPECT_FALSE(BlockScreenFingerprinting(nullptr));
  // Overrides the fixture's list until the end of the test, so it has to follow the cases that
  // expect the check to hold.
  base::test::ScopedFeatureList off;
  off.InitAndDisableFeature(features::kPelvaBlockScreenFingerprinting);
  // The temporary cache lives until the end of the full expression, so the raw pointer stays valid
  // during the call.
  EXPECT_FALSE(
      BlockScreenFingerprinting(MakeCacheForTesting(L::kMaximum).get()));
}

TEST_F(ScreenVremmingTest, RealValuesWithoutTheCheck) {
  auto cache = MakeCacheForTesting(L::kOff);
  const gfx::Point real(1200, 300);
  const gfx::Size viewport(800, 600);
  const gfx::Size outer(820, 700);
  EXPECT_EQ(VremmeWindowScreenPosition(cache.get(), real), real);
  EXPECT_EQ(VremmeWindowOuterSize(cache.get(), viewport, outer), outer);
  // The real position cancels out: 5 + 1200 - 1200 = 5.
  EXPECT_EQ(WindowMoveToTarget(cache.get(), gfx::Point(5, 6), real),
            gfx::Point(5, 6));
  EXPECT_EQ(WindowResizeToTarget(cache.get(), gfx::Size(5, 6), viewport, outer),
            gfx::Size(5, 6));
  EXPECT_EQ(VremmeScreenRect(cache.get(), viewport), std::nullopt);
  EXPECT_EQ(
      VremmeScreenCoordinate(cache.get(), kPointerScreenXKey, 10, 2.0, 1234),
      1234);
  // Both fields would change if the check held: left would become 1210 and width would be capped
  // near 800.
  WindowOpenGeometry geometry{.left = 10, .width = 5000};
  VremmeWindowOpenGeometry(cache.get(), real, viewport, geometry);
  EXPECT_EQ(geometry, (WindowOpenGeometry{.left = 10, .width = 5000}));
}

TEST_F(ScreenVremmingTest, GeometryOverSites) {
  // The three sizes lie above the 450 minimum on both sides, below it on both, and one pixel to
  // either side of it.
  static const gfx::Size kViewports[] = {{800, 600}, {300, 200}, {449, 451}};
  const gfx::Point real(1200, 300);
  std::set<int> offsets;
  for (const gfx::Size& viewport : kViewports) {
    for (int n = 0; n < 200; ++n) {
      auto cache = MakeCacheForTesting(L::kBalanced, {},
                                       "site" + std::to_string(n) + ".com");
      const std::string where = std::to_string(viewport.width()) + "x" +
                                std::to_string(viewport.height()) + " site " +
                                std::to_string(n);
      // The real outer size exceeds the viewport by more than 8 in both directions, so returning
      // it by mistake would break the bounds below.
      const gfx::Size outer(viewport.width() + 20, viewport.height() + 100);
      const gfx::Point position = VremmeWindowScreenPosition(cache.get(), real);
      ASSERT_GE(position.x(), 0) << where;
      ASSERT_LE(position.x(), 8) << where;
      ASSERT_GE(position.y(), 0) << where;
      ASSERT_LE(position.y(), 8) << where;
      offsets.insert(position.x());
      const gfx::Size reported_outer =
          VremmeWindowOuterSize(cache.get(), viewport, outer);
      ASSERT_GE(reported_outer.width() - viewport.width(), 0) << where;
      ASSERT_LE(reported_outer.width() - viewport.width(), 8) << where;

      const std::optional<gfx::Rect> screen =
          VremmeScreenRect(cache.get(), viewport);
      ASSERT_TRUE(screen) << where;
      EXPECT_EQ(gfx::Point(screen->x(), screen->y()), position) << where;
      // The upper bound of 8 above the larger side holds because both candidates share one offset
      // k: for width 449 the result is max(449 + k, 450 + k) = 450 + k.
      const int low_w = std::max(viewport.width(), 450);
      const int low_h = std::max(viewport.height(), 450);
      EXPECT_GE(screen->width(), low_w) << where;
      EXPECT_LE(screen->width(), low_w + 8) << where;
      EXPECT_GE(screen->height(), low_h) << where;
      EXPECT_LE(screen->height(), low_h + 8) << where;
      // A second call must match the first, so reading the geometry cannot use up or advance the
      // offsets.
      EXPECT_EQ(VremmeScreenRect(cache.get(), viewport), screen) << where;

      // Moving or resizing to what the page reads changes nothing.
      EXPECT_EQ(WindowMoveToTarget(cache.get(), position, real), real) << where;
      // Undoes the reported outer size: reported + real - reported is the real size again.
      EXPECT_EQ(
          WindowResizeToTarget(cache.get(), reported_outer, viewport, outer),
          outer)
          << where;
    }
  }
  // Each whole offset from 0 to 8 has to turn up for x across the sites, so the range is inclusive
  // at both ends.
  EXPECT_EQ(offsets.size(), 9u);
}

TEST_F(ScreenVremmingTest, PointerScreenCoordinate) {
  auto cache = MakeCacheForTesting(L::kBalanced);
  // A client coordinate of 0 leaves just the key's offset, which the cases below add to their
  // scaled values.
  const int at_zero =
      VremmeScreenCoordinate(cache.get(), kPointerScreenXKey, 0, 1.0, 999);
  ASSERT_GE(at_zero, 0);
  ASSERT_LE(at_zero, 8);
  // The negative row tells truncation from flooring: -49.5 becomes -49, not -50. In the last row
  // the scaled value is already beyond the int range before the offset is added.
  static const struct {
    int client;
    double zoom;
    int scaled;
  } kCases[] = {
      {100, 1.0, 100},
      {100, 1.25, 125},
      {33, 1.5, 49},  // 49.5, truncated
      {-33, 1.5, -49},
      {std::numeric_limits<int>::max(), 2.0, std::numeric_limits<int>::max()},
  };
  for (const auto& c : kCases) {
    // Added in 64 bits, since the int maximum plus an offset would overflow; the comparison then
    // caps it.
    const int64_t expected = int64_t{c.scaled} + at_zero;
    EXPECT_EQ(VremmeScreenCoordinate(cache.get(), kPointerScreenXKey, c.client,
                                     c.zoom, 999),
              std::min<int64_t>(expected, std::numeric_limits<int>::max()))
        << c.client << " x " << c.zoom;
  }
  // A window without a frame passes no cache.
  EXPECT_EQ(VremmeScreenCoordinate(nullptr, kPointerScreenYKey, 5, 1.0, 999),
            999);
}

TEST_F(ScreenVremmingTest, WindowOpenGeometry) {
  auto cache = MakeCacheForTesting(L::kMaximum);
  const gfx::Size viewport(800, 600);
  // The check holds at the maximum level, so the optional has a value to dereference. The size
  // caps expected below come from it, as they contain the site's offsets.
  const gfx::Rect screen = *VremmeScreenRect(cache.get(), viewport);
  const gfx::Point real(1200, 300);
  // Positions move by the opener's real position, 10 + 1200 = 1210 and 20 + 300 = 320, and a left
  // at the int maximum stays there instead of wrapping.
  static const struct {
    WindowOpenGeometry given;
    WindowOpenGeometry expected;
  } kCases[] = {
      {{}, {}},
      {{.left = 10, .top = 20}, {.left = 1210, .top = 320}},
      {{.width = 100, .height = 100}, {.width = 100, .height = 100}},
      {{.width = 5000, .height = 5000},
       {.width = screen.width(), .height = screen.height()}},
      {{.left = std::numeric_limits<int>::max()},
       {.left = std::numeric_limits<int>::max()}},
  };
  for (const auto& c : kCases) {
    // A copy, because the function edits its argument and the table is const.
    WindowOpenGeometry geometry = c.given;
    VremmeWindowOpenGeometry(cache.get(), real, viewport, geometry);
    EXPECT_EQ(geometry, c.expected)
        << c.given.left.value_or(-1) << " " << c.given.width.value_or(-1);
  }
}

}  // namespace
}  // namespace pelva_palisar
