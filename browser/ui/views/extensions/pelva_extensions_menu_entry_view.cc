/*
 * Restyles an entry of the newer extensions menu. The site-permissions button and the site-access
 * toggle are styled once, in the constructor, while the context-menu button is styled after each
 * platform update, because the update can set its image afresh.
 */
#include "browser/ui/views/extensions/pelva_extensions_menu_entry_view.h"

#include <utility>

#include "base/check.h"
#include "ui/base/models/image_model.h"
#include "ui/views/controls/button/hover_button.h"
#include "ui/views/controls/button/toggle_button.h"
#include "ui/views/controls/highlight_path_generator.h"
#include "ui/views/view_class_properties.h"

PelvaExtensionsMenuEntryView::PelvaExtensionsMenuEntryView(
    Browser* browser,
    bool is_enterprise,
    ToolbarActionViewController* controller,
    SiteAccessToggledCallback site_access_toggle_callback,
    views::Button::PressedCallback site_permissions_button_callback)
    : ExtensionsMenuEntryView(browser,
                              is_enterprise,
                              controller,
                              std::move(site_access_toggle_callback),
                              std::move(site_permissions_button_callback)) {
  // The base constructor has already built both controls, so they can be reached here. The
  // context-menu button is left to UpdateContextMenuButton.
  views::InstallRoundRectHighlightPathGenerator(
      site_permissions_button(), gfx::Insets(), kCornerRadius);
  site_access_toggle()->SetProperty(
      views::kMarginsKey, gfx::Insets::TLBR(0, kLeadingMargin, 0, 0));
}

PelvaExtensionsMenuEntryView::~PelvaExtensionsMenuEntryView() = default;

void PelvaExtensionsMenuEntryView::UpdateContextMenuButton(
    bool is_action_pinned) {
  // The platform's update goes first, since the hovered image copied below is the one it leaves on
  // the button.
  ExtensionsMenuEntryView::UpdateContextMenuButton(is_action_pinned);
  HoverButton* button = context_menu_button();
  // The same look hovered or not.
  const ui::ImageModel hovered =
      button->GetImageModel(views::Button::STATE_HOVERED);
  // An empty image would be copied over the normal one and leave the button blank, so the process
  // stops here instead.
  CHECK(!hovered.IsEmpty());
  button->SetImageModel(views::Button::STATE_NORMAL, hovered);
  button->SetPreferredSize(
      gfx::Size(kContextMenuButtonSize, kContextMenuButtonSize));
  button->SetProperty(views::kMarginsKey,
                      gfx::Insets::TLBR(0, kLeadingMargin, 0, 0));
  // The alignment is set only when it differs, so repeated updates don't set the same value again.
  if (button->GetHorizontalAlignment() != views::HorizontalAlignment::kCenter) {
    button->SetHorizontalAlignment(views::HorizontalAlignment::kCenter);
  }
  // Follows the 26 by 26 size set above: a square button gives a true circle.
  views::InstallCircleHighlightPathGenerator(button);
}

std::unique_ptr<ExtensionsMenuEntryView> CreatePelvaExtensionsMenuEntryView(
    Browser* browser,
    bool is_enterprise,
    ToolbarActionViewController* controller,
    ExtensionsMenuEntryView::SiteAccessToggledCallback
        site_access_toggle_callback,
    views::Button::PressedCallback site_permissions_button_callback) {
  return std::make_unique<PelvaExtensionsMenuEntryView>(
      browser, is_enterprise, controller,
      std::move(site_access_toggle_callback),
      std::move(site_permissions_button_callback));
}
