// The modifier flags of key and mouse events, as bits of an int, and the
// kinds of event.
//
// Threading: constants only.

#ifndef STANDIN_UI_EVENTS_EVENT_CONSTANTS_H_
#define STANDIN_UI_EVENTS_EVENT_CONSTANTS_H_

namespace ui {

enum EventFlags : int {
  EF_NONE = 0,
  EF_IS_SYNTHESIZED = 1 << 0,
  EF_SHIFT_DOWN = 1 << 1,
  EF_CONTROL_DOWN = 1 << 2,
  EF_ALT_DOWN = 1 << 3,
  EF_COMMAND_DOWN = 1 << 4,
  EF_FUNCTION_DOWN = 1 << 5,
  EF_ALTGR_DOWN = 1 << 6,
  EF_CAPS_LOCK_ON = 1 << 9,
  // Mouse buttons.
  EF_LEFT_MOUSE_BUTTON = 1 << 11,
  EF_MIDDLE_MOUSE_BUTTON = 1 << 12,
  EF_RIGHT_MOUSE_BUTTON = 1 << 13,
  EF_IS_REPEAT = 1 << 17,
};

// What happened: the kinds of input event that widgets deliver.
enum class EventType {
  kUnknown,
  kMousePressed,
  kMouseReleased,
  kKeyPressed,
  kKeyReleased,
};

}  // namespace ui

#endif  // STANDIN_UI_EVENTS_EVENT_CONSTANTS_H_
