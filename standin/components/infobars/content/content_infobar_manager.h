// The infobar manager of one tab, found from its web contents. The tab's
// set-up makes it; tests make it with CreateForWebContents(). When the tab's
// main frame commits a new document, before the navigation's observers hear
// that it finished, the infobars that expire at it go.
//
//   infobars::ContentInfoBarManager* manager =
//       infobars::ContentInfoBarManager::FromWebContents(contents);
//   if (manager) manager->AddInfoBar(...);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_INFOBARS_CONTENT_CONTENT_INFOBAR_MANAGER_H_
#define STANDIN_COMPONENTS_INFOBARS_CONTENT_CONTENT_INFOBAR_MANAGER_H_

#include "components/infobars/core/infobar_manager.h"
#include "content/public/browser/web_contents_observer.h"
#include "content/public/browser/web_contents_user_data.h"

namespace infobars {

class InfoBar;

class ContentInfoBarManager
    : public InfoBarManager,
      public content::WebContentsObserver,
      public content::WebContentsUserData<ContentInfoBarManager> {
 public:
  ContentInfoBarManager(const ContentInfoBarManager&) = delete;
  ContentInfoBarManager& operator=(const ContentInfoBarManager&) = delete;
  ~ContentInfoBarManager() override;

  // The tab showing `infobar`; null when no tab's manager shows it.
  static content::WebContents* WebContentsFromInfoBar(InfoBar* infobar);

  content::WebContents* web_contents() { return &GetWebContents(); }

  // InfoBarManager:
  int GetActiveEntryID() override;
  // The current tab's URL opens in a new foreground tab.
  void OpenURL(const GURL& url, WindowOpenDisposition disposition) override;

  // content::WebContentsObserver:
  void PrimaryPageChanged(content::Page& page) override;

 private:
  friend class content::WebContentsUserData<ContentInfoBarManager>;
  explicit ContentInfoBarManager(content::WebContents* web_contents);

  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace infobars

#endif  // STANDIN_COMPONENTS_INFOBARS_CONTENT_CONTENT_INFOBAR_MANAGER_H_
