// The browser's layout constants and insets by the platform's numbers, for
// the normal and the touch layout.
//
//   gfx::Insets insets = GetLayoutInsets(TOOLBAR_BUTTON);  // 5, or 12
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_LAYOUT_CONSTANTS_H_
#define STANDIN_CHROME_BROWSER_UI_LAYOUT_CONSTANTS_H_

#include "ui/base/pointer/touch_ui_controller.h"
#include "ui/gfx/geometry/insets.h"

enum LayoutInset {
  // The space around a toolbar button's icon.
  TOOLBAR_BUTTON = 6,
};

enum LayoutConstant {
  // The space between the location bar's elements.
  LOCATION_BAR_ELEMENT_PADDING = 9,
  // The space between the toolbar's elements.
  TOOLBAR_STANDARD_SPACING = 28,
};

inline int GetLayoutConstant(LayoutConstant constant) {
  switch (constant) {
    case LOCATION_BAR_ELEMENT_PADDING:
      return 2;
    case TOOLBAR_STANDARD_SPACING:
      return ui::TouchUiController::Get()->touch_ui() ? 12 : 9;
  }
  return 0;
}

inline gfx::Insets GetLayoutInsets(LayoutInset inset) {
  const bool touch = ui::TouchUiController::Get()->touch_ui();
  switch (inset) {
    case TOOLBAR_BUTTON:
      return gfx::Insets(touch ? 12 : 5);
  }
  return gfx::Insets();
}

#endif  // STANDIN_CHROME_BROWSER_UI_LAYOUT_CONSTANTS_H_
