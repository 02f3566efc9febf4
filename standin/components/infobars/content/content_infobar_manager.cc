#include "components/infobars/content/content_infobar_manager.h"

#include "components/infobars/core/infobar.h"

namespace infobars {

ContentInfoBarManager::ContentInfoBarManager(content::WebContents* web_contents)
    : content::WebContentsUserData<ContentInfoBarManager>(*web_contents) {}

ContentInfoBarManager::~ContentInfoBarManager() {
  // The infobars go while the tab is still whole.
  RemoveAllInfoBars(/*animate=*/false);
}

// static
content::WebContents* ContentInfoBarManager::WebContentsFromInfoBar(
    InfoBar* infobar) {
  if (!infobar || !infobar->owner()) {
    return nullptr;
  }
  return static_cast<ContentInfoBarManager*>(infobar->owner())->web_contents();
}

WEB_CONTENTS_USER_DATA_KEY_IMPL(ContentInfoBarManager);

}  // namespace infobars
