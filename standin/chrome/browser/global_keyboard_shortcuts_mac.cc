/*
 * Holds one process-wide shortcut table, empty until a test fills it. The getter returns a
 * reference to the table itself, so a later replacement shows through it and invalidates iterators
 * already taken.
 */
#include "chrome/browser/global_keyboard_shortcuts_mac.h"

#include <utility>

#include "base/no_destructor.h"

namespace {

std::vector<KeyboardShortcutData>& Shortcuts() {
  static base::NoDestructor<std::vector<KeyboardShortcutData>> shortcuts;
  return *shortcuts;
}

}  // namespace

const std::vector<KeyboardShortcutData>& GetShortcutsNotPresentInMainMenu() {
  return Shortcuts();
}

void SetShortcutsNotPresentInMainMenuForTesting(
    std::vector<KeyboardShortcutData> shortcuts) {
  Shortcuts() = std::move(shortcuts);
}
