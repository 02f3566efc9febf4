// Hears about one or more tab strips. Each change of a strip is reported
// synchronously, once, after the strip has changed, in the order the
// changes happened: OnTabStripModelChanged() for insertions, removals,
// moves, replacements and selection changes; TabChangedAt() for what a
// tab shows; TabPinnedStateChanged() and TabGroupedStateChanged() after a
// tab's pin or group changed; OnTabGroupChanged() for a group itself;
// TabStripEmpty() after the last tab left.
//
//   class Watcher : public TabStripModelObserver {
//     void OnTabStripModelChanged(TabStripModel* model,
//                                 const TabStripModelChange& change,
//                                 const TabStripSelectionChange& selection)
//         override;
//   };
//   model->AddObserver(&watcher);
//
// An observer may watch several strips; it leaves each one that is still
// alive when it is destroyed, and a strip that dies first tells it.
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_OBSERVER_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_OBSERVER_H_

#include <optional>
#include <vector>

#include "base/observer_list_types.h"
#include "chrome/browser/ui/tabs/tab_change_type.h"
#include "components/tab_groups/tab_group_id.h"

class TabStripModel;

namespace content {
class WebContents;
}

class TabStripModelChange {
 public:
  enum Type { kSelectionOnly, kInserted, kRemoved, kMoved, kReplaced };

  enum class RemoveReason {
    // The contents is destroyed after the notification.
    kDeleted,
    // The contents goes to another strip (or to its caller).
    kInsertedIntoOtherTabStrip,
  };

  struct ContentsWithIndex {
    content::WebContents* contents;
    int index;
  };
  struct Insert {
    std::vector<ContentsWithIndex> contents;
  };
  struct RemovedTab {
    content::WebContents* contents;
    int index;
    RemoveReason remove_reason;
  };
  struct Remove {
    std::vector<RemovedTab> contents;
  };
  struct Move {
    content::WebContents* contents;
    int from_index;
    int to_index;
  };
  struct Replace {
    content::WebContents* old_contents;
    content::WebContents* new_contents;
    int index;
  };

  TabStripModelChange() = default;
  explicit TabStripModelChange(Insert insert)
      : type_(kInserted), insert_(std::move(insert)) {}
  explicit TabStripModelChange(Remove remove)
      : type_(kRemoved), remove_(std::move(remove)) {}
  explicit TabStripModelChange(Move move) : type_(kMoved), move_(move) {}
  explicit TabStripModelChange(Replace replace)
      : type_(kReplaced), replace_(replace) {}

  Type type() const { return type_; }
  // REQUIRES: the change is of that type (checked).
  const Insert* GetInsert() const;
  const Remove* GetRemove() const;
  const Move* GetMove() const;
  const Replace* GetReplace() const;

 private:
  Type type_ = kSelectionOnly;
  Insert insert_;
  Remove remove_;
  Move move_{};
  Replace replace_{};
};

// The active tab and selected tabs before and after a change.
struct TabStripSelectionChange {
  bool active_tab_changed() const { return old_contents != new_contents; }
  bool selection_changed() const {
    return old_selected != new_selected || active_tab_changed();
  }

  content::WebContents* old_contents = nullptr;
  content::WebContents* new_contents = nullptr;
  std::vector<int> old_selected;
  std::vector<int> new_selected;
};

struct TabGroupChange {
  enum Type { kCreated, kVisualsChanged, kEditorOpened, kClosed };
  TabStripModel* model;
  tab_groups::TabGroupId group;
  Type type;
};

class TabStripModelObserver : public base::CheckedObserver {
 public:
  TabStripModelObserver(const TabStripModelObserver&) = delete;
  TabStripModelObserver& operator=(const TabStripModelObserver&) = delete;

  virtual void OnTabStripModelChanged(TabStripModel* tab_strip_model,
                                      const TabStripModelChange& change,
                                      const TabStripSelectionChange& selection) {
  }
  virtual void TabChangedAt(content::WebContents* contents,
                            int index,
                            TabChangeType change_type) {}
  virtual void TabPinnedStateChanged(TabStripModel* tab_strip_model,
                                     content::WebContents* contents,
                                     int index) {}
  virtual void TabGroupedStateChanged(
      std::optional<tab_groups::TabGroupId> group,
      content::WebContents* contents,
      int index) {}
  virtual void OnTabGroupChanged(const TabGroupChange& change) {}
  virtual void TabStripEmpty() {}
  // The strip is being destroyed; the observer has left it afterwards.
  virtual void OnTabStripModelDestroyed(TabStripModel* tab_strip_model) {}

 protected:
  TabStripModelObserver();
  ~TabStripModelObserver() override;

 private:
  friend class TabStripModel;
  std::vector<TabStripModel*> observed_models_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_OBSERVER_H_
