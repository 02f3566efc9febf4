/*
 * The overrides run the platform's own step and add a little around it: the two completion steps
 * add their work after it, and the slot step does its ungrouping before it.
 */
#include "browser/ui/views/tabs/pelva_tab_container.h"

#include <memory>

#include "chrome/browser/ui/views/tabs/tab.h"
#include "chrome/browser/ui/views/tabs/tab_drag_context.h"

PelvaTabContainer::~PelvaTabContainer() {
  // A running animation would reach views the teardown destroys.
  if (drag_context()) {
    drag_context()->GetBoundsAnimator().Cancel();
  }
  bounds_animator().Cancel();
}

void PelvaTabContainer::OnTabCloseAnimationCompleted(Tab* tab) {
  TabContainerImpl::OnTabCloseAnimationCompleted(tab);
  if (GetTabCount() == 0) {
    // With one tab left after a close, nothing is announced.
    PreferredSizeChanged();
  }
}

void PelvaTabContainer::CompleteAnimationAndLayout() {
  TabContainerImpl::CompleteAnimationAndLayout();
  for (const std::unique_ptr<views::View>& child : children()) {
    child->LayoutImmediately();
  }
}

void PelvaTabContainer::SetTabSlotVisibility() {
  for (Tab* tab : layout_list()) {
    if (tab->group() && !HasGroupViews(*tab->group())) {
      tab->set_group(std::nullopt);
      // The accessible name differs for a grouped tab, so it is rebuilt after the group is
      // cleared.
      tab->UpdateAccessibleName();
    }
  }
  TabContainerImpl::SetTabSlotVisibility();
}
