/*
 * Works the preview flag out from its two sources before a card is made and when the platform's
 * switch changes.
 */
#include "browser/ui/views/tabs/pelva_tab_hover_card_controller.h"

#include "browser/ui/views/tabs/pelva_tab_hover_mode.h"
#include "chrome/browser/ui/browser.h"

void PelvaTabHoverCardController::CreateHoverCard(Tab* tab) {
  // The flag must be right before the base builds the card, which has a thumbnail only with
  // previews on.
  UpdatePreviewsEnabled();
  TabHoverCardController::CreateHoverCard(tab);
}

void PelvaTabHoverCardController::OnHovercardImagesEnabledChanged() {
  UpdatePreviewsEnabled();
  if (!hover_card_image_previews_enabled_) {
    thumbnail_subscription_.reset();
    thumbnail_observer_.reset();
  }
}

void PelvaTabHoverCardController::UpdatePreviewsEnabled() {
  hover_card_image_previews_enabled_ =
      AreHoverCardImagesEnabled() ||
      GetTabHoverMode(browser()) == TabHoverMode::kCardWithPreview;
}
