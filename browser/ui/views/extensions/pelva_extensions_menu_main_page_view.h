// The newer extensions menu's main page with the system's settings icon on
// its foot button and the menu's accent on the site-settings toggle (with
// a white thumb), recoloured with each theme.
//
//   ExtensionsMenuMainPageView::SetFactory(
//       &CreatePelvaExtensionsMenuMainPageView);
//
// Threading: the UI thread.

#ifndef BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSIONS_MENU_MAIN_PAGE_VIEW_H_
#define BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSIONS_MENU_MAIN_PAGE_VIEW_H_

#include <memory>

#include "chrome/browser/ui/views/extensions/extensions_menu_main_page_view.h"

class PelvaExtensionsMenuMainPageView : public ExtensionsMenuMainPageView {
  VIEWS_METADATA_DECLARED_IN(
      "PelvaExtensionsMenuMainPageView",
      "pelva/browser/ui/views/extensions/pelva_extensions_menu_main_page_view",
      ExtensionsMenuMainPageView)

 public:
  // REQUIRES: the page's last child is its foot button (checked).
  explicit PelvaExtensionsMenuMainPageView(Browser* browser);
  ~PelvaExtensionsMenuMainPageView() override;

  // views::View. REQUIRES: a colour provider (checked).
  void OnThemeChanged() override;
};

std::unique_ptr<ExtensionsMenuMainPageView>
CreatePelvaExtensionsMenuMainPageView(Browser* browser);

#endif  // BROWSER_UI_VIEWS_EXTENSIONS_PELVA_EXTENSIONS_MENU_MAIN_PAGE_VIEW_H_
