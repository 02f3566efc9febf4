// Helpers of the accelerator tests: lists as their code texts, and main-menu
// items to build fixture menus from.
//
//   EXPECT_THAT(AcceleratorTexts(list), ElementsAre("Command+KeyT"));
//   menu->items.push_back(MenuItem(34014, "t"));
//
// Threading: the test's thread.

#ifndef BROWSER_UI_COMMANDS_ACCELERATORS_TEST_UTIL_H_
#define BROWSER_UI_COMMANDS_ACCELERATORS_TEST_UTIL_H_

#include <stdint.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "browser/ui/commands/accelerator_parsing.h"
#include "mac/app_kit/ns_menu.h"

namespace commands {

// `list`: any range of ui::Accelerator.
template <typename List>
std::vector<std::string> AcceleratorTexts(const List& list) {
  std::vector<std::string> texts;
  for (const ui::Accelerator& accelerator : list) {
    texts.push_back(AcceleratorToString(accelerator));
  }
  return texts;
}

inline std::unique_ptr<NSMenuItem> MenuItem(
    int64_t tag,
    std::string key,
    uint64_t mask = NSEventModifierFlagCommand) {
  auto item = std::make_unique<NSMenuItem>();
  item->tag = tag;
  item->key_equivalent = std::move(key);
  item->key_equivalent_modifier_mask = mask;
  return item;
}

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_ACCELERATORS_TEST_UTIL_H_
