// The system's changes to the browser main parts that hold on every desktop
// platform: the on-demand updater handed to the system's holder before the
// main loop runs, the sync feature's switch before the first profile, after
// browser start the sync account-deleted notice offered in the first window's
// active tab, and at shutdown the clearing of browsing data the user asked
// for on exit.
//
// The macOS parts (PelvaBrowserMainPartsMac) derive from these through the
// platform's POSIX and macOS parts.
//
// Threading: UI thread, driven by the browser main runner.

#ifndef BROWSER_PELVA_BROWSER_MAIN_PARTS_H_
#define BROWSER_PELVA_BROWSER_MAIN_PARTS_H_

#include <memory>

#include "chrome/browser/chrome_browser_main.h"

class PelvaBrowserMainParts : public ChromeBrowserMainParts {
 public:
  PelvaBrowserMainParts(bool is_integration_test,
                        std::unique_ptr<StartupData> startup_data);
  ~PelvaBrowserMainParts() override;

  // ChromeBrowserMainParts:
  int PreMainMessageLoopRun() override;
  void PreShutdown() override;

 protected:
  void PreProfileInit() override;
  void PostProfileInit(Profile* profile, bool is_initial_profile) override;
  void PostBrowserStart() override;

 private:
  // Headless mode's target tab, at exit: what Palisar blocked on it.
  void LogHeadlessTabBlockedCount();
};

#endif  // BROWSER_PELVA_BROWSER_MAIN_PARTS_H_
