// What to open, from which window, and where: the parameters of
// chrome::Navigate().
//
//   NavigateParams params(browser, url, ui::PAGE_TRANSITION_GENERATED);
//   params.disposition = WindowOpenDisposition::CURRENT_TAB;
//
// A plain value; the window outlives the navigation it starts.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_NAVIGATOR_PARAMS_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_NAVIGATOR_PARAMS_H_

#include "ui/base/page_transition_types.h"
#include "ui/base/window_open_disposition.h"
#include "url/gurl.h"

class Browser;

struct NavigateParams {
  NavigateParams(Browser* browser, const GURL& url,
                 ui::PageTransition transition)
      : browser(browser), url(url), transition(transition) {}

  Browser* browser;
  GURL url;
  ui::PageTransition transition;
  WindowOpenDisposition disposition = WindowOpenDisposition::CURRENT_TAB;
};

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_NAVIGATOR_PARAMS_H_
