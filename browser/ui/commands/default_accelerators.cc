#include "browser/ui/commands/default_accelerators.h"

#include <limits>
#include <memory>
#include <optional>

#include "browser/ui/commands/accelerator_parsing.h"
#include "browser/ui/commands/command_table.h"
#include "browser/ui/pelva_command_ids.h"
#include "chrome/browser/ui/cocoa/main_menu_builder.h"
#include "mac/app_kit/ns_menu.h"
#include "ui/events/event_constants.h"

namespace commands {

namespace {

constexpr AcceleratorMapping kPelvaAccelerators[] = {
    {static_cast<ui::KeyboardCode>('M'), ui::EF_CONTROL_DOWN,
     IDC_TOGGLE_ACTIVE_TAB_MUTE},
};

ui::Accelerator MakeAccelerator(ui::KeyboardCode key_code, int modifiers) {
  return ui::Accelerator(key_code, modifiers & kAcceleratorModifierMask);
}

// The key code of a menu item's one-character key equivalent on a US
// layout; none for keys the menu names otherwise (function keys, arrows).
std::optional<ui::KeyboardCode> KeyEquivalentKeyCode(char c) {
  if (c >= 'a' && c <= 'z') {
    return static_cast<ui::KeyboardCode>(ui::VKEY_A + (c - 'a'));
  }
  if (c >= '0' && c <= '9') {
    return static_cast<ui::KeyboardCode>(ui::VKEY_0 + (c - '0'));
  }
  switch (c) {
    case ',':
      return ui::VKEY_OEM_COMMA;
    case '.':
      return ui::VKEY_OEM_PERIOD;
    case '-':
      return ui::VKEY_OEM_MINUS;
    case '=':
      return ui::VKEY_OEM_PLUS;
    case '[':
      return ui::VKEY_OEM_4;
    case ']':
      return ui::VKEY_OEM_6;
    case ';':
      return ui::VKEY_OEM_1;
    case '\'':
      return ui::VKEY_OEM_7;
    case '/':
      return ui::VKEY_OEM_2;
    case '\\':
      return ui::VKEY_OEM_5;
    case '`':
      return ui::VKEY_OEM_3;
    default:
      return std::nullopt;
  }
}

int ModifiersOfMask(uint64_t mask) {
  int modifiers = 0;
  if (mask & NSEventModifierFlagCommand) {
    modifiers |= ui::EF_COMMAND_DOWN;
  }
  if (mask & NSEventModifierFlagShift) {
    modifiers |= ui::EF_SHIFT_DOWN;
  }
  if (mask & NSEventModifierFlagControl) {
    modifiers |= ui::EF_CONTROL_DOWN;
  }
  if (mask & NSEventModifierFlagOption) {
    modifiers |= ui::EF_ALT_DOWN;
  }
  return modifiers;
}

// Adds the key equivalents of `menu` and its submenus, in menu order, for
// items whose tag is a command of the table.
void CollectMenuAccelerators(const NSMenu& menu, DefaultAccelerators& out) {
  for (const std::unique_ptr<NSMenuItem>& item : menu.items) {
    if (item->submenu) {
      CollectMenuAccelerators(*item->submenu, out);
    }
    if (item->key_equivalent.size() != 1 ||
        item->tag > std::numeric_limits<int>::max() ||
        !IsCommandInTable(static_cast<int>(item->tag))) {
      continue;
    }
    char c = item->key_equivalent[0];
    int modifiers = ModifiersOfMask(item->key_equivalent_modifier_mask);
    // An upper-case equivalent implies Shift.
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
      modifiers |= ui::EF_SHIFT_DOWN;
    }
    const std::optional<ui::KeyboardCode> key_code = KeyEquivalentKeyCode(c);
    if (!key_code) {
      continue;
    }
    const ui::Accelerator accelerator = MakeAccelerator(*key_code, modifiers);
    AppendAccelerator(
        GetOrAddCommandAccelerators(out.defaults, static_cast<int>(item->tag)),
        accelerator);
    out.system_managed.insert(accelerator);
  }
}

}  // namespace

DefaultAccelerators::DefaultAccelerators() = default;
DefaultAccelerators::DefaultAccelerators(DefaultAccelerators&&) = default;
DefaultAccelerators& DefaultAccelerators::operator=(DefaultAccelerators&&) =
    default;
DefaultAccelerators::~DefaultAccelerators() = default;

base::span<const AcceleratorMapping> GetPelvaAcceleratorList() {
  return kPelvaAccelerators;
}

std::vector<AcceleratorMapping> GetExtendedAcceleratorList() {
  const base::span<const AcceleratorMapping> platform = GetAcceleratorList();
  std::vector<AcceleratorMapping> list(platform.begin(), platform.end());
  list.insert(list.end(), std::begin(kPelvaAccelerators),
              std::end(kPelvaAccelerators));
  return list;
}

DefaultAccelerators BuildDefaultAccelerators() {
  DefaultAccelerators result;
  for (const AcceleratorMapping& entry : GetExtendedAcceleratorList()) {
    AppendAccelerator(
        GetOrAddCommandAccelerators(result.defaults, entry.command_id),
        MakeAccelerator(entry.keycode, entry.modifiers));
  }
  const std::unique_ptr<NSMenu> main_menu = chrome::BuildMainMenu();
  CollectMenuAccelerators(*main_menu, result);
  return result;
}

}  // namespace commands
