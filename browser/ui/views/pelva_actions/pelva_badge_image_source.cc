/*
 * Paints an action icon's badge, either a text on a rounded rectangle or a bare dot, and tells the
 * base class where the icon and a custom graphic go. PaintBadge() first fits the font to the text,
 * then derives the badge's width from the measured text, and only then draws the background and
 * the text over it.
 */
#include "browser/ui/views/pelva_actions/pelva_badge_image_source.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/strings/utf_string_conversions.h"
#include "ui/gfx/font_list.h"

namespace {

// Below this text width the badge pads the text by 4, else by 2.
constexpr int kNarrowTextWidth = 13;
// The text's font shrinks until the text is narrower than this.
constexpr int kMaxTextWidth = 15;
// A narrow, short text may take up to this many larger sizes, while it
// stays within this width.
constexpr int kMaxGrowSteps = 5;
// One below kNarrowTextWidth, so a text that was grown still counts as narrow.
constexpr int kMaxGrownTextWidth = 12;
constexpr int kShortTextHeight = 9;

// Drops the colour's alpha, so a translucent badge colour is painted solid.
SkColor Opaque(SkColor color) {
  return SkColorSetA(color, SK_AlphaOPAQUE);
}

// Rounds down for negative values too: -3 gives -2, where integer division would give -1.
int FloorHalf(int value) {
  return static_cast<int>(std::floor(value / 2.0));
}

}  // namespace

PelvaBadgeImageSource::PelvaBadgeImageSource(const gfx::Size& size,
                                             bool dot_mode,
                                             int custom_graphic_size,
                                             int horizontal_adjustment)
    : IconWithBadgeImageSource(size),
      dot_mode_(dot_mode),
      custom_graphic_size_(custom_graphic_size),
      horizontal_adjustment_(horizontal_adjustment) {}

PelvaBadgeImageSource::PelvaBadgeImageSource(
    const gfx::Size& size,
    GetColorProviderCallback get_color_provider,
    bool dot_mode,
    int custom_graphic_size,
    int horizontal_adjustment)
    : IconWithBadgeImageSource(size, std::move(get_color_provider)),
      dot_mode_(dot_mode),
      custom_graphic_size_(custom_graphic_size),
      horizontal_adjustment_(horizontal_adjustment) {}

PelvaBadgeImageSource::~PelvaBadgeImageSource() = default;

void PelvaBadgeImageSource::PaintBadge(gfx::Canvas* canvas) {
  const Badge* const badge = this->badge();
  if (!badge) {
    return;
  }
  const int icon_width = size().width();
  // A badge without text is drawn only in dot mode, at the smallest width.
  if (badge->text.empty()) {
    if (dot_mode_) {
      canvas->DrawRoundRect(
          gfx::Rect(icon_width - kBadgeRightOffset, kBadgeTop, kBadgeMinWidth,
                    kBadgeHeight),
          kBadgeRadius, Opaque(badge->background_color));
    }
    return;
  }

  const std::u16string text = base::UTF8ToUTF16(badge->text);
  // The platform's base UI font.
  gfx::FontList font = gfx::FontList().DeriveWithHeightUpperBound(
      kMaxTextHeight);
  int text_width = 0;
  int text_height = 0;
  gfx::Canvas::SizeStringInt(text, font, &text_width, &text_height, 0,
                             gfx::Canvas::NO_ELLIPSIS);

  // The two cases are chosen by the first measure: a text that shrank below
  // the narrow width keeps the wide text's padding and is not grown again.
  int padding;
  if (text_width >= kNarrowTextWidth) {
    padding = 2;
    if (text_width >= kMaxTextWidth) {
      // One step fewer than the font size, so the font stops at size 1 even if the text is still
      // too wide: from size 10 there are at most 9 steps.
      const int attempts = font.GetFontSize() - 1;
      for (int i = 0; i < attempts && text_width >= kMaxTextWidth; ++i) {
        font = font.Derive(-1, gfx::Font::NORMAL, gfx::Font::Weight::NORMAL);
        gfx::Canvas::SizeStringInt(text, font, &text_width, &text_height, 0,
                                   gfx::Canvas::NO_ELLIPSIS);
      }
    }
  } else {
    padding = 4;
    if (text_height <= kShortTextHeight) {
      for (int i = 0; i < kMaxGrowSteps; ++i) {
        const gfx::FontList bigger =
            font.Derive(1, gfx::Font::NORMAL, gfx::Font::Weight::NORMAL);
        int width = 0;
        int height = 0;
        gfx::Canvas::SizeStringInt(text, bigger, &width, &height, 0,
                                   gfx::Canvas::NO_ELLIPSIS);
        // Leaves before the larger font is taken, so `font`, `text_width` and `text_height` keep
        // describing the same font.
        if (height > kMaxTextHeight || width > kMaxGrownTextWidth) {
          break;
        }
        font = bigger;
        text_width = width;
        text_height = height;
      }
    }
  }

  int badge_width = padding + text_width;
  // A narrow text 8 wide makes 12 and gets the minimum width; one 9 wide makes 13 and keeps it.
  if (badge_width < kNarrowTextWidth) {
    badge_width = kBadgeMinWidth;
  }
  // Gives the badge the icon's parity: in an icon 16 wide, 13 becomes 14.
  if (icon_width != 0 && badge_width % 2 != icon_width % 2) {
    ++badge_width;
  }

  // The left edge is fixed, so a longer text extends the badge to the right.
  const gfx::Rect badge_rect(icon_width - kBadgeRightOffset, kBadgeTop,
                             badge_width, kBadgeHeight);
  PaintBadgeBackground(badge_rect, canvas);

  gfx::Rect text_rect = badge_rect;
  // A text 4 lower than the limit gets 4 / 2 + 1 = 3 at the top and at the bottom, which keeps it
  // centred.
  const int inset = (kMaxTextHeight - text_height) / 2 + 1;
  text_rect.Inset(gfx::Insets::TLBR(inset, 0, inset, 0));
  // A fully transparent text colour counts as not set and becomes white; a partly transparent one
  // is used as it is.
  const SkColor text_color = SkColorGetA(badge->text_color) != 0
                                 ? badge->text_color
                                 : SK_ColorWHITE;
  canvas->DrawStringRectWithFlags(text, font, text_color, text_rect,
                                  gfx::Canvas::TEXT_ALIGN_CENTER);
}

// Needs a badge to be set, which PaintBadge() has checked before it calls this.
void PelvaBadgeImageSource::PaintBadgeBackground(const gfx::Rect& rect,
                                                 gfx::Canvas* canvas) {
  canvas->DrawRoundRect(rect, kBadgeRadius,
                        Opaque(badge()->background_color));
}

gfx::Rect PelvaBadgeImageSource::GetIconAreaRect() const {
  return gfx::Rect(size());
}

std::optional<int> PelvaBadgeImageSource::GetCustomGraphicSize() {
  return custom_graphic_size_;
}

// The adjustment is added before halving, so it moves the graphic by half its value: with width 28
// and graphic 16, an adjustment of 4 moves it from 6 to 8.
std::optional<int> PelvaBadgeImageSource::GetCustomGraphicXOffset() {
  return FloorHalf(size().width() + horizontal_adjustment_ -
                   custom_graphic_size_);
}

// A graphic taller than the image gets a negative offset and overhangs: height 15 and graphic 18
// give -2.
std::optional<int> PelvaBadgeImageSource::GetCustomGraphicYOffset() {
  return FloorHalf(size().height() - custom_graphic_size_);
}
