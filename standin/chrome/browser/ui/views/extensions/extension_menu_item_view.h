// One extension in the older extensions menu: its name and, where pinning
// is allowed, a pin button that shows whether the extension is pinned to
// the toolbar. The embedder may build its own kind in place of this one.
//
//   std::unique_ptr<ExtensionMenuItemView> item =
//       ExtensionMenuItemView::Create(browser, std::move(controller), true);
//
// Only while the feature "ExtensionsMenuAccessControl" is off (checked).
// `browser` outlives the item. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_EXTENSIONS_EXTENSION_MENU_ITEM_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_EXTENSIONS_EXTENSION_MENU_ITEM_VIEW_H_

#include <memory>

#include "chrome/browser/ui/toolbar/toolbar_action_view_controller.h"
#include "ui/views/view.h"

class Browser;

namespace views {
class ImageButton;
}

class ExtensionMenuItemView : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "ExtensionMenuItemView",
      "chrome/browser/ui/views/extensions/extension_menu_item_view",
      views::View)

 public:
  using Factory = std::unique_ptr<ExtensionMenuItemView> (*)(
      Browser* browser,
      std::unique_ptr<ToolbarActionViewController> controller,
      bool allow_pinning);
  // The menu's way of making an item: the embedder's factory's, else this
  // class. Null restores this class.
  static std::unique_ptr<ExtensionMenuItemView> Create(
      Browser* browser,
      std::unique_ptr<ToolbarActionViewController> controller,
      bool allow_pinning);
  static void SetFactory(Factory factory);

  ExtensionMenuItemView(Browser* browser,
                        std::unique_ptr<ToolbarActionViewController> controller,
                        bool allow_pinning);
  ~ExtensionMenuItemView() override;

  // Shows the pin state: the tooltip and whether the user may change it (a
  // force-pinned extension stays pinned). Nothing without a pin button.
  virtual void UpdatePinButton(bool is_force_pinned, bool is_pinned);

  Browser* browser() const { return browser_; }
  ToolbarActionViewController* view_controller() const {
    return controller_.get();
  }
  // Null where pinning is not allowed.
  views::ImageButton* pin_button() const { return pin_button_; }
  bool pin_button_enabled() const { return pin_button_enabled_; }
  bool pin_button_toggled() const { return pin_button_toggled_; }

 private:
  Browser* const browser_;
  const std::unique_ptr<ToolbarActionViewController> controller_;
  views::ImageButton* pin_button_ = nullptr;
  bool pin_button_enabled_ = true;
  bool pin_button_toggled_ = false;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_EXTENSIONS_EXTENSION_MENU_ITEM_VIEW_H_
