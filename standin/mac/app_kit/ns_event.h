// AppKit's synthetic key events: a key-down NSEvent made from its
// characters and virtual key code, as the system makes one to ask what key
// a menu's key equivalent stands for. The value type lives with the pointer
// events (mac/core_graphics/cg_event.h).
//
//   NSEvent event = NSEvent::keyEventWithType(
//       NSEventTypeKeyDown, NSPoint(), 0, 0, 0, nullptr, "n", "n", false,
//       /*key_code=*/0x2D);  // the N key
//
// Threading: values.

#ifndef STANDIN_MAC_APP_KIT_NS_EVENT_H_
#define STANDIN_MAC_APP_KIT_NS_EVENT_H_

#include "mac/app_kit/ns_menu.h"
#include "mac/core_graphics/cg_event.h"

#endif  // STANDIN_MAC_APP_KIT_NS_EVENT_H_
