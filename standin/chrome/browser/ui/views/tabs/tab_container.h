// The tabs of a strip as views, in model order, with those still closing;
// the groups' views; the bounds animator that moves and closes tabs.
//
//   Tab* tab = container->AddTab(std::make_unique<Tab>(strip), 0);
//   container->RemoveTab(0);                 // starts its close animation
//   container->CompleteAnimationAndLayout();  // now it is gone
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_CONTAINER_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_CONTAINER_H_

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "chrome/browser/ui/views/tabs/tab_slot_controller.h"
#include "components/tab_groups/tab_group_id.h"
#include "ui/views/animation/bounds_animator.h"
#include "ui/views/view.h"

class Tab;
class TabDragContext;
class TabHoverCardController;
class TabSlotView;

// What a container asks of its strip; nothing the stand-in needs yet.
class TabContainerController {
 public:
  virtual ~TabContainerController() = default;
};

// The views of one tab group.
class TabGroupViews {
 public:
  explicit TabGroupViews(const tab_groups::TabGroupId& group) : group_(group) {}
  const tab_groups::TabGroupId& group() const { return group_; }

 private:
  tab_groups::TabGroupId group_;
};

class TabContainerImpl : public views::View {
  VIEWS_METADATA_DECLARED_IN("TabContainerImpl",
                             "chrome/browser/ui/views/tabs/tab_container_impl",
                             views::View)

 public:
  // All outlive the container; `hover_card_controller` may be null.
  TabContainerImpl(TabContainerController& controller,
                   TabHoverCardController* hover_card_controller,
                   TabDragContext* drag_context,
                   TabSlotController& tab_slot_controller);
  ~TabContainerImpl() override;

  Tab* AddTab(std::unique_ptr<Tab> tab, int model_index);
  // The tab leaves the model order at once and the view after its close
  // animation.
  void RemoveTab(int model_index);
  // The same view takes its new place in both orders.
  void MoveTab(int from_model_index, int to_model_index);
  int GetTabCount() const { return static_cast<int>(tabs_view_model_.size()); }
  // REQUIRES: 0 <= model_index < GetTabCount().
  Tab* GetTabAtModelIndex(int model_index) const;
  std::optional<int> GetModelIndexOf(const TabSlotView* slot_view) const;
  // The tabs laid out, closing ones included, in order.
  const std::vector<Tab*>& layout_list() const { return layout_list_; }

  void OnGroupCreated(const tab_groups::TabGroupId& group);
  void OnGroupClosed(const tab_groups::TabGroupId& group);
  bool HasGroupViews(const tab_groups::TabGroupId& group) const {
    return group_views_.contains(group);
  }

  // Passed to the hover-card controller, when there is one.
  void UpdateHoverCard(Tab* tab,
                       TabSlotController::HoverCardUpdateType update_type);

  // The closed tab leaves the layout and the view tree.
  virtual void OnTabCloseAnimationCompleted(Tab* tab);
  // Ends every animation, sets the slots' visibility and lays out.
  virtual void CompleteAnimationAndLayout();
  // Shows each laid-out tab. REQUIRES (checked): every grouped tab's group
  // has views.
  virtual void SetTabSlotVisibility();

  views::BoundsAnimator& bounds_animator() { return bounds_animator_; }
  TabDragContext* drag_context() const { return drag_context_; }
  TabHoverCardController* hover_card_controller() const {
    return hover_card_controller_;
  }

 private:
  void InsertIntoOrders(Tab* tab, int model_index);

  TabHoverCardController* const hover_card_controller_;
  TabDragContext* const drag_context_;
  std::vector<Tab*> tabs_view_model_;
  std::vector<Tab*> layout_list_;
  std::map<tab_groups::TabGroupId, std::unique_ptr<TabGroupViews>>
      group_views_;
  views::BoundsAnimator bounds_animator_{this};
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_TABS_TAB_CONTAINER_H_
