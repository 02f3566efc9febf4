#include "chrome/browser/ui/views/omnibox/omnibox_view_views.h"

#include <utility>

#include "base/check.h"

OmniboxViewViews::OmniboxViewViews(
    bool popup_window_mode,
    std::unique_ptr<OmniboxController> controller,
    LocationBarView* location_bar,
    const gfx::FontList& font_list)
    : popup_window_mode_(popup_window_mode),
      controller_(std::move(controller)),
      location_bar_(location_bar),
      font_list_(font_list) {
  CHECK(controller_);
}

OmniboxViewViews::~OmniboxViewViews() = default;
