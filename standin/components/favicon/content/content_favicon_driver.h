// The favicon driver of one tab, kept as its user data; the browser window
// makes one for each tab it sets up.
//
//   favicon::ContentFaviconDriver::CreateForWebContents(contents);
//   favicon::ContentFaviconDriver::FromWebContents(contents)->AddObserver(o);
//
// Threading: the UI thread.

#ifndef STANDIN_COMPONENTS_FAVICON_CONTENT_CONTENT_FAVICON_DRIVER_H_
#define STANDIN_COMPONENTS_FAVICON_CONTENT_CONTENT_FAVICON_DRIVER_H_

#include "components/favicon/core/favicon_driver.h"
#include "content/public/browser/web_contents_user_data.h"

namespace favicon {

class ContentFaviconDriver
    : public FaviconDriver,
      public content::WebContentsUserData<ContentFaviconDriver> {
 private:
  friend class content::WebContentsUserData<ContentFaviconDriver>;
  explicit ContentFaviconDriver(content::WebContents* contents)
      : content::WebContentsUserData<ContentFaviconDriver>(*contents) {}
  WEB_CONTENTS_USER_DATA_KEY_DECL();
};

}  // namespace favicon

#endif  // STANDIN_COMPONENTS_FAVICON_CONTENT_CONTENT_FAVICON_DRIVER_H_
