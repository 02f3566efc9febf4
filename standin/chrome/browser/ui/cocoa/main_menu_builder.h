// The application's main menu as the platform builds it: the application,
// File, Edit, View, History, Window and Help menus, each item with its tag
// (a command id, 0 for items that run no browser command), its key
// equivalent (one character, lower case; Shift is in the mask) and modifier
// mask.
//
//   std::unique_ptr<NSMenu> menu = chrome::BuildMainMenu();
//
// Threading: the UI thread.

#ifndef STANDIN_CHROME_BROWSER_UI_COCOA_MAIN_MENU_BUILDER_H_
#define STANDIN_CHROME_BROWSER_UI_COCOA_MAIN_MENU_BUILDER_H_

#include <memory>

#include "mac/app_kit/ns_menu.h"

namespace chrome {

// A new menu each call; the top level holds one item per menu, each with
// its submenu.
std::unique_ptr<NSMenu> BuildMainMenu();

}  // namespace chrome

#endif  // STANDIN_CHROME_BROWSER_UI_COCOA_MAIN_MENU_BUILDER_H_
