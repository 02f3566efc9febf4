// Windows-style virtual key codes, the platform's key codes on every
// system. Only the codes that callers name are listed; any 16-bit value is a
// valid KeyboardCode.
//
// Threading: constants only.

#ifndef STANDIN_UI_EVENTS_KEYCODES_KEYBOARD_CODES_H_
#define STANDIN_UI_EVENTS_KEYCODES_KEYBOARD_CODES_H_

#include <stdint.h>

namespace ui {

enum KeyboardCode : uint16_t {
  VKEY_UNKNOWN = 0,
  VKEY_TAB = 0x09,
  VKEY_RETURN = 0x0D,
  VKEY_SHIFT = 0x10,
  VKEY_CONTROL = 0x11,
  VKEY_MENU = 0x12,
  VKEY_ESCAPE = 0x1B,
  VKEY_SPACE = 0x20,
  VKEY_LEFT = 0x25,
  VKEY_RIGHT = 0x27,
  VKEY_0 = 0x30,
  VKEY_1 = 0x31,
  VKEY_9 = 0x39,
  VKEY_A = 0x41,
  VKEY_Z = 0x5A,
  VKEY_NUMPAD0 = 0x60,
  VKEY_F1 = 0x70,
  VKEY_LMENU = 0xA4,
  VKEY_RMENU = 0xA5,
  VKEY_OEM_1 = 0xBA,
  VKEY_OEM_PLUS = 0xBB,
  VKEY_OEM_COMMA = 0xBC,
  VKEY_OEM_MINUS = 0xBD,
  VKEY_OEM_PERIOD = 0xBE,
  VKEY_OEM_2 = 0xBF,
  VKEY_OEM_3 = 0xC0,
  VKEY_OEM_4 = 0xDB,
  VKEY_OEM_5 = 0xDC,
  VKEY_OEM_6 = 0xDD,
  VKEY_OEM_7 = 0xDE,
  VKEY_NEW = 0xEB,
  VKEY_CLOSE = 0xEC,
};

}  // namespace ui

#endif  // STANDIN_UI_EVENTS_KEYCODES_KEYBOARD_CODES_H_
