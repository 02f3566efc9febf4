// The private new tab page's typed interface over the page bridge: the
// page's calls of "pelva_private_new_tab.mojom.PageHandler", as JSON, are
// made on a remote bound to the page's PelvaPrivateNewTabUI, through the
// interface's proxy and stub. The page's own end (PrivateTabPage, which has
// no methods) is made by the binder.
//
//   bridge.SetInterfaceBinderFactory(
//       "newtab", base::BindRepeating(&MakePrivateNewTabPageBinder));
//   // and, in the page before its scripts run, kPrivateNewTabPageBinding.
//
// Threading: the UI sequence.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_TEST_PRIVATE_NEW_TAB_PAGE_BINDER_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_TEST_PRIVATE_NEW_TAB_PAGE_BINDER_H_

#include <memory>

#include "content/public/test/web_ui_page_bridge.h"

namespace content {
class WebUI;
}

// The page's `window.pelvaPrivateNewTabBinding` over `cr.remote`.
extern const char kPrivateNewTabPageBinding[];

// REQUIRES: `web_ui`'s controller is a PelvaPrivateNewTabUI.
std::unique_ptr<content::WebUIPageBridge::InterfaceBinder>
MakePrivateNewTabPageBinder(content::WebUI* web_ui);

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_TEST_PRIVATE_NEW_TAB_PAGE_BINDER_H_
