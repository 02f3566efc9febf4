#include "browser/ui/views/toolbar/pelva_toolbar_view.h"

#include "browser/ui/views/location_bar/pelva_location_bar_view.h"
#include "browser/ui/views/profiles/pelva_avatar_toolbar_button.h"
#include "browser/ui/views/toolbar/pelva_browser_app_menu_button.h"

PelvaToolbarView::~PelvaToolbarView() = default;

std::unique_ptr<LocationBarView> PelvaToolbarView::CreateLocationBar(
    Browser* browser,
    Profile* profile,
    bool is_popup_mode) {
  return std::make_unique<PelvaLocationBarView>(browser, profile,
                                                is_popup_mode);
}

std::unique_ptr<ToolbarButtonImpl> PelvaToolbarView::CreateAppMenuButton() {
  return std::make_unique<PelvaBrowserAppMenuButton>(this);
}

std::unique_ptr<ToolbarButtonImpl> PelvaToolbarView::CreateAvatarToolbarButton(
    Browser* browser) {
  return std::make_unique<PelvaAvatarToolbarButton>(browser);
}
