// The tab hover mode a window's profile chose: a plain tooltip, a hover
// card, or a hover card with a page preview. Read when it is needed, so a
// change shows at the next hover.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_PELVA_TAB_HOVER_MODE_H_
#define BROWSER_UI_VIEWS_TABS_PELVA_TAB_HOVER_MODE_H_

class Browser;

enum class TabHoverMode { kTooltip = 0, kCard = 1, kCardWithPreview = 2 };

// The mode of `browser`'s profile; an unknown value, and a null `browser`
// or profile, count as a card (the setting's default).
TabHoverMode GetTabHoverMode(const Browser* browser);

#endif  // BROWSER_UI_VIEWS_TABS_PELVA_TAB_HOVER_MODE_H_
