// A physical key, by its USB HID usage (page << 16 | id), as the W3C UI
// Events "code" values name them.
//
// Threading: constants only.

#ifndef STANDIN_UI_EVENTS_KEYCODES_DOM_DOM_CODE_H_
#define STANDIN_UI_EVENTS_KEYCODES_DOM_DOM_CODE_H_

#include <stdint.h>

namespace ui {

enum class DomCode : uint32_t {
  NONE = 0,
  US_A = 0x070004,
  NUMPAD0 = 0x070062,
};

}  // namespace ui

#endif  // STANDIN_UI_EVENTS_KEYCODES_DOM_DOM_CODE_H_
