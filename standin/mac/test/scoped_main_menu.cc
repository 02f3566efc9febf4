/*
 * Swaps the menus of the shared application object and swaps the old ones back on destruction. A
 * process-wide flag rejects a second instance while one is alive.
 */
#include "mac/test/scoped_main_menu.h"

#include <utility>

#include "base/check.h"
#include "mac/app_kit/ns_application.h"

namespace mac::test {
namespace {

bool g_active = false;

}  // namespace

ScopedMainMenu::ScopedMainMenu(std::unique_ptr<NSMenu> menu,
                               NSMenu* services_menu) {
  CHECK(!g_active) << "ScopedMainMenu does not nest";
  g_active = true;
  NSApplication* app = NSApplication::sharedApplication();
  previous_services_ = app->servicesMenu();
  // Ownership moves into this object, which keeps the old menu alive until it is put back.
  previous_ = app->takeMainMenu();
  app->setMainMenu(std::move(menu));
  app->setServicesMenu(services_menu);
}

ScopedMainMenu::~ScopedMainMenu() {
  NSApplication* app = NSApplication::sharedApplication();
  app->setMainMenu(std::move(previous_));
  app->setServicesMenu(previous_services_);
  g_active = false;
}

// Asks the application each time, so it follows a later setMainMenu().
NSMenu* ScopedMainMenu::get() const {
  return NSApplication::sharedApplication()->mainMenu();
}

}  // namespace mac::test
