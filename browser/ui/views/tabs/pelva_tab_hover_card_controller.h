// The hover cards of the system's strips: page previews show when the
// platform's preview switch is on, or when the profile's tab hover mode
// asks for them.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_TABS_PELVA_TAB_HOVER_CARD_CONTROLLER_H_
#define BROWSER_UI_VIEWS_TABS_PELVA_TAB_HOVER_CARD_CONTROLLER_H_

#include "chrome/browser/ui/views/tabs/tab_hover_card_controller.h"

class PelvaTabHoverCardController : public TabHoverCardController {
 public:
  using TabHoverCardController::TabHoverCardController;

 protected:
  // TabHoverCardController: the preview flag is worked out anew first.
  void CreateHoverCard(Tab* tab) override;
  // Previews going off drop the thumbnail and its subscription.
  void OnHovercardImagesEnabledChanged() override;

 private:
  void UpdatePreviewsEnabled();
};

#endif  // BROWSER_UI_VIEWS_TABS_PELVA_TAB_HOVER_CARD_CONTROLLER_H_
