// Installs a main menu (and optionally its Services menu) on the
// application object for a test and puts the previous one back after it.
//
//   mac::test::ScopedMainMenu menu(BuildFixtureMenu());
//   menu.get()->items[0]->key_equivalent = "m";  // seen by the next reader
//
// Does not nest (checked). Threading: the UI thread.

#ifndef STANDIN_MAC_TEST_SCOPED_MAIN_MENU_H_
#define STANDIN_MAC_TEST_SCOPED_MAIN_MENU_H_

#include <memory>

#include "mac/app_kit/ns_menu.h"

namespace mac::test {

class ScopedMainMenu {
 public:
  // `services_menu`, when set, is a menu inside `menu`.
  explicit ScopedMainMenu(std::unique_ptr<NSMenu> menu,
                          NSMenu* services_menu = nullptr);
  ScopedMainMenu(const ScopedMainMenu&) = delete;
  ScopedMainMenu& operator=(const ScopedMainMenu&) = delete;
  ~ScopedMainMenu();

  // The installed menu, owned by the application object.
  NSMenu* get() const;

 private:
  std::unique_ptr<NSMenu> previous_;
  NSMenu* previous_services_;
};

}  // namespace mac::test

#endif  // STANDIN_MAC_TEST_SCOPED_MAIN_MENU_H_
