/*
 * Keeps a window's tabs in order, with one active tab, a sorted list of selected indices and the
 * groups tabs belong to, and tells observers what changed. An edit that can touch the selection
 * runs in a fixed order: BeginSelectionChange() snapshots the old state, the tabs and indices
 * change, FinishSelectionChange() records the new state and shows or hides contents, and
 * NotifyChange() reports both. Pinned tabs form a prefix of the strip and are in no group. While
 * the strip holds tabs, the active index is valid and is also in the selection.
 */
#include "chrome/browser/ui/tabs/tab_strip_model.h"

#include <algorithm>
#include <utility>

#include "base/check.h"
#include "chrome/browser/ui/tabs/tab_strip_model_delegate.h"
#include "chrome/browser/ui/tabs/tab_strip_model_observer.h"
#include "content/public/browser/web_contents.h"
#include "url/gurl.h"

namespace {

// `selected` with every index at or above `from` moved by `delta`; an index
// equal to `removed` is dropped.
std::vector<int> Shifted(const std::vector<int>& selected,
                         int from,
                         int delta,
                         int removed = TabStripModel::kNoTab) {
  // Order is kept, so a sorted list stays sorted. Inserting at 2 turns {1, 2} into {1, 3};
  // removing 3 from {1, 3, 4}, called with `from` 4 and `delta` -1, gives {1, 3}.
  std::vector<int> result;
  for (int index : selected) {
    if (index == removed) {
      continue;
    }
    result.push_back(index >= from ? index + delta : index);
  }
  return result;
}

TabStripModel::ContextMenuHooks g_context_menu_hooks;

// The index a tab at `index` gets when the tab at `from` moves to `to`.
int IndexAfterMove(int index, int from, int to) {
  // Moving 1 to 3 sends 1 to 3, 2 to 1 and 3 to 2; moving 3 to 1 sends 3 to 1, 1 to 2 and 2 to 3.
  // Indices outside the range between the two stay.
  if (index == from) {
    return to;
  }
  if (from < to && index > from && index <= to) {
    return index - 1;
  }
  if (to < from && index >= to && index < from) {
    return index + 1;
  }
  return index;
}

}  // namespace

// The getters crash on a change of another kind, so callers test type() first.
const TabStripModelChange::Insert* TabStripModelChange::GetInsert() const {
  CHECK_EQ(type_, kInserted);
  return &insert_;
}

const TabStripModelChange::Remove* TabStripModelChange::GetRemove() const {
  CHECK_EQ(type_, kRemoved);
  return &remove_;
}

const TabStripModelChange::Move* TabStripModelChange::GetMove() const {
  CHECK_EQ(type_, kMoved);
  return &move_;
}

const TabStripModelChange::Replace* TabStripModelChange::GetReplace() const {
  CHECK_EQ(type_, kReplaced);
  return &replace_;
}

TabStripModelObserver::TabStripModelObserver() = default;

TabStripModelObserver::~TabStripModelObserver() {
  // A copy: each removal edits the list.
  for (TabStripModel* model : std::vector<TabStripModel*>(observed_models_)) {
    model->RemoveObserver(this);
  }
}

TabStripModel::TabStripModel(TabStripModelDelegate* delegate, Profile* profile)
    : delegate_(delegate), profile_(profile) {}

TabStripModel::~TabStripModel() {
  for (TabStripModelObserver& observer : observers_) {
    observer.OnTabStripModelDestroyed(this);
  }
  // Gathered after the notice, since an observer may remove itself while hearing it. The rest are
  // unlinked here so that none keeps a pointer to this model, which its own destructor would
  // follow.
  std::vector<TabStripModelObserver*> observers;
  for (TabStripModelObserver& observer : observers_) {
    observers.push_back(&observer);
  }
  for (TabStripModelObserver* observer : observers) {
    RemoveObserver(observer);
  }
}

void TabStripModel::AddObserver(TabStripModelObserver* observer) {
  observers_.AddObserver(observer);
  // The link is kept on both sides so that whichever of the model and the observer dies first can
  // undo it.
  observer->observed_models_.push_back(this);
}

void TabStripModel::RemoveObserver(TabStripModelObserver* observer) {
  observers_.RemoveObserver(observer);
  std::erase(observer->observed_models_, this);
}

content::WebContents* TabStripModel::GetActiveWebContents() const {
  return GetWebContentsAt(active_index_);
}

content::WebContents* TabStripModel::GetWebContentsAt(int index) const {
  return ContainsIndex(index) ? tabs_[index].contents.get() : nullptr;
}

int TabStripModel::GetIndexOfWebContents(
    const content::WebContents* contents) const {
  for (int i = 0; i < count(); ++i) {
    if (tabs_[i].contents.get() == contents) {
      return i;
    }
  }
  return kNoTab;
}

int TabStripModel::IndexOfFirstNonPinnedTab() const {
  // Relies on pinned tabs coming first. The result is 0 with none pinned and count() with all
  // pinned, so it also serves as the number of pinned tabs.
  int index = 0;
  while (index < count() && tabs_[index].pinned) {
    ++index;
  }
  return index;
}

bool TabStripModel::IsTabPinned(int index) const {
  CHECK(ContainsIndex(index));
  return tabs_[index].pinned;
}

bool TabStripModel::IsTabSelected(int index) const {
  // Needs `selected_` sorted, which the methods that edit it preserve.
  return std::binary_search(selected_.begin(), selected_.end(), index);
}

std::vector<int> TabStripModel::selected_indices() const {
  return selected_;
}

bool TabStripModel::IsTabBlocked(int index) const {
  CHECK(ContainsIndex(index));
  return tabs_[index].blocked;
}

void TabStripModel::SetTabBlocked(int index, bool blocked) {
  CHECK(ContainsIndex(index));
  if (tabs_[index].blocked == blocked) {
    return;
  }
  tabs_[index].blocked = blocked;
  UpdateWebContentsStateAt(index, TabChangeType::kAll);
}

TabStripSelectionChange TabStripModel::BeginSelectionChange() const {
  // To be taken before the tabs or indices change, since nothing afterwards could recover the old
  // state.
  TabStripSelectionChange selection;
  selection.old_contents = GetActiveWebContents();
  selection.old_selected = selected_;
  return selection;
}

void TabStripModel::FinishSelectionChange(TabStripSelectionChange* selection) {
  selection->new_contents = GetActiveWebContents();
  selection->new_selected = selected_;
  if (selection->active_tab_changed()) {
    // A contents that left the strip is hidden by whoever takes it.
    if (selection->old_contents &&
        GetIndexOfWebContents(selection->old_contents) != kNoTab) {
      selection->old_contents->WasHidden();
    }
    if (selection->new_contents) {
      selection->new_contents->WasShown();
    }
  }
}

void TabStripModel::NotifyChange(const TabStripModelChange& change,
                                 const TabStripSelectionChange& selection) {
  if (change.type() == TabStripModelChange::kSelectionOnly &&
      !selection.selection_changed()) {
    return;
  }
  for (TabStripModelObserver& observer : observers_) {
    observer.OnTabStripModelChanged(this, change, selection);
  }
}

int TabStripModel::InsertWebContentsAt(
    int index,
    std::unique_ptr<content::WebContents> contents,
    int add_types,
    std::optional<tab_groups::TabGroupId> group) {
  CHECK(contents);
  const bool pinned = add_types & ADD_PINNED;
  const int first_unpinned = IndexOfFirstNonPinnedTab();
  if (index < 0 || index > count()) {
    index = count();
  }
  // Keeps pinned tabs in front. With five tabs, two pinned, a pinned tab asked for at 4 lands at
  // 2, and an unpinned one asked for at 0 also lands at 2. An `index` out of range, such as -1,
  // has become 5 by now, which gives 5 for an unpinned tab and 2 for a pinned one.
  index = pinned ? std::min(index, first_unpinned)
                 : std::max(index, first_unpinned);
  if (pinned) {
    group.reset();
  }

  TabStripSelectionChange selection = BeginSelectionChange();
  content::WebContents* raw = contents.get();
  tabs_.insert(tabs_.begin() + index, Tab{std::move(contents), pinned});
  tabs_[index].model = std::make_unique<tabs::TabModel>(raw);
  selected_ = Shifted(selected_, index, 1);
  // The active tab moves right with its neighbours: active 2 becomes 3 after an insert at 0, 1 or
  // 2.
  if (active_index_ >= index) {
    ++active_index_;
  }
  // The first tab of an empty strip becomes active even without ADD_ACTIVE.
  if ((add_types & ADD_ACTIVE) || active_index_ == kNoTab) {
    active_index_ = index;
    selected_ = {index};
  }
  FinishSelectionChange(&selection);
  NotifyChange(TabStripModelChange(TabStripModelChange::Insert{{{raw, index}}}),
               selection);
  if (group) {
    if (!groups_.contains(*group)) {
      groups_[*group] = tab_groups::TabGroupVisualData();
    }
    SetGroup(index, group);
  }
  return index;
}

std::unique_ptr<content::WebContents> TabStripModel::DetachImpl(
    int index,
    bool deleting) {
  CHECK(ContainsIndex(index));
  TabStripSelectionChange selection = BeginSelectionChange();
  // Runs before anything moves, so the callbacks still see the tab in the strip with its contents.
  tabs_[index].model->WillDetach(
      deleting ? tabs::TabInterface::DetachReason::kDelete
               : tabs::TabInterface::DetachReason::kInsertIntoOtherWindow);
  std::optional<tab_groups::TabGroupId> group = tabs_[index].group;
  // Held here past the erase: the TabModel's destructor still reads the contents' user data, and
  // the observers are given the raw pointer.
  std::unique_ptr<content::WebContents> contents =
      std::move(tabs_[index].contents);
  tabs_.erase(tabs_.begin() + index);
  selected_ = Shifted(selected_, index + 1, -1, index);
  if (tabs_.empty()) {
    active_index_ = kNoTab;
    selected_.clear();
  } else if (active_index_ == index) {
    // The tab to the right takes over, else the one to the left.
    active_index_ = std::min(index, count() - 1);
    // Reset to the new active tab alone, even when other tabs were selected. With three tabs and
    // active 2 removed, min(2, 1) gives 1; with active 0 removed, 0 now names the old tab 1.
    selected_ = {active_index_};
  } else if (active_index_ > index) {
    --active_index_;
  }
  FinishSelectionChange(&selection);
  NotifyChange(
      TabStripModelChange(TabStripModelChange::Remove{
          {{contents.get(), index,
            deleting ? TabStripModelChange::RemoveReason::kDeleted
                     : TabStripModelChange::RemoveReason::
                           kInsertedIntoOtherTabStrip}}}),
      selection);
  if (group) {
    CloseGroupIfEmpty(*group);
  }
  if (tabs_.empty()) {
    for (TabStripModelObserver& observer : observers_) {
      observer.TabStripEmpty();
    }
  }
  return contents;
}

std::unique_ptr<content::WebContents>
TabStripModel::DetachWebContentsAtForInsertion(int index) {
  return DetachImpl(index, /*deleting=*/false);
}

void TabStripModel::DetachAndDeleteWebContentsAt(int index) {
  // The returned contents is dropped here, which destroys it only after observers have heard of
  // the removal.
  DetachImpl(index, /*deleting=*/true);
}

std::unique_ptr<content::WebContents> TabStripModel::ReplaceWebContentsAt(
    int index,
    std::unique_ptr<content::WebContents> new_contents) {
  CHECK(ContainsIndex(index));
  CHECK(new_contents);
  // Comes before the swap: the callbacks need both contents alive, and the TabModel then marks the
  // new one as its own.
  tabs_[index].model->WillDiscardContents(tabs_[index].contents.get(),
                                          new_contents.get());
  TabStripSelectionChange selection = BeginSelectionChange();
  std::unique_ptr<content::WebContents> old_contents =
      std::move(tabs_[index].contents);
  tabs_[index].contents = std::move(new_contents);
  // On the active tab, the new contents is shown; the old one has left the strip and so is not
  // hidden here.
  FinishSelectionChange(&selection);
  NotifyChange(TabStripModelChange(TabStripModelChange::Replace{
                   old_contents.get(), tabs_[index].contents.get(), index}),
               selection);
  return old_contents;
}

void TabStripModel::MoveImpl(int from, int to) {
  // `to` counts places with the tab already taken out, so it is also the final index. Callers
  // check the range and report the move.
  Tab tab = std::move(tabs_[from]);
  tabs_.erase(tabs_.begin() + from);
  tabs_.insert(tabs_.begin() + to, std::move(tab));
  for (int& index : selected_) {
    index = IndexAfterMove(index, from, to);
  }
  // The mapping can break the order: moving 1 to 3 turns {1, 2} into {3, 1}.
  std::sort(selected_.begin(), selected_.end());
  active_index_ = IndexAfterMove(active_index_, from, to);
}

int TabStripModel::MoveWebContentsAt(int index,
                                     int to_position,
                                     bool select_after_move) {
  CHECK(ContainsIndex(index));
  const int first_unpinned = IndexOfFirstNonPinnedTab();
  // Clamps to the tab's own section rather than failing. With five tabs, two pinned, a pinned tab
  // stays within 0 to 1 and an unpinned one within 2 to 4.
  to_position = tabs_[index].pinned
                    ? std::clamp(to_position, 0, first_unpinned - 1)
                    : std::clamp(to_position, first_unpinned, count() - 1);
  TabStripSelectionChange selection = BeginSelectionChange();
  content::WebContents* contents = tabs_[index].contents.get();
  if (to_position != index) {
    MoveImpl(index, to_position);
  }
  if (select_after_move) {
    active_index_ = to_position;
    selected_ = {to_position};
  }
  FinishSelectionChange(&selection);
  if (to_position != index) {
    NotifyChange(TabStripModelChange(TabStripModelChange::Move{
                     contents, index, to_position}),
                 selection);
  } else {
    NotifyChange(TabStripModelChange(), selection);
  }
  return to_position;
}

bool TabStripModel::CloseWebContentsAt(int index, uint32_t close_types) {
  CHECK(ContainsIndex(index));
  if ((close_types & CLOSE_CREATE_HISTORICAL_TAB) && delegate_) {
    // Must precede the detach, which destroys the contents.
    delegate_->CreateHistoricalTab(tabs_[index].contents.get());
  }
  DetachAndDeleteWebContentsAt(index);
  return true;
}

void TabStripModel::CloseAllTabs() {
  // Taken from the end so no remaining tab changes index; the emptiness test runs anew after the
  // observers of each close.
  while (!empty()) {
    CloseWebContentsAt(count() - 1, CLOSE_CREATE_HISTORICAL_TAB);
  }
}

int TabStripModel::SetTabPinned(int index, bool pinned) {
  CHECK(ContainsIndex(index));
  if (tabs_[index].pinned == pinned) {
    return index;
  }
  const int first_unpinned = IndexOfFirstNonPinnedTab();
  // The tab joins the pinned section at its end or leaves it for the first place after it. With
  // tabs 0 and 1 pinned, pinning 4 gives 2 and unpinning 0 gives 1. Worked out before the flag
  // changes, as IndexOfFirstNonPinnedTab() reads the flags.
  const int target = pinned ? first_unpinned : first_unpinned - 1;
  if (pinned && tabs_[index].group) {
    SetGroup(index, std::nullopt);
  }
  TabStripSelectionChange selection = BeginSelectionChange();
  content::WebContents* contents = tabs_[index].contents.get();
  tabs_[index].pinned = pinned;
  if (target != index) {
    MoveImpl(index, target);
    FinishSelectionChange(&selection);
    NotifyChange(
        TabStripModelChange(TabStripModelChange::Move{contents, index, target}),
        selection);
  }
  for (TabStripModelObserver& observer : observers_) {
    observer.TabPinnedStateChanged(this, contents, target);
  }
  return target;
}

void TabStripModel::ActivateTabAt(int index,
                                  TabStripUserGestureDetails details) {
  CHECK(ContainsIndex(index));
  TabStripSelectionChange selection = BeginSelectionChange();
  active_index_ = index;
  selected_ = {index};
  FinishSelectionChange(&selection);
  NotifyChange(TabStripModelChange(), selection);
}

void TabStripModel::ToggleSelectionAt(int index) {
  CHECK(ContainsIndex(index));
  // The active tab cannot be deselected, which keeps it in `selected_` at all times.
  if (index == active_index_) {
    return;
  }
  TabStripSelectionChange selection = BeginSelectionChange();
  auto it = std::lower_bound(selected_.begin(), selected_.end(), index);
  if (it != selected_.end() && *it == index) {
    selected_.erase(it);
  } else {
    selected_.insert(it, index);
  }
  FinishSelectionChange(&selection);
  NotifyChange(TabStripModelChange(), selection);
}

void TabStripModel::SelectNextTab(TabStripUserGestureDetails details) {
  SelectRelativeTab(TabRelativeDirection::kNext, details);
}

void TabStripModel::SelectPreviousTab(TabStripUserGestureDetails details) {
  SelectRelativeTab(TabRelativeDirection::kPrevious, details);
}

void TabStripModel::SelectRelativeTab(TabRelativeDirection direction,
                                      TabStripUserGestureDetails details) {
  if (empty()) {
    return;
  }
  const int delta = direction == TabRelativeDirection::kNext ? 1 : -1;
  // Adding count() keeps the sum from going negative. With four tabs, previous from 0 gives (0 - 1
  // + 4) % 4 = 3 and next from 3 gives (3 + 1 + 4) % 4 = 0.
  ActivateTabAt((active_index_ + delta + count()) % count(), details);
}

void TabStripModel::UpdateWebContentsStateAt(int index,
                                             TabChangeType change_type) {
  CHECK(ContainsIndex(index));
  for (TabStripModelObserver& observer : observers_) {
    observer.TabChangedAt(tabs_[index].contents.get(), index, change_type);
  }
}

std::optional<tab_groups::TabGroupId> TabStripModel::GetTabGroupForTab(
    int index) const {
  CHECK(ContainsIndex(index));
  return tabs_[index].group;
}

std::vector<tab_groups::TabGroupId> TabStripModel::ListTabGroups() const {
  // Follows the order of `groups_`, not that of the tabs.
  std::vector<tab_groups::TabGroupId> groups;
  for (const auto& [id, visual_data] : groups_) {
    groups.push_back(id);
  }
  return groups;
}

const tab_groups::TabGroupVisualData& TabStripModel::GetTabGroupVisualData(
    const tab_groups::TabGroupId& group) const {
  auto it = groups_.find(group);
  CHECK(it != groups_.end());
  return it->second;
}

void TabStripModel::SetGroup(int index,
                             std::optional<tab_groups::TabGroupId> group) {
  // Only relabels the tab; its place in the strip stays, and callers make sure `index` is valid
  // and the group known.
  std::optional<tab_groups::TabGroupId> old_group = tabs_[index].group;
  if (old_group == group) {
    return;
  }
  tabs_[index].group = group;
  for (TabStripModelObserver& observer : observers_) {
    observer.TabGroupedStateChanged(group, tabs_[index].contents.get(), index);
  }
  if (old_group) {
    CloseGroupIfEmpty(*old_group);
  }
}

void TabStripModel::CloseGroupIfEmpty(const tab_groups::TabGroupId& group) {
  for (const Tab& tab : tabs_) {
    if (tab.group == group) {
      return;
    }
  }
  // Erased before the notice, so an observer that lists the groups no longer finds it.
  if (groups_.erase(group)) {
    for (TabStripModelObserver& observer : observers_) {
      observer.OnTabGroupChanged({this, group, TabGroupChange::kClosed});
    }
  }
}

tab_groups::TabGroupId TabStripModel::AddToNewGroup(
    const std::vector<int>& indices) {
  const tab_groups::TabGroupId group = tab_groups::TabGroupId::GenerateNew();
  // Registered first, because AddToExistingGroup() requires a known group and observers of
  // kCreated may ask for its visual data.
  groups_[group] = tab_groups::TabGroupVisualData();
  for (TabStripModelObserver& observer : observers_) {
    observer.OnTabGroupChanged({this, group, TabGroupChange::kCreated});
  }
  AddToExistingGroup(indices, group);
  return group;
}

void TabStripModel::AddToExistingGroup(const std::vector<int>& indices,
                                       const tab_groups::TabGroupId& group) {
  CHECK(groups_.contains(group));
  for (int index : indices) {
    CHECK(ContainsIndex(index));
    // A grouped tab is no longer pinned.
    if (tabs_[index].pinned) {
      index = SetTabPinned(index, false);
    }
    SetGroup(index, group);
  }
}

void TabStripModel::RemoveFromGroup(const std::vector<int>& indices) {
  for (int index : indices) {
    CHECK(ContainsIndex(index));
    SetGroup(index, std::nullopt);
  }
}

void TabStripModel::ChangeTabGroupVisuals(
    const tab_groups::TabGroupId& group,
    const tab_groups::TabGroupVisualData& visual_data) {
  auto it = groups_.find(group);
  CHECK(it != groups_.end());
  it->second = visual_data;
  for (TabStripModelObserver& observer : observers_) {
    observer.OnTabGroupChanged({this, group, TabGroupChange::kVisualsChanged});
  }
}

void TabStripModel::OpenTabGroupEditor(const tab_groups::TabGroupId& group) {
  CHECK(groups_.contains(group));
  for (TabStripModelObserver& observer : observers_) {
    observer.OnTabGroupChanged({this, group, TabGroupChange::kEditorOpened});
  }
}

void TabStripModel::CloseAllTabsInGroup(const tab_groups::TabGroupId& group) {
  // A window whose every tab goes keeps a new tab page and stays open.
  bool holds_every_tab = !empty();
  for (const Tab& tab : tabs_) {
    holds_every_tab = holds_every_tab && tab.group == group;
  }
  // The new tab is asked for before any closes, so the strip does not run empty and send
  // TabStripEmpty(). It is given no group, so the loop below passes it by.
  if (holds_every_tab && delegate_) {
    delegate_->AddTabAt(GURL(), -1, /*foreground=*/true, std::nullopt);
  }
  // Runs backwards because a close shifts only the tabs to its right, which have been visited.
  // ContainsIndex() is asked again since observers of a close may remove further tabs.
  for (int index = count() - 1; index >= 0; --index) {
    if (ContainsIndex(index) && tabs_[index].group == group) {
      CloseWebContentsAt(index, CLOSE_CREATE_HISTORICAL_TAB);
    }
  }
}

// static
void TabStripModel::SetContextMenuHooks(ContextMenuHooks hooks) {
  g_context_menu_hooks = hooks;
}

std::vector<int> TabStripModel::GetIndicesForCommand(int index) const {
  // With {1, 3} selected, a command on 3 applies to both and a command on 2 to that tab alone.
  if (IsTabSelected(index)) {
    return selected_;
  }
  return {index};
}

bool TabStripModel::IsContextMenuCommandEnabled(int context_index,
                                                int command_id) const {
  if (!ContainsIndex(context_index)) {
    return false;
  }
  // Ids from CommandLast up belong to the embedder; without a hook they are disabled.
  if (command_id >= CommandLast) {
    return g_context_menu_hooks.is_enabled &&
           g_context_menu_hooks.is_enabled(*this, context_index, command_id);
  }
  switch (command_id) {
    case CommandCloseOtherTabs:
      return count() >
             static_cast<int>(GetIndicesForCommand(context_index).size());
    case CommandToggleSiteMuted:
      return true;
  }
  return false;
}

void TabStripModel::ExecuteContextMenuCommand(int context_index,
                                              int command_id) {
  // The platform's own commands are not run here; no caller needs them.
  if (!ContainsIndex(context_index) || command_id < CommandLast) {
    return;
  }
  // Does nothing without a hook; `is_enabled` is not consulted again here.
  if (g_context_menu_hooks.execute) {
    g_context_menu_hooks.execute(*this, context_index, command_id);
  }
}
