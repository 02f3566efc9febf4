// The application object (AppKit's NSApp) as far as its menus go: the main
// menu, which it owns, and the Services menu, a menu inside the main menu
// that the system fills with other applications' services.
//
//   NSApplication* app = NSApplication::sharedApplication();
//   for (const auto& item : app->mainMenu()->items) ...
//
// Tests install a menu with mac::test::ScopedMainMenu. Threading: the UI
// thread.

#ifndef STANDIN_MAC_APP_KIT_NS_APPLICATION_H_
#define STANDIN_MAC_APP_KIT_NS_APPLICATION_H_

#include <memory>

#include "mac/app_kit/ns_menu.h"

class NSApplication {
 public:
  NSApplication(const NSApplication&) = delete;
  NSApplication& operator=(const NSApplication&) = delete;

  // The one application object; never destroyed.
  static NSApplication* sharedApplication();

  // Null until one is set. Setting another menu forgets the Services menu,
  // which lived inside the old one.
  NSMenu* mainMenu() const { return main_menu_.get(); }
  void setMainMenu(std::unique_ptr<NSMenu> menu);
  // Hands the main menu back, leaving none.
  std::unique_ptr<NSMenu> takeMainMenu();

  // Null when none is set; not owned (a submenu of the main menu).
  NSMenu* servicesMenu() const { return services_menu_; }
  void setServicesMenu(NSMenu* menu) { services_menu_ = menu; }

 private:
  NSApplication() = default;
  ~NSApplication() = default;

  std::unique_ptr<NSMenu> main_menu_;
  NSMenu* services_menu_ = nullptr;
};

#endif  // STANDIN_MAC_APP_KIT_NS_APPLICATION_H_
