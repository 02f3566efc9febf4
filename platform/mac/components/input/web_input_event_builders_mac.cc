/*
 * Chooses between a mouse event's ordinary deltas and its unaccelerated fields, and records which
 * source was used.
 */
#include "platform/mac/components/input/web_input_event_builders_mac.h"

#include "platform/mac/base/mac/mac_util.h"

namespace blink {

MouseMovement BuildMouseMovement(const NSEvent& event,
                                 bool unaccelerated_movement) {
  MouseMovement movement;
  if (!unaccelerated_movement || !event.cg_event) {
    movement.movement_x = static_cast<float>(event.delta_x);
    movement.movement_y = static_cast<float>(event.delta_y);
    return movement;
  }
  movement.movement_x = static_cast<float>(CGEventGetIntegerValueField(
      *event.cg_event, kCGEventUnacceleratedPointerMovementX));
  movement.movement_y = static_cast<float>(CGEventGetIntegerValueField(
      *event.cg_event, kCGEventUnacceleratedPointerMovementY));
  movement.is_raw_movement_event = true;
  // Both fields must be 0 to fall back. On 10.15.0, fields 0 and 0 with delta_x 3 give movement 3,
  // not raw; from 10.15.1 the zeros stand and stay marked raw.
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 1) &&
      movement.movement_x == 0 && movement.movement_y == 0 &&
      (event.delta_x != 0 || event.delta_y != 0)) {
    movement.movement_x = static_cast<float>(event.delta_x);
    movement.movement_y = static_cast<float>(event.delta_y);
    movement.is_raw_movement_event = false;
  }
  return movement;
}

}  // namespace blink
