// The view that holds a window's infobars: the platform's container without
// the shadow it draws below them, which the system's window does not want.
//
//   auto* infobars = AddChildView(
//       std::make_unique<PelvaInfoBarContainerView>(browser_view));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_INFOBARS_PELVA_INFOBAR_CONTAINER_VIEW_H_
#define BROWSER_UI_VIEWS_INFOBARS_PELVA_INFOBAR_CONTAINER_VIEW_H_

#include "chrome/browser/ui/views/infobars/infobar_container_view.h"

class PelvaInfoBarContainerView : public InfoBarContainerView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaInfoBarContainerView",
      "pelva/browser/ui/views/infobars/pelva_infobar_container_view",
      InfoBarContainerView)

 public:
  // `delegate` (the window's view) outlives the container.
  explicit PelvaInfoBarContainerView(Delegate* delegate);
  PelvaInfoBarContainerView(const PelvaInfoBarContainerView&) = delete;
  PelvaInfoBarContainerView& operator=(const PelvaInfoBarContainerView&) =
      delete;
  ~PelvaInfoBarContainerView() override;
};

#endif  // BROWSER_UI_VIEWS_INFOBARS_PELVA_INFOBAR_CONTAINER_VIEW_H_
