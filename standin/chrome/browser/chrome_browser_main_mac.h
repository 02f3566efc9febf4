// The browser main parts of macOS, over the POSIX ones. ParentParts is the
// base of the POSIX parts, as there.
//
// Threading: UI thread.

#ifndef STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_MAC_H_
#define STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_MAC_H_

#include <memory>
#include <utility>

#include "chrome/browser/chrome_browser_main_posix.h"
#include "chrome/browser/ui/cocoa/main_menu_builder.h"
#include "mac/app_kit/ns_application.h"

template <typename ParentParts = ChromeBrowserMainParts>
class ChromeBrowserMainPartsMac
    : public ChromeBrowserMainPartsPosix<ParentParts> {
 public:
  ChromeBrowserMainPartsMac(bool is_integration_test,
                            std::unique_ptr<StartupData> startup_data)
      : ChromeBrowserMainPartsPosix<ParentParts>(is_integration_test,
                                                 std::move(startup_data)) {}

  // The bundle set-up is not stood in.
  int PreEarlyInitialization() override {
    return ChromeBrowserMainPartsPosix<ParentParts>::PreEarlyInitialization();
  }
  // Gives the application its main menu before the main loop runs; a menu
  // already there (a test's) stays.
  void PreCreateMainMessageLoop() override {
    ChromeBrowserMainPartsPosix<ParentParts>::PreCreateMainMessageLoop();
    NSApplication* app = NSApplication::sharedApplication();
    if (!app->mainMenu()) {
      app->setMainMenu(chrome::BuildMainMenu());
    }
  }
  void PostProfileInit(Profile* profile, bool is_initial_profile) override {
    ChromeBrowserMainPartsPosix<ParentParts>::PostProfileInit(
        profile, is_initial_profile);
  }
};

#endif  // STANDIN_CHROME_BROWSER_CHROME_BROWSER_MAIN_MAC_H_
