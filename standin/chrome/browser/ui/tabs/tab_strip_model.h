// The tabs of one window, in order: pinned tabs first, then the others; the
// active tab and the set of selected tabs; tab groups. The strip owns each
// tab's web contents. Observers hear every change synchronously (see
// tab_strip_model_observer.h).
//
//   model->InsertWebContentsAt(-1, std::move(contents),
//                              AddTabTypes::ADD_ACTIVE);
//   model->SetTabPinned(0, true);
//   model->CloseWebContentsAt(0, TabCloseTypes::CLOSE_USER_GESTURE);
//
// Indices outside the strip are programming errors (checked) except where a
// method says otherwise. Insertion and move indices are kept inside the
// pinned or unpinned block that the tab belongs to.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_

#include <stdint.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/observer_list.h"
#include "chrome/browser/ui/tabs/tab_change_type.h"
#include "chrome/browser/ui/tabs/tab_model.h"
#include "components/tab_groups/tab_group_id.h"
#include "components/tab_groups/tab_group_visual_data.h"

class Profile;
class TabStripModelDelegate;
class TabStripModelObserver;
struct TabStripSelectionChange;

namespace content {
class WebContents;
}

// Bits of InsertWebContentsAt()'s `add_types`.
enum AddTabTypes : int {
  ADD_NONE = 0,
  ADD_ACTIVE = 1 << 0,
  ADD_PINNED = 1 << 1,
  // The given index is taken as it is (still kept in its block).
  ADD_FORCE_INDEX = 1 << 2,
};

// Bits of CloseWebContentsAt()'s `close_types`.
enum TabCloseTypes : uint32_t {
  CLOSE_NONE = 0,
  CLOSE_USER_GESTURE = 1 << 0,
  // The closed tab is kept for reopening (the delegate's historical tab).
  CLOSE_CREATE_HISTORICAL_TAB = 1 << 1,
};

enum class TabRelativeDirection { kNext = 0, kPrevious = 1 };

struct TabStripUserGestureDetails {
  enum class GestureType { kNone, kMouse, kKeyboard, kTab, kOther };
  GestureType type = GestureType::kNone;
};

class TabStripModel {
 public:
  static constexpr int kNoTab = -1;

  // `delegate` and `profile` outlive the strip.
  TabStripModel(TabStripModelDelegate* delegate, Profile* profile);
  TabStripModel(const TabStripModel&) = delete;
  TabStripModel& operator=(const TabStripModel&) = delete;
  // Tells the observers, then destroys the remaining tabs without
  // notifications.
  virtual ~TabStripModel();

  TabStripModelDelegate* delegate() const { return delegate_; }
  Profile* profile() const { return profile_; }

  void AddObserver(TabStripModelObserver* observer);
  void RemoveObserver(TabStripModelObserver* observer);

  int count() const { return static_cast<int>(tabs_.size()); }
  bool empty() const { return tabs_.empty(); }
  bool ContainsIndex(int index) const { return index >= 0 && index < count(); }

  // kNoTab when empty.
  int active_index() const { return active_index_; }
  content::WebContents* GetActiveWebContents() const;
  // Null for an index outside the strip.
  content::WebContents* GetWebContentsAt(int index) const;
  // kNoTab when the strip does not hold `contents`.
  int GetIndexOfWebContents(const content::WebContents* contents) const;

  int IndexOfFirstNonPinnedTab() const;
  bool IsTabPinned(int index) const;
  bool IsTabSelected(int index) const;
  // Sorted; holds the active tab.
  std::vector<int> selected_indices() const;
  bool IsTabBlocked(int index) const;
  void SetTabBlocked(int index, bool blocked);

  // Inserts at `index` (kNoTab or past the end appends), kept in the pinned
  // block with ADD_PINNED and in the unpinned block otherwise. The first tab
  // of an empty strip becomes active. Returns the index it got.
  int InsertWebContentsAt(
      int index,
      std::unique_ptr<content::WebContents> contents,
      int add_types,
      std::optional<tab_groups::TabGroupId> group = std::nullopt);
  // The tab leaves the strip; its contents goes to the caller.
  std::unique_ptr<content::WebContents> DetachWebContentsAtForInsertion(
      int index);
  void DetachAndDeleteWebContentsAt(int index);
  // `new_contents` takes the tab's place (pin, group, selection); the old
  // contents goes to the caller.
  std::unique_ptr<content::WebContents> ReplaceWebContentsAt(
      int index,
      std::unique_ptr<content::WebContents> new_contents);
  // Kept in the tab's block. Returns the index it got.
  int MoveWebContentsAt(int index, int to_position, bool select_after_move);
  // Closes and destroys the tab. Returns whether it was closed.
  bool CloseWebContentsAt(int index, uint32_t close_types);
  // Every tab, the last first, as historical tabs.
  void CloseAllTabs();
  // The tab moves to the end of the pinned block (or the start of the
  // unpinned one) first. Returns its new index.
  int SetTabPinned(int index, bool pinned);

  void ActivateTabAt(int index,
                     TabStripUserGestureDetails details = {});
  // Adds the tab to the selection, or takes it out (never the active one).
  void ToggleSelectionAt(int index);
  void SelectNextTab(TabStripUserGestureDetails details = {});
  void SelectPreviousTab(TabStripUserGestureDetails details = {});

  // Tells the observers that what the tab shows changed.
  void UpdateWebContentsStateAt(int index, TabChangeType change_type);

  // Groups. A group exists while it holds a tab; pinned tabs are in none.
  std::optional<tab_groups::TabGroupId> GetTabGroupForTab(int index) const;
  std::vector<tab_groups::TabGroupId> ListTabGroups() const;
  // REQUIRES: the group exists.
  const tab_groups::TabGroupVisualData& GetTabGroupVisualData(
      const tab_groups::TabGroupId& group) const;
  tab_groups::TabGroupId AddToNewGroup(const std::vector<int>& indices);
  void AddToExistingGroup(const std::vector<int>& indices,
                          const tab_groups::TabGroupId& group);
  void RemoveFromGroup(const std::vector<int>& indices);
  void ChangeTabGroupVisuals(const tab_groups::TabGroupId& group,
                             const tab_groups::TabGroupVisualData& visual_data);
  void OpenTabGroupEditor(const tab_groups::TabGroupId& group);
  // When the group holds every tab, a new tab page is added first, so the
  // window stays open.
  void CloseAllTabsInGroup(const tab_groups::TabGroupId& group);

  // The tab menu's commands. The platform's own are numbered below
  // CommandLast; the embedder numbers its own from there and answers for
  // them through SetContextMenuHooks().
  enum ContextMenuCommand {
    CommandNewTabToRight = 0,
    CommandCloseTab = 3,
    CommandCloseOtherTabs = 4,
    CommandToggleSiteMuted = 8,
    CommandLast = 29,
  };
  struct ContextMenuHooks {
    bool (*is_enabled)(const TabStripModel& model,
                       int context_index,
                       int command_id) = nullptr;
    void (*execute)(TabStripModel& model,
                    int context_index,
                    int command_id) = nullptr;
  };
  static void SetContextMenuHooks(ContextMenuHooks hooks);
  // The tabs a menu command on the tab at `index` applies to: the whole
  // selection when that tab is selected, else the tab alone.
  std::vector<int> GetIndicesForCommand(int index) const;
  // False, and nothing done, for an index outside the strip. Of the
  // platform's own commands the stand-in only enables; it runs none.
  bool IsContextMenuCommandEnabled(int context_index, int command_id) const;
  void ExecuteContextMenuCommand(int context_index, int command_id);

 protected:
  // Activates the next or the previous tab, wrapping around.
  virtual void SelectRelativeTab(TabRelativeDirection direction,
                                 TabStripUserGestureDetails details);

 private:
  struct Tab {
    std::unique_ptr<content::WebContents> contents;
    bool pinned = false;
    bool blocked = false;
    std::optional<tab_groups::TabGroupId> group;
    // After the contents: it goes first.
    std::unique_ptr<tabs::TabModel> model;
  };

  // Removes the tab and tells the observers; the contents comes back.
  std::unique_ptr<content::WebContents> DetachImpl(int index, bool deleting);
  // Moves without keeping the blocks; no notification.
  void MoveImpl(int from, int to);
  void SetSelection(int active, std::vector<int> selected,
                    TabStripSelectionChange* selection);
  TabStripSelectionChange BeginSelectionChange() const;
  void FinishSelectionChange(TabStripSelectionChange* selection);
  void NotifyChange(const class TabStripModelChange& change,
                    const TabStripSelectionChange& selection);
  void SetGroup(int index, std::optional<tab_groups::TabGroupId> group);
  void CloseGroupIfEmpty(const tab_groups::TabGroupId& group);

  TabStripModelDelegate* const delegate_;
  Profile* const profile_;
  std::vector<Tab> tabs_;
  int active_index_ = kNoTab;
  // Sorted.
  std::vector<int> selected_;
  std::map<tab_groups::TabGroupId, tab_groups::TabGroupVisualData> groups_;
  base::ObserverList<TabStripModelObserver> observers_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_
