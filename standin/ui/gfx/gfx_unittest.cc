#include <string>

#include <gtest/gtest.h>

#include "ui/gfx/canvas.h"
#include "ui/gfx/font_list.h"

namespace gfx {
namespace {

TEST(FontListTest, FixedMetricsPerSize) {
  const struct {
    int size;
    int height;
    int width_of_abc;
  } kCases[] = {{1, 3, 3}, {7, 9, 12}, {8, 10, 15}, {13, 15, 21}};
  for (const auto& c : kCases) {
    const FontList font(c.size, Font::NORMAL, Font::Weight::NORMAL);
    EXPECT_EQ(font.GetHeight(), c.height) << c.size;
    EXPECT_EQ(GetStringWidth(u"abc", font), c.width_of_abc) << c.size;
  }
}

TEST(FontListTest, DerivesFromTheBaseFont) {
  const FontList base;
  EXPECT_EQ(base.GetFontSize(), FontList::kBaseFontSize);
  EXPECT_EQ(base.GetFontWeight(), Font::Weight::NORMAL);

  const FontList header = base.DeriveWithSizeDelta(1).DeriveWithWeight(
      Font::Weight::SEMIBOLD);
  EXPECT_EQ(header.GetFontSize(), 14);
  EXPECT_EQ(header.GetFontWeight(), Font::Weight::SEMIBOLD);

  const FontList smaller = header.Derive(-2, Font::NORMAL, Font::Weight::NORMAL);
  EXPECT_EQ(smaller.GetFontSize(), 12);
  EXPECT_EQ(smaller.GetFontWeight(), Font::Weight::NORMAL);
}

TEST(FontListTest, HeightUpperBound) {
  const struct {
    int bound;
    int size;
  } kCases[] = {{100, 13}, {15, 13}, {14, 12}, {10, 8}, {0, 1}};
  for (const auto& c : kCases) {
    EXPECT_EQ(FontList().DeriveWithHeightUpperBound(c.bound).GetFontSize(),
              c.size)
        << c.bound;
  }
}

TEST(CanvasTest, RecordsCallsInOrder) {
  Canvas canvas;
  canvas.DrawRoundRect(Rect(1, 2, 3, 4), 5, SK_ColorRED);
  const FontList font(8, Font::NORMAL, Font::Weight::NORMAL);
  canvas.DrawStringRectWithFlags(u"x", font, SK_ColorWHITE, Rect(0, 0, 9, 9),
                                 Canvas::TEXT_ALIGN_CENTER);
  ASSERT_EQ(canvas.calls().size(), 2u);
  EXPECT_EQ(canvas.calls()[0].kind, Canvas::Call::Kind::kRoundRect);
  EXPECT_EQ(canvas.calls()[0].rect, Rect(1, 2, 3, 4));
  EXPECT_EQ(canvas.calls()[0].radius, 5);
  EXPECT_EQ(canvas.calls()[0].color, SK_ColorRED);
  EXPECT_EQ(canvas.calls()[1].kind, Canvas::Call::Kind::kText);
  EXPECT_EQ(canvas.calls()[1].text, u"x");
  EXPECT_EQ(canvas.calls()[1].font_list, font);
  EXPECT_EQ(canvas.calls()[1].flags, Canvas::TEXT_ALIGN_CENTER);

  int width = 0;
  int height = 0;
  Canvas::SizeStringInt(u"abc", font, &width, &height, 0, Canvas::NO_ELLIPSIS);
  EXPECT_EQ(width, 15);
  EXPECT_EQ(height, 10);
}

}  // namespace
}  // namespace gfx
