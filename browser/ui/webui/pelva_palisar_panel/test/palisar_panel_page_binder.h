// The Palisar panel page's typed interfaces over the page bridge: the
// page's calls of PanelHandlerFactory, PanelHandler and DataHandler, as
// JSON, are made on remotes bound to the page's PalisarPanelUI, and the
// page's UIHandler object hears what the browser pushes. Field names are
// the page's (camelCase), enums their numbers.
//
//   bridge.SetInterfaceBinderFactory(
//       kPalisarPanelHost, base::BindRepeating(&MakePalisarPanelPageBinder));
//   // and, in the page before its scripts run, kPalisarPanelPageBinding.
//
// Threading: the UI sequence.

#ifndef BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_TEST_PALISAR_PANEL_PAGE_BINDER_H_
#define BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_TEST_PALISAR_PANEL_PAGE_BINDER_H_

#include <memory>

#include "content/public/test/web_ui_page_bridge.h"

namespace content {
class WebUI;
}

// The page's `window.pelvaPalisarPanelBinding` over `cr.remote`.
extern const char kPalisarPanelPageBinding[];

// REQUIRES: `web_ui`'s controller is a PalisarPanelUI.
std::unique_ptr<content::WebUIPageBridge::InterfaceBinder>
MakePalisarPanelPageBinder(content::WebUI* web_ui);

#endif  // BROWSER_UI_WEBUI_PELVA_PALISAR_PANEL_TEST_PALISAR_PANEL_PAGE_BINDER_H_
