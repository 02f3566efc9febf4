// The system's own colour ids, numbered on from the browser's so that one
// provider resolves them all.
//
//   provider->GetColor(kColorLocationBarShadow);
//
// Constants.

#ifndef BROWSER_UI_COLOR_PELVA_COLOR_ID_H_
#define BROWSER_UI_COLOR_PELVA_COLOR_ID_H_

#include "chrome/browser/ui/color/chrome_color_id.h"

enum PelvaColorIds : ui::ColorId {
  kPelvaColorsStart = kChromeColorsEnd,
  // The location bar's focus ring in private windows, and its hover shadow.
  kColorLocationBarFocusRingPrivate = kPelvaColorsStart,
  kColorLocationBarShadow,
  kPelvaColorsEnd,
};

#endif  // BROWSER_UI_COLOR_PELVA_COLOR_ID_H_
