// The part of a tab strip that a drag moves tabs in: it animates dragged
// tabs with its own bounds animator and holds the drag under way.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_DRAG_CONTEXT_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_DRAG_CONTEXT_H_

#include <memory>

#include "ui/views/animation/bounds_animator.h"
#include "ui/views/view.h"

class TabDragController;
class TabStrip;

class TabDragContext : public views::View {
  VIEWS_METADATA_DECLARED_IN("TabDragContext",
                             "chrome/browser/ui/views/tabs/tab_drag_context",
                             views::View)

 public:
  // `tab_strip` owns the context.
  explicit TabDragContext(TabStrip* tab_strip);
  ~TabDragContext() override;

  TabStrip* tab_strip() const { return tab_strip_; }
  views::BoundsAnimator& GetBoundsAnimator() { return bounds_animator_; }

  // The drag under way; null when none.
  TabDragController* drag_controller() const { return drag_controller_.get(); }
  void SetDragController(std::unique_ptr<TabDragController> controller);

 private:
  TabStrip* const tab_strip_;
  views::BoundsAnimator bounds_animator_{this};
  std::unique_ptr<TabDragController> drag_controller_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_DRAG_CONTEXT_H_
