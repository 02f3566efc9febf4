// An entry of the newer extensions menu with the system's spacing and
// focus shapes: a rounded focus shape on the site-permissions button, 20
// pixels before the site-access toggle, and a 26-pixel round context-menu
// button that looks the same hovered or not, restyled on every update.
//
//   ExtensionsMenuEntryView::SetFactory(&CreatePelvaExtensionsMenuEntryView);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSIONS_MENU_ENTRY_VIEW_H_
#define BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSIONS_MENU_ENTRY_VIEW_H_

#include <memory>

#include "chrome/browser/ui/views/extensions/extensions_menu_entry_view.h"

class PelvaExtensionsMenuEntryView : public ExtensionsMenuEntryView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaExtensionsMenuEntryView",
      "pelva/browser/ui/views/extensions/pelva_extensions_menu_entry_view",
      ExtensionsMenuEntryView)

 public:
  static constexpr int kContextMenuButtonSize = 26;
  // Before the toggle and before the context-menu button.
  static constexpr int kLeadingMargin = 20;
  static constexpr int kCornerRadius = 4;

  PelvaExtensionsMenuEntryView(
      Browser* browser,
      bool is_enterprise,
      ToolbarActionViewController* controller,
      SiteAccessToggledCallback site_access_toggle_callback,
      views::Button::PressedCallback site_permissions_button_callback);
  ~PelvaExtensionsMenuEntryView() override;

 protected:
  // ExtensionsMenuEntryView:
  void UpdateContextMenuButton(bool is_action_pinned) override;
};

std::unique_ptr<ExtensionsMenuEntryView> CreatePelvaExtensionsMenuEntryView(
    Browser* browser,
    bool is_enterprise,
    ToolbarActionViewController* controller,
    ExtensionsMenuEntryView::SiteAccessToggledCallback
        site_access_toggle_callback,
    views::Button::PressedCallback site_permissions_button_callback);

#endif  // BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSIONS_MENU_ENTRY_VIEW_H_
