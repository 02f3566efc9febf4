// An item of the older extensions menu with the system's pin button: the
// system's pin icon in the menu's accent colour in every state (pinned or
// not), a little padding and a rounded focus shape.
//
//   ExtensionMenuItemView::SetFactory(&CreatePelvaExtensionMenuItemView);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSION_MENU_ITEM_VIEW_H_
#define BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSION_MENU_ITEM_VIEW_H_

#include <memory>

#include "chrome/browser/ui/views/extensions/extension_menu_item_view.h"

class PelvaExtensionMenuItemView : public ExtensionMenuItemView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaExtensionMenuItemView",
      "pelva/browser/ui/views/extensions/pelva_extension_menu_item_view",
      ExtensionMenuItemView)

 public:
  static constexpr int kPinButtonHorizontalPadding = 4;
  static constexpr int kPinButtonCornerRadius = 4;

  PelvaExtensionMenuItemView(
      Browser* browser,
      std::unique_ptr<ToolbarActionViewController> controller,
      bool allow_pinning);
  ~PelvaExtensionMenuItemView() override;

  // ExtensionMenuItemView:
  void UpdatePinButton(bool is_force_pinned, bool is_pinned) override;
};

std::unique_ptr<ExtensionMenuItemView> CreatePelvaExtensionMenuItemView(
    Browser* browser,
    std::unique_ptr<ToolbarActionViewController> controller,
    bool allow_pinning);

#endif  // BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSION_MENU_ITEM_VIEW_H_
