#include "browser/ui/commands/main_menu_accelerators_mac.h"

#include <memory>
#include <string>

#include "base/containers/flat_map.h"
#include "base/strings/string_util.h"
#include "base/strings/utf_string_conversions.h"
#include "browser/ui/commands/command_table.h"
#include "chrome/browser/global_keyboard_shortcuts_mac.h"
#include "chrome/browser/ui/cocoa/accelerators_cocoa.h"
#include "mac/app_kit/ns_application.h"
#include "mac/app_kit/ns_event.h"
#include "mac/os_version.h"
#include "ui/events/event_constants.h"
#include "ui/events/keycodes/keyboard_code_conversion_mac.h"

namespace commands {

namespace {

// The platform's close-window command.
constexpr int kCloseWindowCommand = 34012;
// Virtual key codes from here on belong to no key of the conversion.
constexpr int kFirstUnmappedVirtualKeyCode = 128;

using WorkingMap = base::flat_map<int, std::vector<CommandKeyMapping>>;

bool IsSupportedCommand(int64_t command_id) {
  return command_id > 0 && command_id <= INT32_MAX &&
         IsCommandInTable(static_cast<int>(command_id));
}

void AddMapping(WorkingMap& map, const CommandKeyMapping& mapping) {
  map.try_emplace(mapping.command_id).first->second.push_back(mapping);
}

uint32_t ModifiersOfMask(uint64_t mask) {
  uint32_t modifiers = 0;
  if (mask & NSEventModifierFlagCapsLock) {
    modifiers |= ui::EF_CAPS_LOCK_ON;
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
  if (mask & NSEventModifierFlagCommand) {
    modifiers |= ui::EF_COMMAND_DOWN;
  }
  if (mask & NSEventModifierFlagFunction) {
    modifiers |= ui::EF_FUNCTION_DOWN;
  }
  return modifiers;
}

// The key that a key equivalent stands for, as the system answers for a
// key-down event of its characters. `upper` is the upper-cased text and not
// empty: its first character, read as a key code, names the key (the
// platform's codes of letters and digits are their upper-case characters).
uint32_t KeyCodeOfKeyEquivalent(const std::string& key_equivalent,
                                const std::u16string& upper) {
  const uint16_t mac_key_code =
      ui::MacKeyCodeForWindowsKeyCode(static_cast<ui::KeyboardCode>(upper[0]));
  const NSEvent event = NSEvent::keyEventWithType(
      NSEventTypeKeyDown, NSPoint(), /*modifier_flags=*/0, /*timestamp=*/0,
      /*window_number=*/0, /*context=*/nullptr, key_equivalent, key_equivalent,
      /*is_a_repeat=*/false, mac_key_code);
  return ui::KeyboardCodeFromNSEvent(event);
}

// Adds the key equivalents of `menu`'s items and, depth first, of their
// submenus (all but the Services menu).
void ReadMenuKeyEquivalents(WorkingMap& map, const NSMenu& menu) {
  // Localization would answer the key of the person's keyboard layout; the
  // defaults are the keys as written, so it is off while an item is read
  // and put back afterwards.
  const bool has_localization_flags = mac::RunningOSVersion().major >= 12;
  const NSMenu* services_menu =
      NSApplication::sharedApplication()->servicesMenu();
  for (const std::unique_ptr<NSMenuItem>& item : menu.items) {
    bool allows_localization = false;
    bool allows_mirroring = false;
    if (has_localization_flags) {
      allows_localization = item->allowsAutomaticKeyEquivalentLocalization();
      allows_mirroring = item->allowsAutomaticKeyEquivalentMirroring();
      if (allows_localization) {
        item->setAllowsAutomaticKeyEquivalentLocalization(false);
      }
    }
    const std::string key_equivalent = item->keyEquivalent();
    const std::u16string upper =
        base::UTF8ToUTF16(base::ToUpperASCII(key_equivalent));
    if (!item->submenu && IsSupportedCommand(item->tag) &&
        !key_equivalent.empty() && !upper.empty()) {
      uint32_t modifiers = ModifiersOfMask(item->key_equivalent_modifier_mask);
      if (key_equivalent != base::ToLowerASCII(key_equivalent)) {
        modifiers |= ui::EF_SHIFT_DOWN;
      }
      // Plain Command-W is Close Tab's key; Close Window shown with it
      // keeps Command-Shift-W as its own.
      if (item->tag == kCloseWindowCommand &&
          modifiers == ui::EF_COMMAND_DOWN && key_equivalent == "w") {
        modifiers |= ui::EF_SHIFT_DOWN;
      }
      AddMapping(map, {KeyCodeOfKeyEquivalent(key_equivalent, upper), modifiers,
                       static_cast<int32_t>(item->tag)});
    }
    if (has_localization_flags) {
      item->setAllowsAutomaticKeyEquivalentLocalization(allows_localization);
      item->setAllowsAutomaticKeyEquivalentMirroring(allows_mirroring);
    }
    if (item->submenu && item->submenu.get() != services_menu) {
      ReadMenuKeyEquivalents(map, *item->submenu);
    }
  }
}

}  // namespace

std::vector<CommandKeyMapping> CollectMainMenuAccelerators() {
  WorkingMap map;
  if (const NSMenu* main_menu =
          NSApplication::sharedApplication()->mainMenu()) {
    ReadMenuKeyEquivalents(map, *main_menu);
  }

  for (const KeyboardShortcutData& shortcut :
       GetShortcutsNotPresentInMainMenu()) {
    if (!IsSupportedCommand(shortcut.chrome_command)) {
      continue;
    }
    const uint32_t key_code =
        shortcut.vkey_code >= 0 &&
                shortcut.vkey_code < kFirstUnmappedVirtualKeyCode
            ? ui::KeyboardCodeFromKeyCode(
                  static_cast<uint16_t>(shortcut.vkey_code))
            : 0;
    uint32_t modifiers = 0;
    if (shortcut.command_key) {
      modifiers |= ui::EF_COMMAND_DOWN;
    }
    if (shortcut.shift_key) {
      modifiers |= ui::EF_SHIFT_DOWN;
    }
    if (shortcut.cntrl_key) {
      modifiers |= ui::EF_CONTROL_DOWN;
    }
    if (shortcut.opt_key) {
      modifiers |= ui::EF_ALT_DOWN;
    }
    AddMapping(map, {key_code, modifiers, shortcut.chrome_command});
  }

  for (const auto& [command_id, accelerator] :
       AcceleratorsCocoa::GetInstance()->accelerator_map()) {
    if (IsSupportedCommand(command_id) && !map.contains(command_id)) {
      AddMapping(map,
                 {accelerator.key_code(),
                  static_cast<uint32_t>(accelerator.modifiers()), command_id});
    }
  }

  std::vector<CommandKeyMapping> result;
  for (const auto& [command_id, mappings] : map) {
    result.insert(result.end(), mappings.begin(), mappings.end());
  }
  return result;
}

}  // namespace commands
