// The new tab page of regular profiles ("chrome://newtab"): its data source
// and title, its message handlers, the source of the stored background
// images, and the controller that the page's two handler factories are
// bound to. A profile that chose the blank page for new
// tabs gets only the blank page.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_UI_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_UI_H_

#include <memory>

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

class PelvaNewTabPageHandler;
class SearchboxHandler;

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

  // Each binds one of the page's factories to this controller; a new
  // binding replaces the old. Reached through the browser client's binders.
  void BindInterface(
      mojo::PendingReceiver<pelva_new_tab_page::mojom::PageHandlerFactory>
          receiver);
  void BindInterface(
      mojo::PendingReceiver<searchbox::mojom::PageHandlerFactory> receiver);

  // searchbox::mojom::PageHandlerFactory: a new search box handler for the
  // page's tab and profile in place of the one before.
  void CreatePageHandler(
      mojo::PendingRemote<searchbox::mojom::Page> page,
      mojo::PendingReceiver<searchbox::mojom::PageHandler> handler) override;
  // pelva_new_tab_page::mojom::PageHandlerFactory: likewise the page's own
  // handler; the one before goes with its pending answers.
  void CreatePageHandler(
      mojo::PendingRemote<pelva_new_tab_page::mojom::Page> page,
      mojo::PendingReceiver<pelva_new_tab_page::mojom::PageHandler> handler)
      override;

  bool is_page_handler_factory_bound() const {
    return page_factory_receiver_.is_bound();
  }
  bool is_searchbox_factory_bound() const {
    return searchbox_factory_receiver_.is_bound();
  }
  PelvaNewTabPageHandler* page_handler() const { return page_handler_.get(); }
  SearchboxHandler* searchbox_handler() const {
    return searchbox_handler_.get();
  }

 private:
  mojo::Receiver<pelva_new_tab_page::mojom::PageHandlerFactory>
      page_factory_receiver_{this};
  mojo::Receiver<searchbox::mojom::PageHandlerFactory>
      searchbox_factory_receiver_{this};
  std::unique_ptr<PelvaNewTabPageHandler> page_handler_;
  std::unique_ptr<SearchboxHandler> searchbox_handler_;
};

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_NEW_TAB_UI_H_
