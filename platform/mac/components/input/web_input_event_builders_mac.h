// The movement of a page's mouse event: with unaccelerated movement asked
// for and a CoreGraphics event at hand, the unaccelerated fields (marked as
// raw movement); below macOS 10.15.1, whose systems can report those fields
// as 0 for a real move, the event's deltas when both fields are 0 and a
// delta is not (and the mark is cleared). Otherwise the deltas.
//
//   blink::MouseMovement m = blink::BuildMouseMovement(event, true);
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_COMPONENTS_INPUT_WEB_INPUT_EVENT_BUILDERS_MAC_H_
#define PLATFORM_MAC_COMPONENTS_INPUT_WEB_INPUT_EVENT_BUILDERS_MAC_H_

#include "mac/core_graphics/cg_event.h"

namespace blink {

inline constexpr int kCGEventUnacceleratedPointerMovementX = 170;
inline constexpr int kCGEventUnacceleratedPointerMovementY = 171;

struct MouseMovement {
  float movement_x = 0;
  float movement_y = 0;
  bool is_raw_movement_event = false;
  bool operator==(const MouseMovement&) const = default;
};

MouseMovement BuildMouseMovement(const NSEvent& event,
                                 bool unaccelerated_movement);

}  // namespace blink

#endif  // PLATFORM_MAC_COMPONENTS_INPUT_WEB_INPUT_EVENT_BUILDERS_MAC_H_
