// The new tab page of regular profiles ("chrome://newtab"): its data source
// and title, its message handlers, the source of the stored background
// images, and the controller that the page's two handler factories are
// bound to. A profile that chose the blank page for new
// tabs gets only the blank page.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_UI_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_UI_H_

#include "components/omnibox/browser/searchbox.mojom.h"
#include "components/pelva_new_tab_ui/pelva_new_tab_page.mojom.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "mojo/public/cpp/bindings/receiver.h"
#include "ui/webui/mojo_web_ui_controller.h"

// The page's title, and its two pages.
inline constexpr int IDS_NEW_TAB_TITLE = 319;
inline constexpr int IDR_PELVA_NEW_TAB_HTML = 58715;
inline constexpr int IDR_PELVA_BLANK_NEW_TAB_HTML = 58717;
inline constexpr int IDR_PELVA_NEW_TAB_BUNDLE_JS = 58750;
inline constexpr int IDR_PELVA_NEW_TAB_BUNDLE_JS_LICENSE = 58751;

class PelvaNewTabUI : public ui::MojoWebUIController,
                      public pelva_new_tab_page::mojom::PageHandlerFactory,
                      public searchbox::mojom::PageHandlerFactory {
 public:
  explicit PelvaNewTabUI(content::WebUI* web_ui);
  PelvaNewTabUI(const PelvaNewTabUI&) = delete;
  PelvaNewTabUI& operator=(const PelvaNewTabUI&) = delete;
  ~PelvaNewTabUI() override;

  // The key the page's broker compares.
  WEB_UI_CONTROLLER_TYPE_DECL();

  // Each binds the page's factory to this controller; a new binding
  // replaces the old.
  void BindPageHandlerFactory(
      mojo::PendingReceiver<pelva_new_tab_page::mojom::PageHandlerFactory>
          receiver);
  void BindSecondaryReceiver(
      mojo::PendingReceiver<searchbox::mojom::PageHandlerFactory> receiver);

  bool is_page_handler_factory_bound() const {
    return page_factory_receiver_.is_bound();
  }
  bool is_searchbox_factory_bound() const {
    return searchbox_factory_receiver_.is_bound();
  }

 private:
  mojo::Receiver<pelva_new_tab_page::mojom::PageHandlerFactory>
      page_factory_receiver_{this};
  mojo::Receiver<searchbox::mojom::PageHandlerFactory>
      searchbox_factory_receiver_{this};
};

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_UI_H_
