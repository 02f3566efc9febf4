/*
 * Turns a nested description of menu items into a tree of NSMenuItem objects in which each parent
 * owns its submenu. Build() is const, so one description can be built repeatedly, giving separate
 * trees.
 */
#include "platform/mac/chrome/browser/ui/cocoa/main_menu_builder.h"

#include "platform/mac/base/mac/mac_util.h"

namespace chrome::internal {

std::unique_ptr<NSMenuItem> MenuItemBuilder::Build() const {
  auto item = std::make_unique<NSMenuItem>();
  item->title = title;
  item->action = action;
  item->tag = tag;
  item->key_equivalent = key_equivalent;
  item->key_equivalent_modifier_mask = modifier_mask;
  item->alternate = alternate;
  item->hidden = hidden;
  if (!symbol.empty() && IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
    item->image = NSImageWithSystemSymbolName(symbol);
  }
  // An item without children gets no NSMenu, and the recursion ends there.
  if (!submenu.empty()) {
    item->submenu = std::make_unique<NSMenu>();
    for (const MenuItemBuilder& child : submenu) {
      item->submenu->items.push_back(child.Build());
    }
  }
  return item;
}

}  // namespace chrome::internal
