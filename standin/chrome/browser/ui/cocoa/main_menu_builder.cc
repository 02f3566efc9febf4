/*
 * Builds the application's main menu from literal tables. BuildMainMenu() adds one top-level item
 * per menu, and Submenu() turns that menu's rows into the items below it. The order of the rows is
 * the order of the items, and the finished tree belongs to the caller.
 */
#include "chrome/browser/ui/cocoa/main_menu_builder.h"

#include <stdint.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace chrome {

namespace {

// Given the type of ItemRow::mask, so combinations such as kCommand | kShift fit the braced rows
// without a conversion.
constexpr uint64_t kCommand = NSEventModifierFlagCommand;
constexpr uint64_t kShift = NSEventModifierFlagShift;
constexpr uint64_t kControl = NSEventModifierFlagControl;
constexpr uint64_t kOption = NSEventModifierFlagOption;

// Filled by position, so the order of the fields must match the rows below. The pointers refer to
// string literals, which live as long as the program.
struct ItemRow {
  const char* title;
  int64_t tag;
  const char* key_equivalent;
  uint64_t mask;
};

// The returned item carries the title and owns the submenu; its own tag and key equivalent keep
// their defaults.
std::unique_ptr<NSMenuItem> Submenu(const char* title,
                                    std::initializer_list<ItemRow> rows) {
  auto item = std::make_unique<NSMenuItem>();
  item->title = title;
  item->submenu = std::make_unique<NSMenu>();
  for (const ItemRow& row : rows) {
    auto entry = std::make_unique<NSMenuItem>();
    entry->title = row.title;
    entry->tag = row.tag;
    entry->key_equivalent = row.key_equivalent;
    entry->key_equivalent_modifier_mask = row.mask;
    item->submenu->items.push_back(std::move(entry));
  }
  return item;
}

}  // namespace

std::unique_ptr<NSMenu> BuildMainMenu() {
  auto menu = std::make_unique<NSMenu>();
  // Hide and Hide Others share a key and differ only by Option. Several rows have tag 0, so that
  // tag does not identify an item.
  menu->items.push_back(
      Submenu("Tessal", {
                            {"About", 0, "", 0},
                            {"Settings...", 40015, ",", kCommand},
                            {"Hide", 0, "h", kCommand},
                            {"Hide Others", 0, "h", kCommand | kOption},
                            {"Quit", 34031, "q", kCommand},
                        }));
  // New Window and New Private Window share "n", and the two close items share "w". Shift in the
  // mask alone tells them apart, so a key must be compared together with its mask.
  menu->items.push_back(
      Submenu("File", {
                          {"New Window", 34000, "n", kCommand},
                          {"New Private Window", 34001, "n", kCommand | kShift},
                          {"New Tab", 34014, "t", kCommand},
                          {"Open File...", 40000, "o", kCommand},
                          {"Close Window", 34012, "w", kCommand | kShift},
                          {"Close Tab", 34015, "w", kCommand},
                          {"Save Page As...", 35004, "s", kCommand},
                          {"Print...", 35003, "p", kCommand},
                      }));
  menu->items.push_back(
      Submenu("Edit", {
                          {"Undo", 0, "z", kCommand},
                          {"Cut", 36000, "x", kCommand},
                          {"Copy", 36001, "c", kCommand},
                          {"Paste", 36003, "v", kCommand},
                          {"Find...", 37000, "f", kCommand},
                          {"Find Next", 37001, "g", kCommand},
                          {"Find Previous", 37002, "g", kCommand | kShift},
                      }));
  // Full screen adds Control because Find already uses "f" with Command alone.
  menu->items.push_back(Submenu(
      "View", {
                  {"Enter Full Screen", 34030, "f", kCommand | kControl},
                  {"Stop", 33006, ".", kCommand},
              }));
  menu->items.push_back(
      Submenu("History", {
                             {"Home", 33003, "h", kCommand | kShift},
                             {"Show Full History", 40010, "y", kCommand},
                         }));
  // Zoom has a command but no shortcut: its key is empty and its mask 0.
  menu->items.push_back(
      Submenu("Window", {
                            {"Minimize", 34046, "m", kCommand},
                            {"Zoom", 34047, "", 0},
                        }));
  menu->items.push_back(Submenu("Help", {{"Help", 40011, "?", kCommand}}));
  return menu;
}

}  // namespace chrome
