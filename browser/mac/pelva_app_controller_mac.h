// The application's delegate with the Edit menu's "copy clean link" item: it
// is shown while the active window's location bar has a selected URL that
// can be copied cleaned, and takes Command-C from the copy item when
// "pelva-copy-clean-link-by-default" is on. The cleaning is the window's.
//
//   PelvaAppController controller;
//   controller.set_main_menu(menu);
//   controller.mainMenuCreated();  // finds the two items, watches their menu
//
// Threading: the main (UI) thread. Only menu models here, nothing drawn.

#ifndef BROWSER_MAC_PELVA_APP_CONTROLLER_MAC_H_
#define BROWSER_MAC_PELVA_APP_CONTROLLER_MAC_H_

#include "browser/ui/copy_clean_link_features.h"
#include "chrome/browser/app_controller_mac.h"

class Browser;

// The Edit menu's tag (0xDFFF) and its two copy commands.
inline constexpr int64_t kEditMenuTag = 57343;
inline constexpr int64_t kCopyCommandTag = 50150;
inline constexpr int64_t kCopyCleanLinkCommandTag = 56040;
inline constexpr char kCopyKeyEquivalent[] = "c";

class PelvaAppController : public AppController {
 public:
  PelvaAppController();
  // Clears the delegate of both items' menus.
  ~PelvaAppController() override;

  // AppController:
  void mainMenuCreated() override;
  void menuNeedsUpdate(NSMenu* menu) override;
  bool validateUserInterfaceItem(NSMenuItem* item) override;
  void executeCommand(NSMenuItem* sender, Profile* profile) override;

  // The most recently active window of the last-used profile, when that
  // profile is loaded; else null.
  Browser* getBrowser() const;
  bool shouldShowCleanLinkItem() const;
  // `item` gets Command-C; the other of the two items none. An item that is
  // neither counts as the clean-link item.
  void setKeyEquivalentToItem(NSMenuItem* item);
  void copyLinkMenuNeedsUpdate();

  NSMenuItem* copy_menu_item() const { return copy_menu_item_; }
  NSMenuItem* copy_clean_link_menu_item() const {
    return copy_clean_link_menu_item_;
  }

 private:
  // Items of the main menu, which outlives the controller.
  NSMenuItem* copy_menu_item_ = nullptr;
  NSMenuItem* copy_clean_link_menu_item_ = nullptr;
  // The menus the two items sit in (the Edit menu's submenu).
  NSMenu* copy_menu_ = nullptr;
  NSMenu* copy_clean_link_menu_ = nullptr;
};

#endif  // BROWSER_MAC_PELVA_APP_CONTROLLER_MAC_H_
