// The location bar's text view: the text a person types, over the omnibox
// controller it owns, drawn in popup mode in a popup window's bar.
//
//   bar->AddChildView(std::make_unique<OmniboxViewViews>(
//       popup_mode, std::move(controller), bar, font_list));
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_OMNIBOX_OMNIBOX_VIEW_VIEWS_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_OMNIBOX_OMNIBOX_VIEW_VIEWS_H_

#include <memory>

#include "base/memory/raw_ptr.h"
#include "components/omnibox/browser/omnibox_controller.h"
#include "ui/gfx/font_list.h"
#include "ui/views/view.h"

class LocationBarView;

class OmniboxViewViews : public views::View {
 public:
  // REQUIRES: `controller` is not null. `location_bar` outlives the view.
  OmniboxViewViews(bool popup_window_mode,
                   std::unique_ptr<OmniboxController> controller,
                   LocationBarView* location_bar,
                   const gfx::FontList& font_list);
  ~OmniboxViewViews() override;

  bool popup_window_mode() const { return popup_window_mode_; }
  OmniboxController* controller() const { return controller_.get(); }
  LocationBarView* location_bar() const { return location_bar_; }
  const gfx::FontList& font_list() const { return font_list_; }

 private:
  const bool popup_window_mode_;
  const std::unique_ptr<OmniboxController> controller_;
  const raw_ptr<LocationBarView> location_bar_;
  const gfx::FontList font_list_;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_OMNIBOX_OMNIBOX_VIEW_VIEWS_H_
