// The location bar's text view in the system's windows.
//
//   bar->AddChildView(std::make_unique<PelvaOmniboxViewViews>(
//       popup_mode, std::move(controller), bar, font_list));
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_OMNIBOX_PELVA_OMNIBOX_VIEW_VIEWS_H_
#define BROWSER_UI_VIEWS_OMNIBOX_PELVA_OMNIBOX_VIEW_VIEWS_H_

#include "chrome/browser/ui/views/omnibox/omnibox_view_views.h"

class PelvaOmniboxViewViews : public OmniboxViewViews {
 public:
  using OmniboxViewViews::OmniboxViewViews;
};

#endif  // BROWSER_UI_VIEWS_OMNIBOX_PELVA_OMNIBOX_VIEW_VIEWS_H_
