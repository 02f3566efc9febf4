// The system's per-tab objects, attached to every new tab after the
// platform's own (TabHelpers::AttachTabHelpers runs it through its embedder
// hook, installed with the browser hooks).
//
// Threading: the UI thread.

#ifndef BROWSER_UI_PELVA_TAB_HELPERS_H_
#define BROWSER_UI_PELVA_TAB_HELPERS_H_

namespace content {
class WebContents;
}

namespace pelva {

// Attaches what the tab has not got yet.
void CreateTabHelpers(content::WebContents* contents);

}  // namespace pelva

#endif  // BROWSER_UI_PELVA_TAB_HELPERS_H_
