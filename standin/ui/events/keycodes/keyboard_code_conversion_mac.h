// The platform's key codes against macOS virtual key codes (the hardware
// key numbers of a US ANSI keyboard), and the key code of a macOS key
// event. The table holds the letters, digits, punctuation, arrows and
// function keys F1 to F20.
//
//   uint16_t mac = ui::MacKeyCodeForWindowsKeyCode(ui::VKEY_A);  // 0x00
//   ui::KeyboardCode code = ui::KeyboardCodeFromNSEvent(event);
//
// Threading: any thread; the table is constant.

#ifndef STANDIN_UI_EVENTS_KEYCODES_KEYBOARD_CODE_CONVERSION_MAC_H_
#define STANDIN_UI_EVENTS_KEYCODES_KEYBOARD_CODE_CONVERSION_MAC_H_

#include <stdint.h>

#include "mac/core_graphics/cg_event.h"
#include "ui/events/keycodes/keyboard_codes.h"

namespace ui {

// The virtual key code of the key that produces `key_code`; 0 for a code
// without one (0 is also the A key's: callers that must tell them apart
// look at the characters, as KeyboardCodeFromNSEvent does).
uint16_t MacKeyCodeForWindowsKeyCode(KeyboardCode key_code);

// The key code of virtual key code `mac_key_code`; VKEY_UNKNOWN for a key
// without one.
KeyboardCode KeyboardCodeFromKeyCode(uint16_t mac_key_code);

// The key code of a key event: from its first character without modifiers
// when a key of a US layout types it (either case, shifted or not; the
// private-use characters of the arrow and function keys included), else
// from its virtual key code.
KeyboardCode KeyboardCodeFromNSEvent(const NSEvent& event);

}  // namespace ui

#endif  // STANDIN_UI_EVENTS_KEYCODES_KEYBOARD_CODE_CONVERSION_MAC_H_
