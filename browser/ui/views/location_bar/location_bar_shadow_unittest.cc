/*
 * Checks the shadow's layer against a view of known bounds: where it sits, what it paints and how
 * long it stays attached. Geometry is compared with worked-out rectangles, and sharing through the
 * cached list's address and the cache's size. The remaining tests change the order in which view,
 * shadow and layers go away, and read the view's layer list to see which layers are still
 * attached.
 */
#include "browser/ui/views/location_bar/location_bar_shadow.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/compositor/layer.h"
#include "ui/compositor/paint_context.h"
#include "ui/gfx/canvas.h"
#include "ui/views/view.h"

namespace {

constexpr SkColor kShadowColor = SkColorSetARGB(0x40, 0, 0, 0);

// A location bar of the size the toolbar gives it, under a parent layer.
class LocationBarShadowTest : public testing::Test {
 protected:
  // The view exists by now although it is declared further down, because member initialisers run
  // before the constructor's body.
  LocationBarShadowTest() { view_->SetBoundsRect(gfx::Rect(10, 20, 300, 34)); }

  std::unique_ptr<views::View> view_ = std::make_unique<views::View>();
};

TEST_F(LocationBarShadowTest,
       SitsBelowTheViewGrownByTheMarginAndPaintsTheShape) {
  LocationBarShadow shadow(view_.get(), 8, 0, 1, 8, kShadowColor);
  ASSERT_TRUE(view_->layer());
  EXPECT_EQ(view_->layer()->bounds(), gfx::Rect(10, 20, 300, 34));
  ASSERT_NE(shadow.shadow_values(), nullptr);
  ASSERT_EQ(shadow.shadow_values()->size(), 1u);
  EXPECT_EQ(shadow.shadow_values()->front(),
            gfx::ShadowValue(gfx::Vector2d(0, 1), 16, kShadowColor));
  // The list runs from bottom to top, so the shadow's layer comes first.
  EXPECT_EQ(view_->GetLayersInOrder(),
            (std::vector<ui::Layer*>{shadow.layer(), view_->layer()}));
  EXPECT_FALSE(shadow.layer()->fills_bounds_opaquely());
  EXPECT_EQ(shadow.layer()->type(), ui::LAYER_TEXTURED);
  // The expected layer reaches 8 past the view at both sides, 7 above and 9 below: half the stored
  // blur of 16, moved down by the y offset of 1.
  EXPECT_EQ(shadow.layer()->bounds(), gfx::Rect(2, 13, 316, 50))
      << shadow.layer()->bounds().ToString();

  gfx::Canvas canvas;
  shadow.layer()->Paint(ui::PaintContext(&canvas, 1.0f));
  ASSERT_EQ(canvas.calls().size(), 1u);
  const gfx::Canvas::Call& call = canvas.calls()[0];
  // Measured from the layer's own corner: the view's x of 10 less the layer's 2 gives 8, and 20
  // less 13 gives 7.
  EXPECT_EQ(call.rect, gfx::Rect(8, 7, 300, 34)) << call.rect.ToString();
  EXPECT_EQ(call.radius, 8);
  EXPECT_EQ(call.shadows, *shadow.shadow_values());
}

TEST_F(LocationBarShadowTest, FollowsTheViewsBounds) {
  LocationBarShadow shadow(view_.get(), 8, 0, 1, 8, kShadowColor);
  // The margins stay the same whatever the size. In the second row x is 50 - 8 = 42, y is 5 - 7 =
  // -2, and both dimensions grow by 16.
  const struct {
    gfx::Rect view;
    gfx::Rect shadow;
  } kCases[] = {
      {{0, 0, 100, 20}, {-8, -7, 116, 36}},
      {{50, 5, 400, 40}, {42, -2, 416, 56}},
  };
  for (const auto& c : kCases) {
    view_->SetBoundsRect(c.view);
    EXPECT_EQ(shadow.layer()->bounds(), c.shadow)
        << c.view.ToString() << " -> " << shadow.layer()->bounds().ToString();
  }
}

TEST_F(LocationBarShadowTest, EqualParametersShareOneCachedList) {
  views::View other;
  other.SetBoundsRect(gfx::Rect(0, 0, 10, 10));
  LocationBarShadow first(view_.get(), 8, 3, 4, 5, kShadowColor);
  // Taken after the first shadow is cached, so entries left by other tests do not matter.
  const size_t cached = LocationBarShadow::GetShadowCacheSizeForTesting();
  // The corner radius differs on purpose: it is not part of the cache key, so the list is still
  // shared.
  LocationBarShadow second(&other, 4, 3, 4, 5, kShadowColor);
  EXPECT_EQ(second.shadow_values(), first.shadow_values());
  EXPECT_EQ(LocationBarShadow::GetShadowCacheSizeForTesting(), cached);

  // The cache lives as long as the process: a colour no earlier run of this
  // test used adds an entry.
  static SkColor unused_color = SkColorSetARGB(0xFF, 0, 0, 0);
  views::View third_view;
  LocationBarShadow third(&third_view, 8, 3, 4, 5, unused_color++);
  EXPECT_NE(third.shadow_values(), first.shadow_values());
  EXPECT_EQ(LocationBarShadow::GetShadowCacheSizeForTesting(), cached + 1);
}

TEST_F(LocationBarShadowTest,
       ARecreatedLayerLeavesTheRegionsAndTheNewOneStaysOut) {
  LocationBarShadow shadow(view_.get(), 8, 0, 1, 8, kShadowColor);
  ui::Layer* const old_raw = shadow.layer();
  // Holding the old layer keeps it alive, so its absence from the list below comes from the
  // recreation and not from its destruction.
  std::unique_ptr<ui::Layer> old_layer = shadow.layer_owner()->RecreateLayer();
  ASSERT_EQ(old_layer.get(), old_raw);
  EXPECT_EQ(view_->GetLayersInOrder(), std::vector<ui::Layer*>{view_->layer()});
  // The observation ended: a second recreation changes nothing more.
  std::unique_ptr<ui::Layer> second = shadow.layer_owner()->RecreateLayer();
  EXPECT_EQ(view_->GetLayersInOrder(), std::vector<ui::Layer*>{view_->layer()});
}

TEST_F(LocationBarShadowTest, TheViewMayGoFirst) {
  auto shadow = std::make_unique<LocationBarShadow>(view_.get(), 8, 0, 1, 8,
                                                    kShadowColor);
  view_.reset();
  // Neither a recreation nor the shadow's own end reaches the view.
  std::unique_ptr<ui::Layer> old_layer = shadow->layer_owner()->RecreateLayer();
  shadow.reset();
}

TEST_F(LocationBarShadowTest, TheShadowGoingLeavesTheViewsRegions) {
  auto shadow = std::make_unique<LocationBarShadow>(view_.get(), 8, 0, 1, 8,
                                                    kShadowColor);
  // The view survives here, and destroying the shadow's layer must leave the view's own layer
  // alone in the list.
  shadow.reset();
  EXPECT_EQ(view_->GetLayersInOrder(), std::vector<ui::Layer*>{view_->layer()});
}

}  // namespace
