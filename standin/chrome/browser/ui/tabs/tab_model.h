// The strip's own tab object behind TabInterface: it follows its contents
// through replacements, so the tab is found from whatever it shows.
//
//   auto tab = std::make_unique<tabs::TabModel>(contents);
//   tab->WillDiscardContents(old_contents, new_contents);  // then swap
//
// Owned by its TabStripModel; outlived by its contents' user data slot,
// which it clears. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_TABS_TAB_MODEL_H_
#define STANDIN_CHROME_BROWSER_UI_TABS_TAB_MODEL_H_

#include "chrome/browser/ui/tabs/public/tab_interface.h"

namespace tabs {

class TabModel : public TabInterface {
 public:
  // `contents` outlives the tab, or is replaced first.
  explicit TabModel(content::WebContents* contents);
  TabModel(const TabModel&) = delete;
  TabModel& operator=(const TabModel&) = delete;
  ~TabModel() override;

  // TabInterface:
  content::WebContents* GetContents() const override { return contents_; }
  base::CallbackListSubscription RegisterWillDiscardContents(
      WillDiscardContentsCallback callback) override;
  base::CallbackListSubscription RegisterWillDetach(
      WillDetachCallback callback) override;

  // The strip's steps: tells the callbacks, then (for a replacement) the
  // tab follows `new_contents`.
  void WillDiscardContents(content::WebContents* old_contents,
                           content::WebContents* new_contents);
  void WillDetach(DetachReason reason);

 private:
  void Attach(content::WebContents* contents);
  void Release();

  content::WebContents* contents_ = nullptr;
  base::RepeatingCallbackList<void(TabInterface*,
                                   content::WebContents*,
                                   content::WebContents*)>
      will_discard_callbacks_;
  base::RepeatingCallbackList<void(TabInterface*, DetachReason)>
      will_detach_callbacks_;

  // The tab's thumbnail, made at the first request.
 public:
  scoped_refptr<ThumbnailImage> GetThumbnail() override;

 private:
  scoped_refptr<ThumbnailImage> thumbnail_;
};

}  // namespace tabs

#endif  // STANDIN_CHROME_BROWSER_UI_TABS_TAB_MODEL_H_
