// The new tab page of private and guest windows. Its data source and
// strings come with the page itself; for now it is the controller that the
// page's handler is made by.
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_UI_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_UI_H_

#include <memory>

#include "components/pelva_private_new_tab_ui/common/pelva_private_new_tab.mojom.h"
#include "content/public/browser/web_ui_controller.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"

class PelvaPrivateNewTabPageHandler;

class PelvaPrivateNewTabUI : public content::WebUIController {
 public:
  explicit PelvaPrivateNewTabUI(content::WebUI* web_ui);
  PelvaPrivateNewTabUI(const PelvaPrivateNewTabUI&) = delete;
  PelvaPrivateNewTabUI& operator=(const PelvaPrivateNewTabUI&) = delete;
  ~PelvaPrivateNewTabUI() override;

  // The key the browser client's WebUI binders compare.
  WEB_UI_CONTROLLER_TYPE_DECL();

  // CreatePrivateTabPageHandler().
  void BindInterface(
      mojo::PendingReceiver<pelva_private_new_tab::mojom::PageHandler>
          receiver);
  // A new handler for the page's profile and tab; the previous one goes.
  void CreatePrivateTabPageHandler(
      mojo::PendingReceiver<pelva_private_new_tab::mojom::PageHandler>
          receiver);

  PelvaPrivateNewTabPageHandler* page_handler() const {
    return page_handler_.get();
  }

 private:
  std::unique_ptr<PelvaPrivateNewTabPageHandler> page_handler_;
};

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_UI_H_
