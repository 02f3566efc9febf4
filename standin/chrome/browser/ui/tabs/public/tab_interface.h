// A tab of a window's strip, apart from the contents it shows now: others
// hear, through it, that its contents is about to be replaced, or that it
// is about to leave its strip.
//
//   tabs::TabInterface* tab = tabs::TabInterface::MaybeGetFromContents(wc);
//   subscription_ = tab->RegisterWillDetach(base::BindRepeating(...));
//
// Owned by its strip. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_PUBLIC_TAB_INTERFACE_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_PUBLIC_TAB_INTERFACE_H_

#include "base/callback_list.h"
#include "base/functional/callback.h"
#include "base/memory/scoped_refptr.h"

class ThumbnailImage;

namespace content {
class WebContents;
}

namespace tabs {

class TabInterface {
 public:
  // Why a tab leaves its strip.
  enum class DetachReason { kDelete, kInsertIntoOtherWindow };

  // The tab that shows `contents` in a strip; null for none.
  static TabInterface* MaybeGetFromContents(content::WebContents* contents);

  virtual ~TabInterface() = default;

  virtual content::WebContents* GetContents() const = 0;

  // Runs with the old and the new contents before the old one is replaced.
  using WillDiscardContentsCallback =
      base::RepeatingCallback<void(TabInterface* tab,
                                   content::WebContents* old_contents,
                                   content::WebContents* new_contents)>;
  [[nodiscard]] virtual base::CallbackListSubscription
  RegisterWillDiscardContents(WillDiscardContentsCallback callback) = 0;

  // Runs before the tab leaves its strip.
  using WillDetachCallback =
      base::RepeatingCallback<void(TabInterface* tab, DetachReason reason)>;
  [[nodiscard]] virtual base::CallbackListSubscription RegisterWillDetach(
      WillDetachCallback callback) = 0;

  // The tab's picture of its page, shared by its holders; the same object
  // for the tab's whole life, whatever contents it shows.
  virtual scoped_refptr<ThumbnailImage> GetThumbnail() = 0;
};

}  // namespace tabs

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_PUBLIC_TAB_INTERFACE_H_
