/*
 * Checks what the badge image draws by painting it on a canvas that records its calls, then
 * comparing boxes, radius, colours, font and text with literal numbers. Paint builds a source,
 * gives it a badge if a text was passed, draws it and hands back the recorded calls; a badge with
 * text yields a round box first and its text second. The last two tests skip the full drawing and
 * call the background painter and the icon placement getters directly.
 */
#include "browser/ui/views/pelva_actions/pelva_badge_image_source.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "ui/gfx/canvas.h"

namespace {

using Kind = gfx::Canvas::Call::Kind;

constexpr SkColor kTextColor = SkColorSetARGB(0xff, 0x10, 0x20, 0x30);
// Alpha 0x40 here and 0xff in the opaque twin below let a test tell a background drawn as given
// from one forced opaque.
constexpr SkColor kBackground = SkColorSetARGB(0x40, 0xfb, 0x54, 0x2b);
constexpr SkColor kOpaqueBackground = SkColorSetA(kBackground, 0xff);

std::unique_ptr<PelvaBadgeImageSource> MakeSource(int width,
                                                  int height,
                                                  bool dot_mode) {
  return std::make_unique<PelvaBadgeImageSource>(gfx::Size(width, height),
                                                 dot_mode, 18, -2);
}

std::vector<gfx::Canvas::Call> Paint(int icon_width,
                                     bool dot_mode,
                                     std::optional<std::string> text,
                                     SkColor text_color = kTextColor) {
  auto source = MakeSource(icon_width, 28, dot_mode);
  // No text means no badge is set at all, while an empty string sets a badge whose text is empty;
  // the dot cases depend on that difference.
  if (text) {
    source->SetBadge(std::make_unique<IconWithBadgeImageSource::Badge>(
        *text, text_color, kBackground));
  }
  gfx::Canvas canvas;
  source->Draw(&canvas);
  return canvas.calls();
}

// A badge with text: its box, the text's box inside it and the text's font
// size.
TEST(PelvaBadgeImageSourceTest, BadgeGeometry) {
  // Left edges are the icon width less 16: 28 gives 12, 27 gives 11 and 0 gives -16. The text box
  // keeps its middle at y 8 whatever the font size of the row: 3 + 10 / 2, 5 + 6 / 2 and 6 + 4 /
  // 2.
  const struct {
    int icon_width;
    const char* text;
    gfx::Rect badge;
    gfx::Rect text_rect;
    int font_size;
  } kCases[] = {
      // One character stays at the least width, its parity the icon's.
      {28, "A", {12, 2, 12, 12}, {12, 3, 12, 10}, 8},
      {27, "A", {11, 2, 13, 12}, {11, 3, 13, 10}, 8},
      // Narrow text padded by 4.
      {28, "AB", {12, 2, 14, 12}, {12, 3, 14, 10}, 8},
      {27, "AB", {11, 2, 15, 12}, {11, 3, 15, 10}, 8},
      // Three characters: the font shrinks one size, the badge widens.
      {28, "ABC", {12, 2, 14, 12}, {12, 3, 14, 10}, 7},
      {27, "ABC", {11, 2, 15, 12}, {11, 3, 15, 10}, 7},
      {28, "99+", {12, 2, 14, 12}, {12, 3, 14, 10}, 7},
      // A zero-width icon imposes no parity.
      {0, "ABC", {-16, 2, 14, 12}, {-16, 3, 14, 10}, 7},
      {0, "A", {-16, 2, 12, 12}, {-16, 3, 12, 10}, 8},
      // Longer texts shrink further; a small font sits lower in the box.
      {28, "12345", {12, 2, 12, 12}, {12, 5, 12, 6}, 3},
      {28, "1234567890", {12, 2, 12, 12}, {12, 6, 12, 4}, 1},
      // Shrinking stops after (size - 1) steps even if the text is wide.
      {28, "12345678901234567890", {12, 2, 22, 12}, {12, 6, 22, 4}, 1},
      {27, "12345678901234567890", {11, 2, 23, 12}, {11, 6, 23, 4}, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.icon_width << " \"" << c.text << "\"");
    const std::vector<gfx::Canvas::Call> calls =
        Paint(c.icon_width, false, c.text);
    // The entries are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Kind::kRoundRect);
    EXPECT_EQ(calls[0].rect, c.badge);
    EXPECT_EQ(calls[0].radius, 5);
    EXPECT_EQ(calls[0].color, kOpaqueBackground);
    EXPECT_EQ(calls[1].kind, Kind::kText);
    EXPECT_EQ(calls[1].rect, c.text_rect);
    EXPECT_EQ(calls[1].font_list.GetFontSize(), c.font_size);
    EXPECT_EQ(calls[1].font_list.GetFontWeight(), gfx::Font::Weight::NORMAL);
    EXPECT_EQ(calls[1].flags, gfx::Canvas::TEXT_ALIGN_CENTER);
    EXPECT_EQ(calls[1].color, kTextColor);
    EXPECT_EQ(calls[1].text, base::UTF8ToUTF16(c.text));
    // A width of 0 is left out because it sets no parity; otherwise 28 goes with 12, 14 or 22 and
    // 27 with 13, 15 or 23.
    if (c.icon_width != 0) {
      EXPECT_EQ(c.badge.width() % 2, c.icon_width % 2);
    }
  }
}

// Only a text colour with alpha 0 is replaced, by white; half-transparent text keeps its colour
// and alpha.
TEST(PelvaBadgeImageSourceTest, TextColour) {
  const struct {
    SkColor given;
    SkColor drawn;
  } kCases[] = {
      {kTextColor, kTextColor},
      {SkColorSetA(kTextColor, 0x80), SkColorSetA(kTextColor, 0x80)},
      {SkColorSetA(kTextColor, 0), SK_ColorWHITE},
      {SK_ColorTRANSPARENT, SK_ColorWHITE},
  };
  for (const auto& c : kCases) {
    const std::vector<gfx::Canvas::Call> calls =
        Paint(28, false, "7", c.given);
    ASSERT_EQ(calls.size(), 2u) << std::hex << c.given;
    EXPECT_EQ(calls[1].color, c.drawn) << std::hex << c.given;
  }
}

// The dot takes both dot mode and a badge with empty text; either alone draws nothing.
TEST(PelvaBadgeImageSourceTest, EmptyTextAndDotMode) {
  const struct {
    const char* name;
    bool dot_mode;
    std::optional<std::string> text;
    bool dot;
  } kCases[] = {
      {"no badge", false, std::nullopt, false},
      {"no badge, dot mode", true, std::nullopt, false},
      {"empty text", false, "", false},
      {"empty text, dot mode", true, "", true},
  };
  for (const auto& c : kCases) {
    const std::vector<gfx::Canvas::Call> calls = Paint(27, c.dot_mode, c.text);
    if (!c.dot) {
      EXPECT_TRUE(calls.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(calls.size(), 1u) << c.name;
    EXPECT_EQ(calls[0].kind, Kind::kRoundRect) << c.name;
    // The dot starts at 27 - 16 = 11 and stays 12 wide on this odd icon, where a badge with one
    // character would be 13.
    EXPECT_EQ(calls[0].rect, gfx::Rect(11, 2, 12, 12)) << c.name;
    EXPECT_EQ(calls[0].radius, 5) << c.name;
    EXPECT_EQ(calls[0].color, kOpaqueBackground) << c.name;
  }
  // Dot mode does not change a badge with text.
  EXPECT_EQ(Paint(27, true, "ABC")[0].rect, Paint(27, false, "ABC")[0].rect);
}

// Calls the painter with a box unlike the badge's own, which shows that the rect is used as passed
// while the radius stays 5. The badge is set first since it carries the background colour.
TEST(PelvaBadgeImageSourceTest, BackgroundIsOpaqueRoundedBox) {
  auto source = MakeSource(28, 28, false);
  source->SetBadge(std::make_unique<IconWithBadgeImageSource::Badge>(
      "1", kTextColor, kBackground));
  gfx::Canvas canvas;
  source->PaintBadgeBackground(gfx::Rect(1, 2, 30, 40), &canvas);
  ASSERT_EQ(canvas.calls().size(), 1u);
  EXPECT_EQ(canvas.calls()[0].rect, gfx::Rect(1, 2, 30, 40));
  EXPECT_EQ(canvas.calls()[0].radius, 5);
  EXPECT_EQ(canvas.calls()[0].color, kOpaqueBackground);
}

// The icon's square of 18 is centred in the width less the adjustment of 2,
// so one pixel left of centre, and offsets round down (also below zero).
TEST(PelvaBadgeImageSourceTest, IconPlacement) {
  // The x offset is (width - 2 - 18) / 2 and the y offset (height - 18) / 2, both rounded down:
  // width 27 gives 3.5 and so 3, width 15 gives -2.5 and so -3. Plain integer division would round
  // towards zero and give -2.
  const struct {
    int width;
    int height;
    int x_offset;
    int y_offset;
  } kCases[] = {
      {28, 28, 4, 5}, {27, 27, 3, 4}, {20, 18, 0, 0},
      {16, 16, -2, -1}, {15, 15, -3, -2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    auto source = MakeSource(c.width, c.height, false);
    EXPECT_EQ(source->GetIconAreaRect(), gfx::Rect(0, 0, c.width, c.height));
    EXPECT_EQ(source->GetCustomGraphicSize(), 18);
    EXPECT_EQ(source->GetCustomGraphicXOffset(), c.x_offset);
    EXPECT_EQ(source->GetCustomGraphicYOffset(), c.y_offset);
  }
}

}  // namespace
