#include "browser/ui/views/location_bar/pelva_location_bar_view.h"

#include <utility>

#include "browser/ui/omnibox/pelva_omnibox_client.h"
#include "browser/ui/views/omnibox/pelva_omnibox_view_views.h"
#include "browser/ui/views/pelva_actions/pelva_actions_container.h"

void PelvaLocationBarView::Init() {
  LocationBarView::Init();
  actions_container_ = AddChildView(
      std::make_unique<PelvaActionsContainer>(browser(), profile()));
  actions_container_->Init();
}

std::unique_ptr<OmniboxClient> PelvaLocationBarView::CreateOmniboxClient() {
  return std::make_unique<PelvaOmniboxClient>(this, browser(), profile());
}

std::unique_ptr<OmniboxViewViews> PelvaLocationBarView::CreateOmniboxView(
    bool popup_window_mode,
    std::unique_ptr<OmniboxController> controller,
    const gfx::FontList& font_list) {
  return std::make_unique<PelvaOmniboxViewViews>(
      popup_window_mode, std::move(controller), this, font_list);
}
