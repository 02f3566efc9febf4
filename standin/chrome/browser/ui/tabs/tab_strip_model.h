// A window's tabs, left to right, and which one is active. It owns their
// web contents.
//
//   browser->tab_strip_model()->AppendWebContents(std::move(contents),
//                                                 /*foreground=*/true);
//   content::WebContents* active =
//       browser->tab_strip_model()->GetActiveWebContents();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_

#include <memory>
#include <vector>

namespace content {
class WebContents;
}

class TabStripModel {
 public:
  static constexpr int kNoTab = -1;

  TabStripModel();
  TabStripModel(const TabStripModel&) = delete;
  TabStripModel& operator=(const TabStripModel&) = delete;
  ~TabStripModel();

  int count() const { return static_cast<int>(contents_.size()); }
  bool empty() const { return contents_.empty(); }
  // kNoTab when there are no tabs.
  int active_index() const { return active_index_; }
  // Null when there are no tabs.
  content::WebContents* GetActiveWebContents() const;
  // REQUIRES: 0 <= index < count().
  content::WebContents* GetWebContentsAt(int index) const;

  // Adds `contents` last; the first tab, or a `foreground` one, becomes
  // active.
  void AppendWebContents(std::unique_ptr<content::WebContents> contents,
                         bool foreground);

 private:
  std::vector<std::unique_ptr<content::WebContents>> contents_;
  int active_index_ = kNoTab;
};

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_STRIP_MODEL_H_
