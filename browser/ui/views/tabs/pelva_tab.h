// A tab of the system's strips: its tooltip follows the tab hover mode (the
// platform's title and alert text in tooltip mode), a click selects it
// anywhere but on its buttons, its content sits 4 further right, and its
// mute toggle is checked again once an activation's layout is done.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_PELVA_TAB_H_
#define BROWSER_UI_VIEWS_TABS_PELVA_TAB_H_

#include <string>

#include "chrome/browser/ui/views/tabs/tab.h"

class PelvaTab : public Tab {
 public:
  // The platform's tab metadata stays: a PelvaTab is a Tab by it.
  using Tab::Tab;

  // Tab:
  void ActiveStateChanged() override;
  // The whole width less the visible alert indicator and close button,
  // never below 0.
  int GetWidthOfLargestSelectableRegion() const override;
  // views::View:
  std::u16string GetTooltipText(const gfx::Point& point) const override;
  gfx::Insets GetInsets() const override;
};

#endif  // BROWSER_UI_VIEWS_TABS_PELVA_TAB_H_
