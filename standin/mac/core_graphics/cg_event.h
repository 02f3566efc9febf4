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

struct CGEvent {
  std::map<int, int64_t> fields;
};

// 0 for a field the event does not carry.
int64_t CGEventGetIntegerValueField(const CGEvent& event, int field);

struct NSEvent {
  double delta_x = 0;
  double delta_y = 0;
  std::optional<CGEvent> cg_event;
};

#endif  // STANDIN_MAC_CORE_GRAPHICS_CG_EVENT_H_
