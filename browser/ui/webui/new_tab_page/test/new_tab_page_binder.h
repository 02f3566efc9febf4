// The new tab page's typed interfaces over the page bridge: the page's calls
// of "pelva_new_tab_page.mojom.PageHandlerFactory" and ".PageHandler", as
// JSON, are made on remotes bound to the page's PelvaNewTabUI, through the
// interfaces' proxies and stubs. The page's own end (an object with
// onBackgroundChanged and onCustomImageBackgroundsChanged) is called back
// through the bridge.
//
//   bridge.SetInterfaceBinderFactory(
//       "newtab", base::BindRepeating(&MakeNewTabPageBinder));
//   // and, in the page before its scripts run, kNewTabPageBinding.
//
// Threading: the UI sequence.

#ifndef BROWSER_UI_WEBUI_NEW_TAB_PAGE_TEST_NEW_TAB_PAGE_BINDER_H_
#define BROWSER_UI_WEBUI_NEW_TAB_PAGE_TEST_NEW_TAB_PAGE_BINDER_H_

#include <memory>

#include "content/public/test/web_ui_page_bridge.h"

namespace content {
class WebUI;
}

// The page's `window.pelvaNewTabBinding` over `cr.remote`.
extern const char kNewTabPageBinding[];

// REQUIRES: `web_ui`'s controller is a PelvaNewTabUI.
std::unique_ptr<content::WebUIPageBridge::InterfaceBinder> MakeNewTabPageBinder(
    content::WebUI* web_ui);

#endif  // BROWSER_UI_WEBUI_NEW_TAB_PAGE_TEST_NEW_TAB_PAGE_BINDER_H_
