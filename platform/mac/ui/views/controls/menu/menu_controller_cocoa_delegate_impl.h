// Dresses a native menu item as the menu model asks before the menu shows
// it: an item marked as a new feature gets the badge after its title (an
// image attachment from macOS 10.15, TessalNewTagAttachmentCell below) and a
// plain title that ends with the localized new-feature label.
//
//   MenuControllerCocoaDelegateImpl().controllerWillAddItem(&item, model, i);
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_UI_VIEWS_CONTROLS_MENU_MENU_CONTROLLER_COCOA_DELEGATE_IMPL_H_
#define PLATFORM_MAC_UI_VIEWS_CONTROLS_MENU_MENU_CONTROLLER_COCOA_DELEGATE_IMPL_H_

#include <stddef.h>

#include "mac/app_kit/ns_menu.h"
#include "ui/base/models/simple_menu_model.h"

// The new-feature label among the platform's resource strings.
inline constexpr int IDS_NEW_BADGE = 40304;

class MenuControllerCocoaDelegateImpl {
 public:
  void controllerWillAddItem(NSMenuItem* menu_item,
                             const ui::SimpleMenuModel& model,
                             size_t index);

  // The badge image the platform draws for menus.
  static NSImage NewBadgeImage();
};

#endif  // PLATFORM_MAC_UI_VIEWS_CONTROLS_MENU_MENU_CONTROLLER_COCOA_DELEGATE_IMPL_H_
