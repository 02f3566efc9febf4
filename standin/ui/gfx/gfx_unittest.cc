/*
 * Checks font metrics, the recording canvas, box arithmetic, shadow margins, colour blending and
 * string truncation against literal expected values. The table-driven tests use EXPECT, so later
 * rows still run after a failure, and stream row data to show which one failed. ASSERT guards the
 * call counts, because the lines after it index the recorded calls.
 */
#include <string>

#include <gtest/gtest.h>

#include <limits>

#include "ui/gfx/canvas.h"
#include "ui/gfx/color_utils.h"
#include "ui/gfx/font_list.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/shadow_value.h"
#include "ui/gfx/skia_paint_util.h"
#include "ui/gfx/text_elider.h"

namespace gfx {
namespace {

// Height is size + 2 and a unit's width is half of that, rounded down. Sizes 7 and 8 cover both
// parities: 9 / 2 = 4 gives 12 for three units, 10 / 2 = 5 gives 15.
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

  // Chaining shows that each derivation keeps what it does not name: the weight step must leave
  // the size at 14.
  const FontList header = base.DeriveWithSizeDelta(1).DeriveWithWeight(
      Font::Weight::SEMIBOLD);
  EXPECT_EQ(header.GetFontSize(), 14);
  EXPECT_EQ(header.GetFontWeight(), Font::Weight::SEMIBOLD);

  // Derive replaces style and weight outright, so the semibold of its source must not carry over.
  const FontList smaller = header.Derive(-2, Font::NORMAL, Font::Weight::NORMAL);
  EXPECT_EQ(smaller.GetFontSize(), 12);
  EXPECT_EQ(smaller.GetFontWeight(), Font::Weight::NORMAL);
}

// A bound of 100 leaves size 13, since the search only shrinks. 15 is exactly the height of size
// 13 and still fits, 14 forces size 12, and 0 cannot be met and ends at size 1.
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

  // SizeStringInt must agree with the font's own metrics at size 8: 3 * 5 wide and 8 + 2 high.
  int width = 0;
  int height = 0;
  Canvas::SizeStringInt(u"abc", font, &width, &height, 0, Canvas::NO_ELLIPSIS);
  EXPECT_EQ(width, 15);
  EXPECT_EQ(height, 10);
}

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// The first row moves the left edge from 10 to 18 and the right from 310 to 302, hence width 284;
// outset gives 2 to 318, hence 316. The last row uses kMin insets, whose negation does not fit an
// int and must saturate to kMax.
TEST(RectTest, InsetAndOutsetSaturate) {
  const struct {
    Rect rect;
    Insets insets;
    Rect inset;
    Rect outset;
  } kCases[] = {
      {{10, 20, 300, 34},
       Insets::TLBR(7, 8, 9, 8),
       {18, 27, 284, 18},
       {2, 13, 316, 50}},
      // Insets wider than the rectangle leave it empty, never negative.
      {{0, 0, 7, 16}, Insets::TLBR(0, 5, 0, 5), {5, 0, 0, 16}, {-5, 0, 17, 16}},
      {{0, 0, 10, 10},
       Insets(kMax),
       {kMax, kMax, 0, 0},
       {-kMax, -kMax, kMax, kMax}},
      {{kMax - 1, 0, 1, 1},
       Insets::TLBR(0, kMin, 0, kMin),
       {-2, 0, kMax, 1},
       {kMax, 0, 0, 1}},
  };
  for (const auto& c : kCases) {
    Rect inset = c.rect;
    inset.Inset(c.insets);
    EXPECT_EQ(inset, c.inset)
        << c.rect.ToString() << " -> " << inset.ToString();
    // Starts again from the row's rectangle, as Inset and Outset change the object in place and a
    // saturated or emptied box cannot be restored.
    Rect outset = c.rect;
    outset.Outset(c.insets);
    EXPECT_EQ(outset, c.outset)
        << c.rect.ToString() << " -> " << outset.ToString();
  }
}

// At 1.5, x = 3 with width 1 spans 4.5 to 6, which encloses 5 to 6. An empty box at 1 gets its
// origin rounded up to 2 and its far edge down to 1, and must come out with size 0, not -1.
TEST(RectTest, ScaleToEnclosedRectRoundsInwardsAndSaturates) {
  const struct {
    Rect rect;
    float scale;
    Rect expected;
  } kCases[] = {
      {{3, 0, 1, 16}, 1.0f, {3, 0, 1, 16}},
      {{3, 0, 1, 16}, 2.0f, {6, 0, 2, 32}},
      {{3, 0, 1, 16}, 1.5f, {5, 0, 1, 24}},
      {{1, 1, 1, 1}, 1.5f, {2, 2, 1, 1}},
      {{1, 1, 0, 0}, 1.5f, {2, 2, 0, 0}},
      {{0, 0, kMax, 10}, 2.0f, {0, 0, kMax, 20}},
      {{-kMax, 0, 10, 10}, 4.0f, {kMin, 0, 0, 40}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ScaleToEnclosedRect(c.rect, c.scale), c.expected)
        << c.rect.ToString() << " * " << c.scale << " -> "
        << ScaleToEnclosedRect(c.rect, c.scale).ToString();
  }
}

// Blur 16 with offset (0, 1) gives 8 - 1 = 7 above and 8 + 1 = 9 below. Blur 5 with offset (-2, 3)
// shows fractions going up: 2.5 + 2 becomes 5 on the left and 2.5 - 2 becomes 1 on the right.
TEST(ShadowValueTest, MarginIsHalfTheBlurLessOrPlusTheOffset) {
  const struct {
    ShadowValues shadows;
    Insets margin;
  } kCases[] = {
      {{}, Insets()},
      {{ShadowValue({0, 1}, 16, SK_ColorBLACK)}, Insets::TLBR(7, 8, 9, 8)},
      {{ShadowValue({-2, 3}, 5, SK_ColorBLACK)}, Insets::TLBR(0, 5, 6, 1)},
      // An offset past the blur leaves that side at 0.
      {{ShadowValue({0, 20}, 4, SK_ColorBLACK)}, Insets::TLBR(0, 2, 22, 2)},
      // The widest shadow wins on each side.
      {{ShadowValue({0, 4}, 2, SK_ColorBLACK),
        ShadowValue({3, 0}, 8, SK_ColorBLACK)},
       Insets::TLBR(4, 1, 5, 7)},
      {{ShadowValue({0, kMax}, 4, SK_ColorBLACK)}, Insets::TLBR(0, 2, kMax, 2)},
  };
  for (const auto& c : kCases) {
    const Insets margin = ShadowValue::GetMargin(c.shadows);
    EXPECT_EQ(margin, c.margin)
        << c.shadows.size() << " shadows: " << margin.top() << ","
        << margin.left() << "," << margin.bottom() << "," << margin.right();
  }
}

TEST(CanvasTest, RecordsScaleAntiAliasingAndShadowsOfEachCall) {
  Canvas canvas(2.0f);
  canvas.DrawRoundRect(Rect(0, 0, 4, 4), 1, SK_ColorRED);
  // The order matters: the call returns the old factor, and only drawing recorded after it has
  // scale 1. The first rectangle must therefore keep 2.
  EXPECT_EQ(canvas.UndoDeviceScaleFactor(), 2.0f);
  cc::PaintFlags flags;
  flags.setColor(SK_ColorWHITE);
  flags.setAntiAlias(true);
  const ShadowValues shadows{ShadowValue({0, 1}, 16, SK_ColorBLACK)};
  flags.setLooper(CreateShadowDrawLooper(shadows));
  canvas.DrawRoundRect(Rect(1, 2, 3, 4), 2, flags);

  ASSERT_EQ(canvas.calls().size(), 2u);
  const Canvas::Call& before = canvas.calls()[0];
  EXPECT_EQ(before.scale, 2.0f);
  EXPECT_FALSE(before.anti_alias);
  EXPECT_TRUE(before.shadows.empty());
  const Canvas::Call& after = canvas.calls()[1];
  EXPECT_EQ(after.scale, 1.0f);
  EXPECT_EQ(after.color, SK_ColorWHITE);
  EXPECT_TRUE(after.anti_alias);
  EXPECT_EQ(after.shadows, shadows);
  // No shadows means no looper at all, not an empty one.
  EXPECT_EQ(CreateShadowDrawLooper({}), nullptr);
}

// White at alpha 128 moves toward 0x20 in red: (32 * 128 + 255 * 127) / 255 = 143.06, which is
// 0x8F. Alpha 0 must return the colour untouched, and 255 the endpoint itself.
TEST(ColorUtilsTest, BlendsTowardTheMostContrastingColour) {
  const struct {
    SkColor color;
    SkAlpha alpha;
    SkColor expected;
  } kCases[] = {
      // Dark colours blend toward white, rounded to the nearest channel.
      {0xFF13052A, 0, 0xFF13052A},
      {0xFF13052A, 26, 0xFF2B1E40},
      {0xFF13052A, 41, 0xFF392D4C},
      {0xFF000000, 255, 0xFFFFFFFF},
      // Light ones toward the darkest grey.
      {0xFFFFFFFF, 255, 0xFF202124},
      {0xFFFFFFFF, 128, 0xFF8F9091},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(color_utils::BlendTowardMaxContrast(c.color, c.alpha),
              c.expected)
        << std::hex << c.color << " by " << std::dec << int{c.alpha};
  }
  EXPECT_DOUBLE_EQ(color_utils::GetRelativeLuminance(SK_ColorBLACK), 0);
  // White needs a tolerance because its three weights are summed in floating point; black is a sum
  // of exact zeros.
  EXPECT_NEAR(color_utils::GetRelativeLuminance(SK_ColorWHITE), 1, 1e-9);
}

// Lengths are in UTF-16 units and the ellipsis takes one. With 4 units for "ab", an emoji and
// "cd", three remain, which would split the emoji's pair, so only "ab" is kept.
TEST(TextEliderTest, TruncateStringCountsTheEllipsisInTheLength) {
  const struct {
    const char16_t* text;
    size_t length;
    BreakType break_type;
    const char16_t* truncated;
  } kCases[] = {
      {u"two words", 9, WORD_BREAK, u"two words"},
      {u"two words", 0, WORD_BREAK, u""},
      {u"two words", 1, WORD_BREAK, u"\u2026"},
      // After the last whole word that fits, without the space before the
      // cut.
      {u"one two three", 9, WORD_BREAK, u"one two\u2026"},
      // The space after "two" does not fit, so neither does the word.
      {u"one two three", 8, WORD_BREAK, u"one\u2026"},
      {u"one two three", 7, WORD_BREAK, u"one\u2026"},
      // A first word too long for the length is cut within.
      {u"abcdefghij klm", 5, WORD_BREAK, u"abcd\u2026"},
      {u"one two three", 7, CHARACTER_BREAK, u"one tw\u2026"},
      // Never between the halves of a surrogate pair.
      {u"ab\U0001F600cd", 4, CHARACTER_BREAK, u"ab\u2026"},
      {u"ab\U0001F600cd", 5, WORD_BREAK, u"ab\U0001F600\u2026"},
  };
  for (const auto& c : kCases) {
    const std::u16string truncated =
        TruncateString(c.text, c.length, c.break_type);
    EXPECT_EQ(truncated, c.truncated) << c.length;
    // An upper bound rather than equality, since backing up to a word or pair boundary can leave
    // units unused.
    EXPECT_LE(truncated.size(), c.length);
  }
}

}  // namespace
}  // namespace gfx
