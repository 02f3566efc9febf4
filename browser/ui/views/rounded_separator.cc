/*
 * Sizes and paints a thin rounded bar. The preferred size is computed in points from the insets,
 * while OnPaint works in device pixels: it picks the colour, undoes the canvas scale, scales the
 * contents itself and draws one round rect at least a pixel wide and high.
 */
#include "browser/ui/views/rounded_separator.h"

#include <algorithm>

#include "cc/paint/paint_flags.h"
#include "ui/accessibility/ax_enums.mojom.h"
#include "ui/base/l10n/l10n_util.h"
#include "ui/color/color_id.h"
#include "ui/color/color_provider.h"
#include "ui/gfx/canvas.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/strings/grit/ui_strings.h"

namespace {

// `width` + `a` + `b`, saturating, never below 0.
int SaturatedExtent(int width, int a, int b) {
  // Insets of 3 and 3 around a width of 1 give 7; insets of -10 and -10 give -19, raised to 0.
  return std::max(
      0, gfx::internal::ClampAdd(width, gfx::internal::ClampAdd(a, b)));
}

}  // namespace

RoundedSeparator::RoundedSeparator() {
  // As the platform's separator presents itself to assistive technology.
  SetAccessibilityProperties(
      ax::mojom::Role::kSplitter,
      l10n_util::GetStringUTF16(IDS_APP_ACCNAME_SEPARATOR));
}

RoundedSeparator::~RoundedSeparator() = default;

void RoundedSeparator::SetColor(SkColor color) {
  color_ = color;
  SchedulePaint();
}

gfx::Size RoundedSeparator::CalculatePreferredSize() const {
  const gfx::Insets insets = GetInsets();
  return gfx::Size(SaturatedExtent(1, insets.left(), insets.right()),
                   SaturatedExtent(std::max(preferred_height_, 0), insets.top(),
                                   insets.bottom()));
}

void RoundedSeparator::OnPaint(gfx::Canvas* canvas) {
  // The placeholder remains only when no colour is set and the view has no colour provider.
  SkColor color = ui::kPlaceholderColor;
  if (color_) {
    color = *color_;
  } else if (const ui::ColorProvider* provider = GetColorProvider()) {
    color = provider->GetColor(ui::kColorSeparator);
  }

  // From here on coordinates are device pixels, so the bar's ends round on
  // whole pixels.
  const float dsf = canvas->UndoDeviceScaleFactor();
  gfx::Rect contents = GetContentsBounds();
  if (dsf != 1.0f) {
    // Rounds inwards: at 1.5, x 3 and width 1 span 4.5 to 6, which leaves x 5 and width 1.
    contents = gfx::ScaleToEnclosedRect(contents, dsf);
  }
  // Empty contents, as when the insets exceed the view, still paint one pixel.
  if (contents.width() < 2) {
    contents.set_width(1);
  }
  if (contents.height() < 2) {
    contents.set_height(1);
  }

  cc::PaintFlags flags;
  flags.setAntiAlias(true);
  flags.setColor(color);
  // Integer division: a width of 3 gives radius 1, a width of 1 gives 0, a square-ended bar.
  canvas->DrawRoundRect(contents, contents.width() / 2, flags);

  View::OnPaint(canvas);
}
