#include "chrome/browser/ui/tabs/tab_strip_model.h"

#include <utility>

#include "base/check.h"
#include "content/public/browser/web_contents.h"

TabStripModel::TabStripModel() = default;

TabStripModel::~TabStripModel() = default;

content::WebContents* TabStripModel::GetActiveWebContents() const {
  return active_index_ == kNoTab ? nullptr : GetWebContentsAt(active_index_);
}

content::WebContents* TabStripModel::GetWebContentsAt(int index) const {
  CHECK(index >= 0 && index < count());
  return contents_[index].get();
}

void TabStripModel::AppendWebContents(
    std::unique_ptr<content::WebContents> contents,
    bool foreground) {
  CHECK(contents);
  contents_.push_back(std::move(contents));
  if (foreground || active_index_ == kNoTab) {
    active_index_ = count() - 1;
  }
}
