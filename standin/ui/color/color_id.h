// Colour ids of the native UI. The browser's ids follow these
// (chrome/browser/ui/color/chrome_color_id.h) and the system's follow the
// browser's, so that one provider resolves every id of all three. Values
// that callers or stored data depend on are pinned below.
//
//   provider->GetColor(ui::kColorSeparator);
//
// Threading: constants only.

#ifndef STANDIN_UI_COLOR_COLOR_ID_H_
#define STANDIN_UI_COLOR_COLOR_ID_H_

namespace ui {

using ColorId = int;

enum ColorIds : ColorId {
  kUiColorsStart = 0,
  // Only the ids the browser's views read are listed; each keeps the
  // platform's number.
  kColorMenuIcon = 369,
  kColorSeparator = 409,
  // The outline of large bubbles' shadows.
  kColorBubbleBorderShadowLarge,
  // Texts.
  kColorLabelForeground,
  kColorLabelForegroundSecondary,
  kUiColorsEnd,
};

static_assert(kColorSeparator == 409);

}  // namespace ui

#endif  // STANDIN_UI_COLOR_COLOR_ID_H_
