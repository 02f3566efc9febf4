// Whether a tab strip's mute indicators may be clicked: the tab strips of a
// window ask this with their window.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_PELVA_TAB_STRIP_MUTE_INDICATOR_H_
#define BROWSER_UI_VIEWS_TABS_PELVA_TAB_STRIP_MUTE_INDICATOR_H_

class Browser;

// True when the window's profile turned clicks on the mute indicator off;
// false without a window or profile.
bool IsMuteIndicatorNotClickable(const Browser* browser);

#endif  // BROWSER_UI_VIEWS_TABS_PELVA_TAB_STRIP_MUTE_INDICATOR_H_
