// The page plumbing of internal pages that WebUIPageBridge serves as
// "chrome://resources/js/cr.js": `chrome.send`, `cr.sendWithPromise`,
// `cr.addWebUIListener`, `loadTimeData` and the typed interfaces' remotes
// (`cr.remote`), over the bridge's "/send", "/interface" and "/events".
// Builds no markup from text, so pages keep trusted types on.
//
// Threading: a constant.

#ifndef STANDIN_CONTENT_PUBLIC_TEST_WEB_UI_PAGE_BRIDGE_SCRIPT_H_
#define STANDIN_CONTENT_PUBLIC_TEST_WEB_UI_PAGE_BRIDGE_SCRIPT_H_

namespace content {

extern const char kPagePlumbingScript[];

}  // namespace content

#endif  // STANDIN_CONTENT_PUBLIC_TEST_WEB_UI_PAGE_BRIDGE_SCRIPT_H_
