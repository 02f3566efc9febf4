// What changed about a tab, for TabStripModelObserver::TabChangedAt().

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_CHANGE_TYPE_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_CHANGE_TYPE_H_

enum class TabChangeType {
  // Only the loading state.
  kLoadingOnly,
  // Anything shown for the tab.
  kAll,
};

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_CHANGE_TYPE_H_
