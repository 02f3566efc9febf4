// Opens an address from a window: in its current tab, a new tab or a new
// window, as the parameters' disposition says.
//
//   NavigateParams params(browser, url, ui::PAGE_TRANSITION_TYPED);
//   chrome::Navigate(&params);
//
// Tests see every call, with its parameters, while a recorder lives:
//
//   chrome::NavigateRecorderForTesting recorder;
//   ...;
//   recorder.calls().back().url;
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_BROWSER_NAVIGATOR_H_
#define STANDIN_CHROME_BROWSER_UI_BROWSER_NAVIGATOR_H_

#include <vector>

#include "chrome/browser/ui/browser_navigator_params.h"

namespace chrome {

// Opens `params->url` through `params->browser`; nothing without a window.
void Navigate(NavigateParams* params);

// Keeps a copy of the parameters of every Navigate() call while it lives.
// One at a time.
class NavigateRecorderForTesting {
 public:
  NavigateRecorderForTesting();
  NavigateRecorderForTesting(const NavigateRecorderForTesting&) = delete;
  NavigateRecorderForTesting& operator=(const NavigateRecorderForTesting&) =
      delete;
  ~NavigateRecorderForTesting();

  const std::vector<NavigateParams>& calls() const { return calls_; }

 private:
  friend void Navigate(NavigateParams* params);
  std::vector<NavigateParams> calls_;
};

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_UI_BROWSER_NAVIGATOR_H_
