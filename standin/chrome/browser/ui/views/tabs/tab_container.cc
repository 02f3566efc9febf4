/*
 * Keeps a strip's tab views in two orders: tabs_view_model_ matches the model, while layout_list_
 * also holds tabs whose close animation is still running. Adding and moving go through
 * InsertIntoOrders, which keeps the two consistent. Removal happens in two stages, first from the
 * model order and later, when the animation ends, from the layout and the view tree. Group views
 * are kept in a map of their own, which SetTabSlotVisibility checks grouped tabs against.
 */
#include "chrome/browser/ui/views/tabs/tab_container.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "base/functional/bind.h"
#include "chrome/browser/ui/views/tabs/tab.h"
#include "chrome/browser/ui/views/tabs/tab_drag_context.h"
#include "chrome/browser/ui/views/tabs/tab_hover_card_controller.h"

// The stand-in container asks neither controller anything.
TabContainerImpl::TabContainerImpl(TabContainerController&,
                                   TabHoverCardController* hover_card_controller,
                                   TabDragContext* drag_context,
                                   TabSlotController&)
    : hover_card_controller_(hover_card_controller),
      drag_context_(drag_context) {}

TabContainerImpl::~TabContainerImpl() = default;

Tab* TabContainerImpl::AddTab(std::unique_ptr<Tab> tab, int model_index) {
  CHECK(model_index >= 0 && model_index <= GetTabCount());
  Tab* raw = AddChildView(std::move(tab));
  InsertIntoOrders(raw, model_index);
  return raw;
}

void TabContainerImpl::MoveTab(int from_model_index, int to_model_index) {
  Tab* tab = GetTabAtModelIndex(from_model_index);
  tabs_view_model_.erase(tabs_view_model_.begin() + from_model_index);
  std::erase(layout_list_, tab);
  // Checked after the erase, so the target counts positions without the moved tab. With three
  // tabs, moving 0 to 2 leaves two, and 2 means the end.
  CHECK(to_model_index >= 0 && to_model_index <= GetTabCount());
  InsertIntoOrders(tab, to_model_index);
}

void TabContainerImpl::InsertIntoOrders(Tab* tab, int model_index) {
  // Laid out before the tab that now follows it, or last.
  auto next = model_index < GetTabCount()
                  ? std::find(layout_list_.begin(), layout_list_.end(),
                              tabs_view_model_[model_index])
                  : layout_list_.end();
  // Closing tabs make the positions differ, so the place is found by neighbour and not by index.
  // With model order A, B and layout A, X, B, where X is closing, inserting N at 1 gives A, N, B
  // and A, X, N, B.
  layout_list_.insert(next, tab);
  tabs_view_model_.insert(tabs_view_model_.begin() + model_index, tab);
}

void TabContainerImpl::RemoveTab(int model_index) {
  Tab* tab = GetTabAtModelIndex(model_index);
  // From here on GetTabCount and the model indices leave the tab out, so they match the model
  // while the view is still shrinking to zero width.
  tabs_view_model_.erase(tabs_view_model_.begin() + model_index);
  gfx::Rect closed = tab->bounds();
  closed.set_width(0);
  bounds_animator_.AnimateViewTo(
      tab, closed,
      base::BindOnce(&TabContainerImpl::OnTabCloseAnimationCompleted,
                     base::Unretained(this), tab));
}

Tab* TabContainerImpl::GetTabAtModelIndex(int model_index) const {
  CHECK(model_index >= 0 && model_index < GetTabCount());
  return tabs_view_model_[model_index];
}

std::optional<int> TabContainerImpl::GetModelIndexOf(
    const TabSlotView* slot_view) const {
  auto it = std::find(tabs_view_model_.begin(), tabs_view_model_.end(),
                      slot_view);
  if (it == tabs_view_model_.end()) {
    return std::nullopt;
  }
  return static_cast<int>(it - tabs_view_model_.begin());
}

void TabContainerImpl::OnGroupCreated(const tab_groups::TabGroupId& group) {
  group_views_.emplace(group, std::make_unique<TabGroupViews>(group));
}

void TabContainerImpl::OnGroupClosed(const tab_groups::TabGroupId& group) {
  group_views_.erase(group);
}

void TabContainerImpl::UpdateHoverCard(
    Tab* tab,
    TabSlotController::HoverCardUpdateType update_type) {
  if (hover_card_controller_) {
    hover_card_controller_->UpdateHoverCard(tab, update_type);
  }
}

void TabContainerImpl::OnTabCloseAnimationCompleted(Tab* tab) {
  std::erase(layout_list_, tab);
  // The returned owning pointer is dropped, which destroys the tab; `tab` must not be used after
  // this.
  RemoveChildViewT(tab);
}

void TabContainerImpl::CompleteAnimationAndLayout() {
  // Animations end first, so that closing tabs have left layout_list_ before the loop in
  // SetTabSlotVisibility walks it.
  bounds_animator_.Complete();
  SetTabSlotVisibility();
  Layout();
}

void TabContainerImpl::SetTabSlotVisibility() {
  for (Tab* tab : layout_list_) {
    if (tab->group()) {
      CHECK(group_views_.contains(*tab->group()));
    }
    tab->SetVisible(true);
  }
}
