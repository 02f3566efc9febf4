// The tab container of the system's strips: closing its last tab changes
// its preferred size, a finished animation lays every child out at once, a
// tab whose group's views are gone leaves the group before the slots are
// shown, and its animations and the drag's stop before it goes.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_PELVA_TAB_CONTAINER_H_
#define BROWSER_UI_VIEWS_TABS_PELVA_TAB_CONTAINER_H_

#include "chrome/browser/ui/views/tabs/tab_container.h"

class PelvaTabContainer : public TabContainerImpl {
  VIEWS_METADATA_DECLARED_IN("PelvaTabContainer",
                             "pelva/browser/ui/views/tabs/pelva_tab_container",
                             TabContainerImpl)

 public:
  using TabContainerImpl::TabContainerImpl;
  // The drag context's animations stop first, then the container's own.
  ~PelvaTabContainer() override;

  // TabContainerImpl:
  void OnTabCloseAnimationCompleted(Tab* tab) override;
  void CompleteAnimationAndLayout() override;
  void SetTabSlotVisibility() override;
};

#endif  // BROWSER_UI_VIEWS_TABS_PELVA_TAB_CONTAINER_H_
