// The location bar of the system's windows: the browser's bar, whose omnibox
// is built over the system's client and text view, followed by the
// system's actions container.
//
//   auto bar = std::make_unique<PelvaLocationBarView>(browser, profile, popup);
//   bar->Init();
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_LOCATION_BAR_PELVA_LOCATION_BAR_VIEW_H_
#define BROWSER_UI_VIEWS_LOCATION_BAR_PELVA_LOCATION_BAR_VIEW_H_

#include <memory>

#include "chrome/browser/ui/views/location_bar/location_bar_view.h"

class PelvaActionsContainer;

class PelvaLocationBarView : public LocationBarView {
 public:
  using LocationBarView::LocationBarView;

  // LocationBarView:
  void Init() override;

  // Null before Init().
  PelvaActionsContainer* actions_container() const {
    return actions_container_;
  }

 protected:
  // LocationBarView:
  std::unique_ptr<OmniboxClient> CreateOmniboxClient() override;
  std::unique_ptr<OmniboxViewViews> CreateOmniboxView(
      bool popup_window_mode,
      std::unique_ptr<OmniboxController> controller,
      const gfx::FontList& font_list) override;

 private:
  PelvaActionsContainer* actions_container_ = nullptr;
};

#endif  // BROWSER_UI_VIEWS_LOCATION_BAR_PELVA_LOCATION_BAR_VIEW_H_
