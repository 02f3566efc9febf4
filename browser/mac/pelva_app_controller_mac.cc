/*
 * Keeps two Edit menu items in step with the active window's location bar. mainMenuCreated finds
 * the items and makes the controller their menu's delegate; from then on menuNeedsUpdate
 * recomputes which item is visible and which holds Command-C. Validation asks the same question as
 * the update, through shouldShowCleanLinkItem, and executeCommand passes the clean-link command to
 * the window. Other menus, items and commands go on to AppController.
 */
#include "browser/mac/pelva_app_controller_mac.h"

#include "chrome/browser/browser_process.h"
#include "chrome/browser/profiles/profile_manager.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_finder.h"
#include "chrome/browser/ui/browser_window.h"

PelvaAppController::PelvaAppController() = default;

PelvaAppController::~PelvaAppController() {
  for (NSMenu* menu : {copy_menu_, copy_clean_link_menu_}) {
    // Both fields usually hold the same menu, so the second pass finds the delegate already null.
    // A delegate set by someone else is left alone.
    if (menu && menu->delegate == this) {
      menu->delegate = nullptr;
    }
  }
}

void PelvaAppController::mainMenuCreated() {
  AppController::mainMenuCreated();
  NSMenuItem* edit_item =
      main_menu() ? main_menu()->itemWithTag(kEditMenuTag) : nullptr;
  NSMenu* edit_menu = edit_item ? edit_item->submenu.get() : nullptr;
  if (!edit_menu) {
    return;
  }
  copy_menu_item_ = edit_menu->itemWithTag(kCopyCommandTag);
  copy_clean_link_menu_item_ = edit_menu->itemWithTag(kCopyCleanLinkCommandTag);
  // A menu is remembered, and so watched, only if its item was found in it.
  copy_menu_ = copy_menu_item_ ? edit_menu : nullptr;
  copy_clean_link_menu_ = copy_clean_link_menu_item_ ? edit_menu : nullptr;
  for (NSMenu* menu : {copy_menu_, copy_clean_link_menu_}) {
    if (menu) {
      menu->delegate = this;
    }
  }
}

Browser* PelvaAppController::getBrowser() const {
  if (!g_browser_process || !g_browser_process->profile_manager()) {
    return nullptr;
  }
  Profile* profile =
      g_browser_process->profile_manager()->GetLastUsedProfileIfLoaded();
  return profile ? chrome::FindLastActiveWithProfile(profile) : nullptr;
}

bool PelvaAppController::shouldShowCleanLinkItem() const {
  Browser* browser = getBrowser();
  return browser && browser->window() && browser->window()->OmniboxSelectionIsUrl();
}

void PelvaAppController::setKeyEquivalentToItem(NSMenuItem* item) {
  // Clearing the other item keeps both from claiming Command-C at once. If the clean-link item is
  // passed in, the copy item loses its key and its modifier mask becomes 0.
  NSMenuItem* other = item == copy_menu_item_ ? copy_clean_link_menu_item_
                                              : copy_menu_item_;
  if (item) {
    item->key_equivalent = kCopyKeyEquivalent;
    item->key_equivalent_modifier_mask = NSEventModifierFlagCommand;
  }
  if (other) {
    other->key_equivalent.clear();
    other->key_equivalent_modifier_mask = 0;
  }
}

void PelvaAppController::menuNeedsUpdate(NSMenu* menu) {
  // The null test is needed because the two fields are null until the items are found, and a null
  // `menu` would match them.
  if (menu && (menu == copy_menu_ || menu == copy_clean_link_menu_)) {
    copyLinkMenuNeedsUpdate();
    return;
  }
  AppController::menuNeedsUpdate(menu);
}

void PelvaAppController::copyLinkMenuNeedsUpdate() {
  NSMenuItem* target = copy_menu_item_;
  // Read once, so visibility and shortcut agree. With a URL selected and the feature on, the
  // clean-link item appears and takes Command-C; with the feature off it appears without it. Once
  // no URL is selected, it is hidden and Command-C returns to the copy item.
  const bool show = shouldShowCleanLinkItem();
  if (copy_clean_link_menu_item_) {
    copy_clean_link_menu_item_->hidden = !show;
  }
  if (show && base::FeatureList::IsEnabled(
                  features::kPelvaCopyCleanLinkByDefault)) {
    target = copy_clean_link_menu_item_;
  }
  setKeyEquivalentToItem(target);
}

bool PelvaAppController::validateUserInterfaceItem(NSMenuItem* item) {
  if (item->tag == kCopyCleanLinkCommandTag) {
    return shouldShowCleanLinkItem();
  }
  return AppController::validateUserInterfaceItem(item);
}

void PelvaAppController::executeCommand(NSMenuItem* sender, Profile* profile) {
  if (!profile) {
    return;
  }
  // Acts on the window found by getBrowser, not on `profile`. The return applies even without a
  // window, so the base class does not receive this command.
  if (sender->tag == kCopyCleanLinkCommandTag) {
    Browser* browser = getBrowser();
    if (browser && browser->window()) {
      browser->window()->CopyCleanLinkFromOmnibox();
    }
    return;
  }
  AppController::executeCommand(sender, profile);
}
