/*
 * Drives the engine's window geometry, mouse event, clock and video frame code with the hooks
 * installed, and checks the values a page would read. The screen tests start from fixed real
 * window values and build a test page for each protection level or site, then compare the page's
 * readings with the real state kept by the geometry object. The timing tests need no page: they
 * pass chosen times through the clamper or a hand-driven clock. Both groups also turn their
 * feature off, to show that the platform's own values then come through.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"
#include "base/test/simple_test_tick_clock.h"
#include "renderer/palisar/vremming/vremming_features.h"
#include "renderer/palisar/vremming_hooks/test/site_hooks_test_base.h"
#include "renderer/palisar/vremming_sites/test/vremming_test_page.h"
#include "third_party/blink/renderer/core/events/mouse_event.h"
#include "third_party/blink/renderer/core/frame/dom_window_geometry.h"
#include "third_party/blink/renderer/core/timing/performance.h"
#include "third_party/blink/renderer/core/timing/time_clamper.h"
#include "third_party/blink/renderer/modules/video_rvfc/video_frame_callback_requester.h"
#include "third_party/blink/renderer/platform/platform_values.h"

namespace pelva_palisar {
namespace {

using L = VremmingLevel;
using T = ContentSettingsType;

class ScreenSitesTest : public SiteHooksTestBase {
 protected:
  // Turns the feature on for each test in this fixture; a test that needs it off has to reset this
  // list first.
  base::test::ScopedFeatureList features_{
      features::kPelvaBlockScreenFingerprinting};
  // The window at (100, 50), 1280x800 on a 1920x1080 screen.
  blink::ScopedPlatformValuesForTesting values_{{}};
};

// Covers three separate ways to get real values: protection off, an exception for the screen at
// the highest level, and the feature disabled.
TEST_F(ScreenSitesTest, RealGeometryWithoutTheCheck) {
  static const struct {
    const char* name;
    L level;
    std::vector<T> excepted;
  } kCases[] = {
      {"off", L::kOff, {}},
      {"screen excepted", L::kMaximum, {T::PELVA_WEBCOMPAT_SCREEN}},
  };
  for (const auto& c : kCases) {
    VremmingTestPage page({.level = c.level, .excepted = c.excepted});
    blink::DOMWindowGeometry geometry(&page.window(), gfx::Size(1280, 720));
    EXPECT_EQ(geometry.screenX(), 100) << c.name;
    EXPECT_EQ(geometry.screenTop(), 50) << c.name;
    EXPECT_EQ(geometry.outerWidth(), 1280) << c.name;
    EXPECT_EQ(geometry.GetScreenInfos().front().rect,
              gfx::Rect(0, 0, 1920, 1080))
        << c.name;
    // Without an offset between shown and real positions, the request is carried out as given.
    geometry.moveTo(10, 20);
    EXPECT_EQ(geometry.real_for_testing().screen_position, gfx::Point(10, 20))
        << c.name;
    // The width of 5000 stays although the screen is 1920 wide, so the size limit belongs to
    // protected pages alone.
    EXPECT_EQ(geometry.GetWindowFeaturesFromString("left=10,width=5000"),
              (blink::WindowOpenGeometryData{.left = 10, .width = 5000}))
        << c.name;
  }
  // A scoped list can be initialized once, so it has to be reset before the opposite state is set.
  features_.Reset();
  features_.InitAndDisableFeature(features::kPelvaBlockScreenFingerprinting);
  // The highest level without an exception, so that the disabled feature alone accounts for the
  // real position.
  VremmingTestPage page({.level = L::kMaximum});
  EXPECT_EQ(
      blink::DOMWindowGeometry(&page.window(), gfx::Size(1280, 720)).screenX(),
      100);
}

// The small offsets differ by site, so twenty sites are tried to sample the range. The second
// viewport is narrower than the smallest screen width reported, which exercises that lower limit.
TEST_F(ScreenSitesTest, ScreenBoundsAndMoves) {
  for (const gfx::Size viewport : {gfx::Size(1280, 720), gfx::Size(300, 200)}) {
    for (int n = 0; n < 20; ++n) {
      VremmingTestPage page({.url = SiteUrl(n)});
      blink::DOMWindowGeometry geometry(&page.window(), viewport);
      const int x = geometry.screenX();
      const int y = geometry.screenY();
      ASSERT_GE(x, 0);
      ASSERT_LE(x, 8);
      ASSERT_GE(y, 0);
      ASSERT_LE(y, 8);
      EXPECT_EQ(geometry.screenLeft(), x);
      // The outer width is built from the viewport, not from the real 1280: a 300-wide viewport
      // gives 300 to 308.
      EXPECT_GE(geometry.outerWidth() - viewport.width(), 0);
      EXPECT_LE(geometry.outerWidth() - viewport.width(), 8);

      const blink::ScreenInfo screen = geometry.GetScreenInfos().front();
      // Equal rectangles hide the space taken by a task bar or dock.
      EXPECT_EQ(screen.rect, screen.available_rect);
      // The reported screen is the viewport's width but at least 450, plus up to 8: 1280 to 1288
      // for the first viewport, 450 to 458 for the second.
      const int low = std::max(viewport.width(), 450);
      EXPECT_GE(screen.rect.width(), low) << n;
      EXPECT_LE(screen.rect.width(), low + 8) << n;
      // The screen starts where the window does, so the window's position reads as the screen's
      // own corner.
      EXPECT_EQ(screen.rect.x(), x);

      // Moving and resizing to what the page reads leaves the window be.
      geometry.moveTo(x, y);
      EXPECT_EQ(geometry.real_for_testing().screen_position,
                gfx::Point(100, 50));
      // The height read here comes from a viewport of 720 or 200 and differs from the real 800.
      // The request must therefore count as a change from the size read, here zero, and not as an
      // absolute size.
      geometry.resizeTo(geometry.outerWidth(), geometry.outerHeight());
      EXPECT_EQ(geometry.real_for_testing().outer_size, gfx::Size(1280, 800));
      // Only the difference is applied: if x is 5, the request is 35, which is 30 more than the
      // page reads, so the real 100 becomes 130.
      geometry.moveTo(x + 30, y);
      EXPECT_EQ(geometry.real_for_testing().screen_position,
                gfx::Point(130, 50));
    }
  }
}

// Positions are taken from the opener's real corner at (100, 50), so left=10 becomes 110 and
// top=20 becomes 70. Sizes pass through until they exceed the screen the page is shown. Features
// that were not asked for stay unset.
TEST_F(ScreenSitesTest, WindowOpenFeatures) {
  VremmingTestPage page({.level = L::kMaximum});
  blink::DOMWindowGeometry geometry(&page.window(), gfx::Size(800, 600));
  // Read from the page because the size includes its offset, so the expected limit cannot be
  // written as a constant.
  const gfx::Rect screen = geometry.GetScreenInfos().front().rect;
  static const struct {
    const char* features;
    blink::WindowOpenGeometryData expected;
  } kCases[] = {
      {"", {}},
      {"noopener", {}},
      {"left=10,top=20", {.left = 110, .top = 70}},
      {"screenx=10, screeny=20", {.left = 110, .top = 70}},
      {"width=300,height=200", {.width = 300, .height = 200}},
      {"width=5000,height=5000",
       {.width = screen.width(), .height = screen.height()}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(geometry.GetWindowFeaturesFromString(c.features), c.expected)
        << c.features;
  }
}

TEST_F(ScreenSitesTest, PointerScreenPositionIsTheViewportsPlusAnOffset) {
  VremmingTestPage page({});
  blink::LocalDOMWindow& window = page.window();
  const blink::MouseEvent first(&window, {10, 20}, {510, 620}, 1.5);
  // The client position (10, 20) at zoom 1.5 is (15, 30); what is left over is the offset. The
  // real position (510, 620) has no part in it.
  const int dx = first.screenX() - 15;
  const int dy = first.screenY() - 30;
  ASSERT_GE(dx, 0);
  ASSERT_LE(dx, 8);
  ASSERT_GE(dy, 0);
  ASSERT_LE(dy, 8);
  // The offsets are the page's, whatever the event.
  const blink::MouseEvent second(&window, {101, 7}, {0, 0}, 1.0);
  // The real position given is (0, 0) and the zoom is 1, so a result of 101 plus the same offset
  // shows that neither the event's real position nor its zoom changes the offset.
  EXPECT_EQ(second.screenX(), 101 + dx);
  EXPECT_EQ(second.screenY(), 7 + dy);

  // A window that left its frame, an event without a window and a page
  // without protection report the real position.
  page.Reload();
  VremmingTestPage off({.level = L::kOff});
  // The first entry is the window taken before the reload, which no longer has a frame.
  blink::LocalDOMWindow* const kViews[] = {&window, nullptr, &off.window()};
  for (size_t i = 0; i < std::size(kViews); ++i) {
    const blink::MouseEvent event(kViews[i], {10, 20}, {510, 620}, 1.5);
    EXPECT_EQ(event.screenX(), 510) << i;
    EXPECT_EQ(event.screenY(), 620) << i;
  }
}

// Leaves the rounding feature in its default state, which has to be on for the whole-millisecond
// checks to hold.
class TimingSitesTest : public SiteHooksTestBase {};

TEST_F(TimingSitesTest, PerformanceNowInWholeMilliseconds) {
  base::SimpleTestTickClock clock;
  // A start other than zero shows that readings are taken from the origin and not from the clock's
  // raw value.
  const base::TimeTicks origin = base::TimeTicks() + base::Seconds(100);
  clock.SetNowTicks(origin);
  blink::Performance performance(origin, &clock, false);
  double previous = performance.now();
  for (int step = 0; step < 2000; ++step) {
    // 137 and 1000 share no factor, so 1000 steps land on every microsecond position within a
    // millisecond, and the loop goes through them twice.
    clock.Advance(base::Microseconds(137));
    const double now = performance.now();
    ASSERT_EQ(now, std::floor(now)) << step;
    // Jitter must not make time run backwards between two readings.
    ASSERT_GE(now, previous);
    // Readings less than a millisecond apart differ by at most two: the
    // jitter may hold one step's reading back and carry the next one over.
    ASSERT_LE(now - previous, 2.0) << step;
    previous = now;
  }
}

TEST_F(TimingSitesTest, PlatformResolutionWithoutTheFeature) {
  // The override ends with the test, which puts the default back for the next one.
  base::test::ScopedFeatureList off;
  off.InitAndDisableFeature(features::kPelvaRoundTimeStamps);
  const blink::TimeClamper clamper;
  static const struct {
    bool isolated;
    double step_ms;
  } kCases[] = {{false, 0.1}, {true, 0.005}};
  for (const auto& c : kCases) {
    // Whole milliseconds would also pass the step check below, as they are multiples of both
    // steps. This flag shows that finer values really come through.
    bool finer_than_a_millisecond = false;
    for (int us = 0; us < 5000; us += 7) {
      const double ms =
          clamper.ClampTimeResolution(base::Microseconds(us), c.isolated);
      const double steps = ms / c.step_ms;
      // Compared with a tolerance because decimal steps are inexact in binary: 0.3 / 0.1 comes out
      // just under 3.
      ASSERT_NEAR(steps, std::round(steps), 1e-6) << us;
      finer_than_a_millisecond |= ms != std::floor(ms);
    }
    EXPECT_TRUE(finer_than_a_millisecond) << c.isolated;
  }
}

// Rounding to a grid must not overflow near the limits of the 64-bit count. Max and Min stand for
// infinity and must stay infinite, while the values one microsecond inside them are finite. For
// -1,499 microseconds both -2 and -1 are accepted, since jitter may choose either neighbour.
TEST_F(TimingSitesTest, ClampAtTheEdgesOfTheRange) {
  const blink::TimeClamper clamper;
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  static const struct {
    base::TimeDelta time;
    double low_ms;
    double high_ms;
  } kCases[] = {
      {base::TimeDelta::Max(), INFINITY, INFINITY},
      {base::TimeDelta::Min(), -INFINITY, -INFINITY},
      {base::Microseconds(kMax - 1), 9.2233720368547e15, 9.2233720368548e15},
      {base::Microseconds(kMin + 1), -9.2233720368548e15, -9.2233720368547e15},
      {base::Microseconds(-1'499), -2, -1},
      {base::Microseconds(0), 0, 0},
  };
  for (const auto& c : kCases) {
    const double ms = clamper.ClampTimeResolution(c.time, false);
    // Equal bounds pin the result, so the infinite cases and zero have to match exactly.
    EXPECT_GE(ms, c.low_ms) << c.time.InMicroseconds();
    EXPECT_LE(ms, c.high_ms) << c.time.InMicroseconds();
  }
}

TEST_F(TimingSitesTest, VideoFrameMetadata) {
  const base::TimeTicks origin = base::TimeTicks() + base::Seconds(5);
  const blink::VideoFramePresentation frame{
      .presentation_time = origin + base::Microseconds(16'499),
      .expected_display_time = origin + base::Microseconds(33'500),
      .capture_time = origin + base::Microseconds(1'499),
      .processing_duration = base::Microseconds(1'900),
      .media_time = 0.25};
  const blink::TimeClamper clamper;
  blink::VideoFrameCallbackMetadata metadata =
      blink::ComputeVideoFrameCallbackMetadata(frame, origin, false, clamper);
  // Rounded to whole milliseconds before the clamp, which keeps them.
  EXPECT_EQ(metadata.presentation_time, 16);
  // 33,500 microseconds lies halfway and rounds up to 34, while 16,499 and 1,499 fall just short
  // of halfway and round down.
  EXPECT_EQ(metadata.expected_display_time, 34);
  EXPECT_EQ(metadata.capture_time, 1);
  // The frame has no receive time, and it must stay absent and not turn into zero.
  EXPECT_EQ(metadata.receive_time, std::nullopt);
  // A duration is cut down, not rounded: 1.9 milliseconds becomes 1, given in seconds.
  EXPECT_EQ(metadata.processing_duration, 0.001);
  EXPECT_EQ(metadata.media_time, 0.25);

  base::test::ScopedFeatureList off;
  off.InitAndDisableFeature(features::kPelvaRoundTimeStamps);
  metadata =
      blink::ComputeVideoFrameCallbackMetadata(frame, origin, false, clamper);
  // The same clamper now gives the full 1.9 milliseconds, so the feature is consulted at the time
  // of the call.
  EXPECT_DOUBLE_EQ(*metadata.processing_duration, 0.0019);
}

}  // namespace
}  // namespace pelva_palisar
