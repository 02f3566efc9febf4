// The two text forms of a keyboard accelerator and the parser back from the
// stored one:
//
//   - the code text, what "pelva.accelerators" stores and the settings page
//     sends: modifier names in a fixed order, then the key's W3C "code"
//     value, joined by "+" (Command+Shift+KeyT);
//   - the display text, what the settings page shows: the same with the
//     key's US-layout "key" value (Command+Shift+t).
//
//   ui::Accelerator a = commands::AcceleratorFromString("Command+KeyT");
//   std::string shown = commands::AcceleratorToDisplayString(a);
//
// Nothing fails: any text parses (an unknown key gives key code 0, unknown
// modifier names are ignored), unknown key codes give an empty code text or
// an "Unknown Key: " name.
//
// Threading: any thread; pure functions over constant tables.

#ifndef BROWSER_UI_COMMANDS_ACCELERATOR_PARSING_H_
#define BROWSER_UI_COMMANDS_ACCELERATOR_PARSING_H_

#include <string>
#include <string_view>

#include "ui/base/accelerators/accelerator.h"
#include "ui/events/keycodes/keyboard_codes.h"

namespace commands {

// The modifiers that accelerators made from text keep (and default
// accelerators are masked with).
inline constexpr int kAcceleratorModifierMask = 0x2007f;

std::string AcceleratorToString(const ui::Accelerator& accelerator);
std::string AcceleratorToDisplayString(const ui::Accelerator& accelerator);
ui::Accelerator AcceleratorFromString(std::string_view text);

// The key part of the display text: the US-layout key value of the key
// that produces `key_code` ("a", "ArrowLeft"), with the keypad and Alt keys
// named apart; "Unknown Key: <decimal>" when no key produces it.
std::string KeyCodeToName(ui::KeyboardCode key_code);
// The inverse of the key part of the code text; 0 (VKEY_UNKNOWN) for a text
// that names no key of the table.
ui::KeyboardCode KeyNameToCode(std::string_view code_text);
// The key part of the code text: the W3C code value of the key that
// produces `key_code` ("KeyA"), or a name of the system's for Alt, AltGr and
// the two application keys; empty when no key produces it.
std::string KeyCodeToCodeString(ui::KeyboardCode key_code);

}  // namespace commands

#endif  // BROWSER_UI_COMMANDS_ACCELERATOR_PARSING_H_
