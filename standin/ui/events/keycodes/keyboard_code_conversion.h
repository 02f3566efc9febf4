// Key codes, physical keys and key values on a US keyboard layout. The
// platform keeps one table of (DomCode, KeyboardCode) pairs sorted by
// DomCode, searched by binary search; the way back from a key code takes
// the first key (by DomCode) that produces it.
//
//   ui::KeyboardCode k = ui::DomCodeToUsLayoutKeyboardCode(ui::DomCode::US_A);
//
// Threading: any thread; the tables are constant.

#ifndef STANDIN_UI_EVENTS_KEYCODES_KEYBOARD_CODE_CONVERSION_H_
#define STANDIN_UI_EVENTS_KEYCODES_KEYBOARD_CODE_CONVERSION_H_

#include <stddef.h>

#include "ui/events/keycodes/dom/dom_code.h"
#include "ui/events/keycodes/dom/dom_key.h"
#include "ui/events/keycodes/keyboard_codes.h"

namespace ui {

// VKEY_UNKNOWN for a code missing from the table.
KeyboardCode DomCodeToUsLayoutKeyboardCode(DomCode code);
// DomCode::NONE for a key code no key of the layout produces.
DomCode UsLayoutKeyboardCodeToDomCode(KeyboardCode key_code);
// The key value that `code` produces with no modifier held on a US layout
// (lower case for letters), and its key code. False, leaving both alone,
// for a code missing from the table.
bool DomCodeToUsLayoutDomKey(DomCode code,
                             DomKey* dom_key,
                             KeyboardCode* key_code);

// The table's pairs, in DomCode order, for callers that walk every key.
struct DomCodeKeyboardCodePair {
  DomCode dom_code;
  KeyboardCode key_code;
};
size_t UsLayoutKeyTableSize();
DomCodeKeyboardCodePair UsLayoutKeyTableEntry(size_t index);

}  // namespace ui

#endif  // STANDIN_UI_EVENTS_KEYCODES_KEYBOARD_CODE_CONVERSION_H_
