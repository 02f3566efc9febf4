/*
 * Creates the shared application object on first use and moves its main menu in and out.
 */
#include "mac/app_kit/ns_application.h"

#include <utility>

// static
NSApplication* NSApplication::sharedApplication() {
  static NSApplication* const application = new NSApplication();
  return application;
}

void NSApplication::setMainMenu(std::unique_ptr<NSMenu> menu) {
  // This pointer would dangle once the old menu is destroyed.
  services_menu_ = nullptr;
  main_menu_ = std::move(menu);
}

std::unique_ptr<NSMenu> NSApplication::takeMainMenu() {
  services_menu_ = nullptr;
  return std::move(main_menu_);
}
