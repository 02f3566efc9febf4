// The notices shown above one tab's page, in the order they were added. It
// owns them; a notice equal to one already shown is not added again, and a
// navigation removes those that expire at it.
//
//   infobars::InfoBar* shown = manager->AddInfoBar(
//       std::make_unique<infobars::InfoBar>(std::move(delegate)));
//   if (!shown) { /* a duplicate; dropped */ }
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_MANAGER_H_
#define STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_MANAGER_H_

#include <memory>
#include <vector>

#include "components/infobars/core/infobar_delegate.h"
#include "ui/base/window_open_disposition.h"

class GURL;

namespace infobars {

class InfoBar;

class InfoBarManager {
 public:
  InfoBarManager();
  InfoBarManager(const InfoBarManager&) = delete;
  InfoBarManager& operator=(const InfoBarManager&) = delete;
  virtual ~InfoBarManager();

  // Shows `infobar` last and returns it; returns null (and destroys it) when
  // a shown infobar's delegate equals its delegate. With `replace_existing`
  // the equal one is replaced in its place instead.
  InfoBar* AddInfoBar(std::unique_ptr<InfoBar> infobar,
                      bool replace_existing = false);
  // Destroys `infobar`. REQUIRES: shown by this manager.
  void RemoveInfoBar(InfoBar* infobar);
  void RemoveAllInfoBars(bool animate);

  // Removes the infobars that expire at `details`, oldest first.
  void OnNavigation(const InfoBarDelegate::NavigationDetails& details);

  // The unique id of the tab's shown entry; 0 without a tab.
  virtual int GetActiveEntryID();
  // Opens `url` from the tab; nothing without a tab.
  virtual void OpenURL(const GURL& url, WindowOpenDisposition disposition) {}

  // The shown infobars, oldest first; valid until the next change.
  const std::vector<InfoBar*>& infobars() const { return infobars_; }

 private:
  std::vector<std::unique_ptr<InfoBar>> owned_;
  // Mirrors `owned_` for callers that list the infobars.
  std::vector<InfoBar*> infobars_;
};

}  // namespace infobars

#endif  // STANDIN_COMPONENTS_INFOBARS_CORE_INFOBAR_MANAGER_H_
