// The browser main parts of POSIX systems. The embedder may put its own main
// parts between these and ChromeBrowserMainParts: ParentParts names the base
// (ChromeBrowserMainParts for the platform).
//
// Threading: UI thread.

#ifndef STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_POSIX_H_
#define STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_POSIX_H_

#include <memory>
#include <utility>

#include "chrome/browser/chrome_browser_main.h"

template <typename ParentParts = ChromeBrowserMainParts>
class ChromeBrowserMainPartsPosix : public ParentParts {
 public:
  ChromeBrowserMainPartsPosix(bool is_integration_test,
                              std::unique_ptr<StartupData> startup_data)
      : ParentParts(is_integration_test, std::move(startup_data)) {}

  // Nothing of the POSIX step (signal handlers) is stood in.
  int PreEarlyInitialization() override {
    return ParentParts::PreEarlyInitialization();
  }
};

#endif  // STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_POSIX_H_
