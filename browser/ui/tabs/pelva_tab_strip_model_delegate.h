// The system's tab strip delegate: while pinned tabs are shared across
// windows, a pinned tab may not move to another window.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_TABS_PELVA_TAB_STRIP_MODEL_DELEGATE_H_
#define BROWSER_UI_TABS_PELVA_TAB_STRIP_MODEL_DELEGATE_H_

#include "chrome/browser/ui/browser_tab_strip_model_delegate.h"

class PelvaTabStripModelDelegate : public chrome::BrowserTabStripModelDelegate {
 public:
  using chrome::BrowserTabStripModelDelegate::BrowserTabStripModelDelegate;

  // chrome::BrowserTabStripModelDelegate:
  // REQUIRES: every index lies in the window's strip (checked).
  bool CanMoveTabsToWindow(const std::vector<int>& indices) override;
};

#endif  // BROWSER_UI_TABS_PELVA_TAB_STRIP_MODEL_DELEGATE_H_
