// Texts of physical keys and key values, the W3C UI Events "code" and "key"
// strings.
//
//   ui::DomCode code = ui::KeycodeConverter::CodeStringToDomCode("KeyA");
//   std::string key = ui::KeycodeConverter::DomKeyToKeyString(key_value);
//
// Threading: any thread; the tables are constant.

#ifndef STANDIN_UI_EVENTS_KEYCODES_DOM_KEYCODE_CONVERTER_H_
#define STANDIN_UI_EVENTS_KEYCODES_DOM_KEYCODE_CONVERTER_H_

#include <string>
#include <string_view>

#include "ui/events/keycodes/dom/dom_code.h"
#include "ui/events/keycodes/dom/dom_key.h"

namespace ui {

class KeycodeConverter {
 public:
  KeycodeConverter() = delete;

  // DomCode::NONE for a text that names no key the platform knows (case
  // matters).
  static DomCode CodeStringToDomCode(std::string_view code);
  // Empty for DomCode::NONE or an unknown code.
  static std::string DomCodeToCodeString(DomCode code);
  // The character as UTF-8, or the named key's text; empty for the null
  // key.
  static std::string DomKeyToKeyString(DomKey key);
};

}  // namespace ui

#endif  // STANDIN_UI_EVENTS_KEYCODES_DOM_KEYCODE_CONVERTER_H_
