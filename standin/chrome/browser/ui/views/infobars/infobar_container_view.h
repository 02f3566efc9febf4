// The view above a window's page that holds the active tab's infobars.
//
//   auto* infobars = AddChildView(std::make_unique<InfoBarContainerView>());
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_CONTAINER_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_CONTAINER_VIEW_H_

#include "ui/views/view.h"

class InfoBarContainerView : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "InfoBarContainerView",
      "chrome/browser/ui/views/infobars/infobar_container_view",
      views::View)
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_INFOBARS_INFOBAR_CONTAINER_VIEW_H_
