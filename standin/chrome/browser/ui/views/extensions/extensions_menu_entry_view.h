// One extension on the newer extensions menu's main page: a toggle of its
// access to the current site, a button to the site permissions, and a
// context-menu button (showing the pin icon while the extension is pinned,
// the menu's icon when hovered). Update() sets them from the entry's state.
// The embedder may build its own kind in place of this one.
//
//   auto entry = ExtensionsMenuEntryView::Create(browser, false, controller,
//                                                toggled, permissions);
//   entry->Update({.site_access_on = true, .is_action_pinned = false});
//
// `browser` and `controller` outlive the entry. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_EXTENSIONS_EXTENSIONS_MENU_ENTRY_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_EXTENSIONS_EXTENSIONS_MENU_ENTRY_VIEW_H_

#include <memory>
#include <string>

#include "base/functional/callback.h"
#include "ui/views/controls/button/button.h"
#include "ui/views/view.h"

class Browser;
class HoverButton;
class ToolbarActionViewController;

namespace views {
class ToggleButton;
}

class ExtensionsMenuEntryView : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "ExtensionsMenuEntryView",
      "chrome/browser/ui/views/extensions/extensions_menu_entry_view",
      views::View)

 public:
  struct State {
    bool site_access_on = false;
    std::u16string site_permissions_text;
    bool is_action_pinned = false;
  };
  using SiteAccessToggledCallback = base::RepeatingCallback<void(bool)>;
  using Factory = std::unique_ptr<ExtensionsMenuEntryView> (*)(
      Browser* browser,
      bool is_enterprise,
      ToolbarActionViewController* controller,
      SiteAccessToggledCallback site_access_toggle_callback,
      views::Button::PressedCallback site_permissions_button_callback);

  // The page's way of making an entry: the embedder's factory's, else this
  // class. Null restores this class.
  static std::unique_ptr<ExtensionsMenuEntryView> Create(
      Browser* browser,
      bool is_enterprise,
      ToolbarActionViewController* controller,
      SiteAccessToggledCallback site_access_toggle_callback,
      views::Button::PressedCallback site_permissions_button_callback);
  static void SetFactory(Factory factory);

  ExtensionsMenuEntryView(
      Browser* browser,
      bool is_enterprise,
      ToolbarActionViewController* controller,
      SiteAccessToggledCallback site_access_toggle_callback,
      views::Button::PressedCallback site_permissions_button_callback);
  ~ExtensionsMenuEntryView() override;

  // Sets the toggle, the permissions text and the context-menu button.
  void Update(const State& state);

  views::ToggleButton* site_access_toggle() const {
    return site_access_toggle_;
  }
  HoverButton* site_permissions_button() const {
    return site_permissions_button_;
  }
  HoverButton* context_menu_button() const { return context_menu_button_; }

 protected:
  // The context-menu button's images and size for the entry's state.
  virtual void UpdateContextMenuButton(bool is_action_pinned);

 private:
  views::ToggleButton* site_access_toggle_ = nullptr;
  HoverButton* site_permissions_button_ = nullptr;
  HoverButton* context_menu_button_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_EXTENSIONS_EXTENSIONS_MENU_ENTRY_VIEW_H_
