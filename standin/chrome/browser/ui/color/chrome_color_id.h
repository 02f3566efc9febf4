// The browser's colour ids, numbered on from the native UI's.
//
//   provider->GetColor(kColorToolbarButtonIcon);
//
// Threading: constants only.

#ifndef STANDIN_CHROME_BROWSER_UI_COLOR_CHROME_COLOR_ID_H_
#define STANDIN_CHROME_BROWSER_UI_COLOR_CHROME_COLOR_ID_H_

#include "ui/color/color_id.h"

enum ChromeColorIds : ui::ColorId {
  kChromeColorsStart = ui::kUiColorsEnd,
  kColorToolbarButtonIcon = kChromeColorsStart,
  kColorToolbarButtonIconInactive,
  // The new tab page's.
  kColorNewTabPageBackground,
  // An infobar's background, text and close button.
  kColorInfoBarBackground,
  kColorInfoBarForeground,
  kColorInfoBarButtonIcon,
  kColorInfoBarButtonIconHovered,
  // The toolbar, and its buttons' alert highlight and expanded text.
  kColorToolbar,
  kColorToolbarButtonHighlight,
  kColorToolbarButtonTextExpanded,
  kColorAppMenuHighlightSeverityLow,
  kColorAppMenuHighlightSeverityMedium,
  kColorAppMenuHighlightSeverityHigh,
  // The bookmark bar's saved tab group colours: each group colour in a
  // window painted active, then inactive (see tab_group_theme.h).
  kColorTabGroupBookmarkBarFirst,
  kColorTabGroupBookmarkBarLast = kColorTabGroupBookmarkBarFirst + 17,
  // The omnibox's and toolbar's ids that themes set, at the platform's
  // numbers.
  kColorOmniboxResultsBackground = 1001,
  kColorOmniboxResultsBackgroundHovered = 1002,
  kColorOmniboxResultsBackgroundSelected = 1004,
  kColorOmniboxText = 1043,
  // The picture-in-picture window's icons.
  kColorPipWindowForeground = 1071,
  kColorToolbarBackgroundSubtleEmphasis = 1579,
  kColorToolbarBackgroundSubtleEmphasisHovered = 1580,
  kChromeColorsEnd,
};

#endif  // STANDIN_CHROME_BROWSER_UI_COLOR_CHROME_COLOR_ID_H_
