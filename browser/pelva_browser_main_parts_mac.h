// The macOS main parts the browser process uses: the platform's macOS parts
// over PelvaBrowserMainParts, with the profile backup before the platform's
// early step (which makes the browser-process object) and the application
// updater registered once the main message loop exists.
//
// Threading: UI thread, driven by the browser main runner.

#ifndef BROWSER_PELVA_BROWSER_MAIN_PARTS_MAC_H_
#define BROWSER_PELVA_BROWSER_MAIN_PARTS_MAC_H_

#include <memory>

#include "browser/pelva_browser_main_parts.h"
#include "chrome/browser/chrome_browser_main_mac.h"

class PelvaBrowserMainPartsMac
    : public ChromeBrowserMainPartsMac<PelvaBrowserMainParts> {
 public:
  PelvaBrowserMainPartsMac(bool is_integration_test,
                           std::unique_ptr<StartupData> startup_data);
  ~PelvaBrowserMainPartsMac() override;

  int PreEarlyInitialization() override;
  void PreCreateMainMessageLoop() override;
  void PostProfileInit(Profile* profile, bool is_initial_profile) override;

 private:
  // Registers the application updater's glue with the framework, once the
  // platform's step before the main message loop has run.
  void RegisterSparkleAtStartup();
};

#endif  // BROWSER_PELVA_BROWSER_MAIN_PARTS_MAC_H_
