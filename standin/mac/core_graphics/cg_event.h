// A pointer event as the system delivers it: AppKit's deltas and, when the
// event came from the window server, its CoreGraphics event with integer
// fields (170 and 171 are the unaccelerated pointer movement).
//
//   NSEvent event{.delta_x = 3, .cg_event = CGEvent{{{170, 0}, {171, 0}}}};
//
// A plain value. Threading: the UI thread.

#ifndef STANDIN_MAC_CORE_GRAPHICS_CG_EVENT_H_
#define STANDIN_MAC_CORE_GRAPHICS_CG_EVENT_H_

#include <stdint.h>

#include <map>
#include <optional>
#include <string>

struct CGEvent {
  std::map<int, int64_t> fields;
};

// 0 for a field the event does not carry.
int64_t CGEventGetIntegerValueField(const CGEvent& event, int field);

struct NSPoint;

// The kinds of event the system makes here.
enum NSEventType : uint64_t {
  NSEventTypeMouseMoved = 5,
  NSEventTypeKeyDown = 10,
};

struct NSEvent {
  double delta_x = 0;
  double delta_y = 0;
  std::optional<CGEvent> cg_event;

  // Key events (mac/app_kit/ns_event.h): the characters typed with and
  // without the modifiers (UTF-8), the virtual key code and the modifier
  // flags held.
  static NSEvent keyEventWithType(NSEventType type,
                                  const NSPoint& location,
                                  uint64_t modifier_flags,
                                  double timestamp,
                                  int64_t window_number,
                                  const void* context,
                                  std::string characters,
                                  std::string characters_ignoring_modifiers,
                                  bool is_a_repeat,
                                  uint16_t key_code);
  NSEventType type = NSEventTypeMouseMoved;
  uint64_t modifier_flags = 0;
  std::string characters;
  std::string characters_ignoring_modifiers;
  bool is_a_repeat = false;
  uint16_t key_code = 0;
};

#endif  // STANDIN_MAC_CORE_GRAPHICS_CG_EVENT_H_
