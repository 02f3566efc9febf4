// The new tab page of private and guest windows: its data source (the
// "newtab" host's, with the private page's own strings and the window's
// background colour) and the handler its script binds.
//
//   content::WebUIConfigMap::GetInstance().AddWebUIConfig(
//       std::make_unique<PelvaPrivateNewTabUIConfig>());
//
// Threading: the UI thread.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_UI_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_UI_H_

#include <memory>

#include "components/pelva_private_new_tab_ui/common/pelva_private_new_tab.mojom.h"
#include "content/public/browser/web_ui_config.h"
#include "content/public/browser/web_ui_controller.h"
#include "mojo/public/cpp/bindings/pending_receiver.h"
#include "ui/webui/mojo_web_ui_controller.h"

// The private page's title and strings.
inline constexpr int IDS_PELVA_PRIVATE_NEW_TAB_TITLE = 36461;
inline constexpr int IDS_PELVA_PRIVATE_NEW_TAB_HEADER_TITLE = 59502;
inline constexpr int IDS_PELVA_PRIVATE_NEW_TAB_HEADER_TEXT = 59503;
inline constexpr int IDS_PELVA_PRIVATE_NEW_TAB_HEADER_TEXT1 = 59504;
inline constexpr int IDS_PELVA_PRIVATE_NEW_TAB_HEADER_TEXT2 = 59505;
inline constexpr int IDS_PELVA_PRIVATE_NEW_TAB_HEADER_BUTTON = 59506;
inline constexpr int IDS_PELVA_PRIVATE_NEW_TAB_SEARCH_PLACEHOLDER = 59531;

inline constexpr int IDR_PELVA_PRIVATE_NEW_TAB_HTML = 46211;
inline constexpr int IDR_PELVA_PRIVATE_NEW_TAB_BUNDLE_JS = 46212;
inline constexpr int IDR_PELVA_PRIVATE_NEW_TAB_BUNDLE_JS_LICENSE = 46213;

class PelvaPrivateNewTabPageHandler;

class PelvaPrivateNewTabUI : public ui::MojoWebUIController {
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

// "chrome://newtab" of private, guest and isolated profiles; the factory
// serves the page of other profiles.
class PelvaPrivateNewTabUIConfig : public content::WebUIConfig {
 public:
  PelvaPrivateNewTabUIConfig();
  ~PelvaPrivateNewTabUIConfig() override;

  // content::WebUIConfig:
  bool IsWebUIEnabled(content::BrowserContext* browser_context) override;
  std::unique_ptr<content::WebUIController> CreateWebUIController(
      content::WebUI* web_ui,
      const GURL& url) override;
};

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_PELVA_PRIVATE_NEW_TAB_UI_H_
