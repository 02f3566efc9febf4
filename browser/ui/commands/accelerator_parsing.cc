/*
 * Converts accelerators to two texts and parses the first of them back. Both printers share
 * JoinWithModifiers() and differ in the function that names the key; the parser walks the same
 * kModifiers table, so a modifier added there is printed and parsed alike. The names that
 * KeyCodeToCodeString() spells out by hand need their counterparts in KeyNameToCode(), or stored
 * texts stop leading back to their keys.
 */
#include "browser/ui/commands/accelerator_parsing.h"

#include <vector>

#include "base/strings/string_number_conversions.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "ui/events/event_constants.h"
#include "ui/events/keycodes/dom/keycode_converter.h"
#include "ui/events/keycodes/keyboard_code_conversion.h"

namespace commands {

namespace {

struct Modifier {
  std::string_view name;
  int flag;
};

// The order of names in every text. A constant table, so there is nothing
// to initialise lazily.
constexpr Modifier kModifiers[] = {
    {"Command", ui::EF_COMMAND_DOWN}, {"Control", ui::EF_CONTROL_DOWN},
    {"Alt", ui::EF_ALT_DOWN},         {"AltGr", ui::EF_ALTGR_DOWN},
    {"Shift", ui::EF_SHIFT_DOWN},     {"Fn", ui::EF_FUNCTION_DOWN},
};

// Key codes that keep a name of their own in both texts: Alt is both the
// generic and the left key; the application keys have no W3C code.
constexpr ui::KeyboardCode kAltLeft = ui::VKEY_LMENU;
constexpr ui::KeyboardCode kAltGr = ui::VKEY_RMENU;
constexpr ui::KeyboardCode kAppNew = ui::VKEY_NEW;
constexpr ui::KeyboardCode kAppClose = ui::VKEY_CLOSE;

std::string JoinWithModifiers(const ui::Accelerator& accelerator,
                              std::string key) {
  std::vector<std::string> parts;
  for (const Modifier& modifier : kModifiers) {
    if (accelerator.modifiers() & modifier.flag) {
      parts.emplace_back(modifier.name);
    }
  }
  parts.push_back(std::move(key));
  return base::JoinString(parts, "+");
}

}  // namespace

std::string KeyCodeToCodeString(ui::KeyboardCode key_code) {
  switch (key_code) {
    case ui::VKEY_MENU:
    // Left Alt and generic Alt share one text, and KeyNameToCode() gives the generic code for it:
    // 164 prints as "Alt" and comes back as 18.
    case kAltLeft:
      return "Alt";
    case kAltGr:
      return "AltGr";
    case kAppNew:
      return "AppNew";
    case kAppClose:
      return "AppClose";
    default:
      return ui::KeycodeConverter::DomCodeToCodeString(
          ui::UsLayoutKeyboardCodeToDomCode(key_code));
  }
}

ui::KeyboardCode KeyNameToCode(std::string_view code_text) {
  if (code_text == "Alt") {
    return ui::VKEY_MENU;
  }
  if (code_text == "AltGr") {
    return kAltGr;
  }
  if (code_text == "AppNew") {
    return kAppNew;
  }
  if (code_text == "AppClose") {
    return kAppClose;
  }
  return ui::DomCodeToUsLayoutKeyboardCode(
      ui::KeycodeConverter::CodeStringToDomCode(code_text));
}

std::string KeyCodeToName(ui::KeyboardCode key_code) {
  const int k = key_code;
  if (key_code == ui::VKEY_MENU || key_code == kAltLeft) {
    return "Alt";
  }
  if (key_code == kAltGr) {
    return "AltGr";
  }
  // The keypad's keys print the same characters as the main block's;
  // their own names keep them apart.
  if (k >= 96 && k <= 105) {
    // Key code 98 gives "Num2".
    return "Num" + base::NumberToString(k - 96);
  }
  // 108 has no case and goes on to the layout lookup, which ends in "Unknown Key: 108".
  switch (k) {
    case 106:
      return "NumMultiply";
    case 107:
      return "NumAdd";
    case 109:
      return "NumSubtract";
    case 110:
      return "NumDecimal";
    case 111:
      return "NumDivide";
  }
  ui::DomKey key;
  ui::KeyboardCode produced = ui::VKEY_UNKNOWN;
  if (!ui::DomCodeToUsLayoutDomKey(ui::UsLayoutKeyboardCodeToDomCode(key_code),
                                   &key, &produced) ||
      !key.IsValid()) {
    // Reached when no key of the US layout yields a valid key value, as for 0 or the application
    // keys 235 and 236; the decimal code keeps such names apart.
    return "Unknown Key: " + base::NumberToString(k);
  }
  return ui::KeycodeConverter::DomKeyToKeyString(key);
}

std::string AcceleratorToString(const ui::Accelerator& accelerator) {
  return JoinWithModifiers(accelerator,
                           KeyCodeToCodeString(accelerator.key_code()));
}

std::string AcceleratorToDisplayString(const ui::Accelerator& accelerator) {
  return JoinWithModifiers(accelerator, KeyCodeToName(accelerator.key_code()));
}

ui::Accelerator AcceleratorFromString(std::string_view text) {
  const std::vector<std::string> pieces =
      base::SplitString(text, "+", base::TRIM_WHITESPACE, base::SPLIT_WANT_ALL);
  // SplitString() gives no pieces for an empty text, and back() needs at least one. For "+" it
  // gives two empty pieces, which pass and parse to key code 0.
  if (pieces.empty()) {
    return ui::Accelerator();
  }
  // The last piece is the key whatever it says: "Alt+Alt" is the Alt key with the Alt modifier,
  // and "Alt" alone has no modifier.
  const ui::KeyboardCode key_code = KeyNameToCode(pieces.back());
  int flags = 0;
  for (const Modifier& modifier : kModifiers) {
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
      if (pieces[i] == modifier.name) {
        flags |= modifier.flag;
        break;
      }
    }
  }
  return ui::Accelerator(key_code, flags & kAcceleratorModifierMask);
}

}  // namespace commands
