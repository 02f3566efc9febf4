/*
 * Builds accelerators and compares them. Of the modifier bits kept by 0x2007f, comparison ignores
 * 0x20001, so a repeated key press matches the same registration as the first.
 */
#include "ui/base/accelerators/accelerator.h"

#include <tuple>

namespace ui {

Accelerator::Accelerator(KeyboardCode key_code,
                         int modifiers,
                         KeyState key_state,
                         base::TimeTicks time_stamp,
                         int source_device_id)
    : key_code_(key_code),
      key_state_(key_state),
      modifiers_(modifiers & kModifierMask),
      time_stamp_(time_stamp),
      source_device_id_(source_device_id) {}

bool Accelerator::operator==(const Accelerator& other) const {
  return key_code_ == other.key_code_ && key_state_ == other.key_state_ &&
         (modifiers_ & kInterestingFlagsMask) ==
             (other.modifiers_ & kInterestingFlagsMask) &&
         interrupted_by_mouse_event_ == other.interrupted_by_mouse_event_;
}

// Leaves out the interrupted flag that equality checks: two accelerators differing only in it are
// unequal, yet neither orders first, so they find the same std::map entry.
bool Accelerator::operator<(const Accelerator& other) const {
  return std::make_tuple(key_code_, key_state_,
                         modifiers_ & kInterestingFlagsMask) <
         std::make_tuple(other.key_code_, other.key_state_,
                         other.modifiers_ & kInterestingFlagsMask);
}

}  // namespace ui
