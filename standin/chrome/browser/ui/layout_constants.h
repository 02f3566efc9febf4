// The browser's layout insets by the platform's numbers, for the normal
// and the touch layout.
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

inline gfx::Insets GetLayoutInsets(LayoutInset inset) {
  const bool touch = ui::TouchUiController::Get()->touch_ui();
  switch (inset) {
    case TOOLBAR_BUTTON:
      return gfx::Insets(touch ? 12 : 5);
  }
  return gfx::Insets();
}

#endif  // STANDIN_CHROME_BROWSER_UI_LAYOUT_CONSTANTS_H_
