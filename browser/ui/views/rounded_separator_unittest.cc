/*
 * Tests the separator's defaults, its painted geometry, its preferred size and the order in which
 * it finds its colour. Painting is tested without a window: a test sets the bounds, calls OnPaint
 * on a canvas of its own and reads back the recorded draw calls. The fixture supplies a parent
 * view with a colour provider, and one test stands outside it to paint without any.
 */
#include "browser/ui/views/rounded_separator.h"

#include <limits>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ui/base/test/scoped_test_strings.h"
#include "ui/color/color_id.h"
#include "ui/color/color_provider.h"
#include "ui/gfx/canvas.h"
#include "ui/strings/grit/ui_strings.h"
#include "ui/views/border.h"

namespace {

// As an inset it pushes the sums past the range of int, where they must clamp and not wrap.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr SkColor kProviderSeparator = SkColorSetARGB(0xFF, 1, 2, 3);

// A separator in a tree whose colour provider answers kProviderSeparator
// for the separator colour.
class RoundedSeparatorTest : public testing::Test {
 protected:
  // The provider is set on the root only; the separator finds it through its parent.
  RoundedSeparatorTest() {
    provider_.AddMixer().Set(ui::kColorSeparator, kProviderSeparator);
    root_.SetColorProvider(&provider_);
    separator_ = root_.AddChildView(std::make_unique<RoundedSeparator>());
  }

  // Initialised before the constructor body runs, because RoundedSeparator looks up its accessible
  // name while it is being constructed.
  ui::ScopedTestStrings strings_{{{IDS_APP_ACCNAME_SEPARATOR, "Separator"}}};
  // Declared before root_, so it is destroyed after the view that points to it.
  ui::ColorProvider provider_;
  views::View root_;
  // Owned by root_ as its child.
  RoundedSeparator* separator_;
};

TEST_F(RoundedSeparatorTest, DefaultsAsThePlatformsSeparator) {
  EXPECT_EQ(separator_->GetClassName(), "RoundedSeparator");
  EXPECT_STREQ(separator_->GetClassMetaData()->file,
               "pelva/browser/ui/views/rounded_separator");
  EXPECT_EQ(separator_->GetClassMetaData()->parent, views::View::MetaData());
  EXPECT_EQ(separator_->GetPreferredSize(), gfx::Size(1, 1));
  EXPECT_EQ(separator_->GetAccessibleRole(), ax::mojom::Role::kSplitter);
  EXPECT_EQ(separator_->GetAccessibleName(), u"Separator");
}

TEST_F(RoundedSeparatorTest, PaintsADevicePixelBarRoundedByHalfItsWidth) {
  // `rect` and `radius` are in device pixels. For size 7x16 with 3 on each side at scale 2, the
  // contents are x 3, width 1, height 16, which scale to x 6, width 2, height 32, radius 1. At 1.5
  // inward rounding leaves width 1 and so radius 0.
  const struct {
    gfx::Insets insets;
    gfx::Size size;
    float scale;
    gfx::Rect rect;
    int radius;
  } kCases[] = {
      {{}, {1, 1}, 1.0f, {0, 0, 1, 1}, 0},
      {gfx::Insets::TLBR(0, 3, 0, 3), {7, 16}, 1.0f, {3, 0, 1, 16}, 0},
      {gfx::Insets::TLBR(0, 3, 0, 3), {7, 16}, 2.0f, {6, 0, 2, 32}, 1},
      {gfx::Insets::TLBR(0, 3, 0, 3), {7, 16}, 1.5f, {5, 0, 1, 24}, 0},
      {{}, {3, 10}, 1.0f, {0, 0, 3, 10}, 1},
      // No width, or insets wider than the view: still one pixel.
      {{}, {0, 16}, 1.0f, {0, 0, 1, 16}, 0},
      {gfx::Insets::TLBR(0, 5, 0, 5), {7, 16}, 2.0f, {10, 0, 1, 32}, 0},
      {gfx::Insets(kMax), {7, 16}, 1.0f, {kMax, kMax, 1, 1}, 0},
  };
  for (const auto& c : kCases) {
    separator_->SetBorder(views::CreateEmptyBorder(c.insets));
    separator_->SetBoundsRect(gfx::Rect(c.size));
    gfx::Canvas canvas(c.scale);
    separator_->OnPaint(&canvas);
    const std::string input = "size " + std::to_string(c.size.width()) + "x" +
                              std::to_string(c.size.height()) + " insets " +
                              std::to_string(c.insets.left()) + " scale " +
                              std::to_string(c.scale);
    // Fatal, because the next line indexes the first call. It also shows that the bar is drawn in
    // a single call.
    ASSERT_EQ(canvas.calls().size(), 1u) << input;
    const gfx::Canvas::Call& call = canvas.calls()[0];
    EXPECT_EQ(call.rect, c.rect) << input << ": " << call.rect.ToString();
    EXPECT_EQ(call.radius, c.radius) << input;
    // The scale must already be undone when the bar is drawn, or the device-pixel rect would be
    // scaled twice.
    EXPECT_EQ(call.scale, 1.0f) << input;
    EXPECT_TRUE(call.anti_alias) << input;
    EXPECT_EQ(call.color, kProviderSeparator) << input;
  }
}

TEST_F(RoundedSeparatorTest,
       PreferredSizeAddsInsetsSaturatingAndYieldsToExplicit) {
  // The height follows the same sum as the width: 1 with 2 above and 4 below gives 7. Negative
  // insets stop at 0 and huge ones at kMax.
  const struct {
    gfx::Insets insets;
    gfx::Size preferred;
  } kCases[] = {
      {gfx::Insets::TLBR(0, 3, 0, 3), {7, 1}},
      {gfx::Insets::TLBR(2, 0, 4, 0), {1, 7}},
      {gfx::Insets(kMax), {kMax, kMax}},
      {gfx::Insets(-10), {0, 0}},
  };
  for (const auto& c : kCases) {
    separator_->SetBorder(views::CreateEmptyBorder(c.insets));
    EXPECT_EQ(separator_->GetPreferredSize(), c.preferred) << c.insets.left();
  }
  // The -10 insets of the last row still apply here, yet an explicit size comes back unchanged.
  separator_->SetPreferredSize(gfx::Size(7, 16));
  EXPECT_EQ(separator_->GetPreferredSize(), gfx::Size(7, 16));
}

TEST_F(RoundedSeparatorTest, ASetColourRepaintsOnceAndWinsOverTheProvider) {
  // Compared as a difference, since setting up the view may already have scheduled paints.
  const int paints = separator_->schedule_paint_count();
  separator_->SetColor(SK_ColorRED);
  EXPECT_EQ(separator_->schedule_paint_count(), paints + 1);
  // A provider that would answer otherwise is not what paints.
  provider_.AddMixer().Set(ui::kColorSeparator, SK_ColorWHITE);
  separator_->SetBoundsRect(gfx::Rect(0, 0, 1, 16));
  gfx::Canvas canvas;
  separator_->OnPaint(&canvas);
  ASSERT_EQ(canvas.calls().size(), 1u);
  EXPECT_EQ(canvas.calls()[0].color, SK_ColorRED);
}

// With no parent there is no provider to ask, so painting has to manage without one.
TEST(RoundedSeparatorWithoutProviderTest, PaintsThePlaceholder) {
  RoundedSeparator separator;
  separator.SetBoundsRect(gfx::Rect(0, 0, 1, 16));
  gfx::Canvas canvas;
  separator.OnPaint(&canvas);
  ASSERT_EQ(canvas.calls().size(), 1u);
  EXPECT_EQ(canvas.calls()[0].color, ui::kPlaceholderColor);
}

}  // namespace
