// The newer extensions menu's main page: a header with the site-settings
// toggle, the list of extension entries, and at its foot a button to the
// extension settings (message 10090). The embedder may build its own kind
// in place of this one.
//
//   std::unique_ptr<ExtensionsMenuMainPageView> page =
//       ExtensionsMenuMainPageView::Create(browser);
//
// `browser` outlives the page. Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_VIEWS_EXTENSIONS_EXTENSIONS_MENU_MAIN_PAGE_VIEW_H_
#define STANDIN_CHROME_BROWSER_UI_VIEWS_EXTENSIONS_EXTENSIONS_MENU_MAIN_PAGE_VIEW_H_

#include <memory>

#include "ui/views/view.h"

class Browser;

namespace views {
class ToggleButton;
}

// The foot button's text.
inline constexpr int IDS_EXTENSIONS_MENU_MANAGE_EXTENSIONS = 10090;

class ExtensionsMenuMainPageView : public views::View {
  VIEWS_METADATA_DECLARED_IN(
      "ExtensionsMenuMainPageView",
      "chrome/browser/ui/views/extensions/extensions_menu_main_page_view",
      views::View)

 public:
  using Factory = std::unique_ptr<ExtensionsMenuMainPageView> (*)(
      Browser* browser);
  // The menu's way of making its page: the embedder's factory's, else this
  // class. Null restores this class.
  static std::unique_ptr<ExtensionsMenuMainPageView> Create(Browser* browser);
  static void SetFactory(Factory factory);

  explicit ExtensionsMenuMainPageView(Browser* browser);
  ~ExtensionsMenuMainPageView() override;

  views::ToggleButton* site_settings_toggle() const {
    return site_settings_toggle_;
  }

  // Pages made from now on lack their foot button.
  static void SetOmitFootButtonForTesting(bool omit);

 private:
  views::ToggleButton* site_settings_toggle_ = nullptr;
};

#endif  // STANDIN_CHROME_BROWSER_UI_VIEWS_EXTENSIONS_EXTENSIONS_MENU_MAIN_PAGE_VIEW_H_
