// One item of the application's main menu, built from its description.
// From macOS 11.0 an item that names a system symbol shows its image; below
// it shows none, and everything else is set as on newer systems.
//
//   std::unique_ptr<NSMenuItem> item =
//       chrome::internal::MenuItemBuilder{.title = "Settings…",
//                                         .symbol = "gear"}.Build();
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_CHROME_BROWSER_UI_COCOA_MAIN_MENU_BUILDER_H_
#define PLATFORM_MAC_CHROME_BROWSER_UI_COCOA_MAIN_MENU_BUILDER_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <vector>

#include "mac/app_kit/ns_menu.h"

namespace chrome::internal {

struct MenuItemBuilder {
  std::unique_ptr<NSMenuItem> Build() const;

  std::string title;
  std::string action;
  int64_t tag = 0;
  std::string key_equivalent;
  uint64_t modifier_mask = 0;
  std::string symbol;  // empty: none
  bool alternate = false;
  bool hidden = false;
  std::vector<MenuItemBuilder> submenu;
};

}  // namespace chrome::internal

#endif  // PLATFORM_MAC_CHROME_BROWSER_UI_COCOA_MAIN_MENU_BUILDER_H_
