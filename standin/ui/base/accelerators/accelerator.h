// A keyboard accelerator: a key code with the modifiers held, the key's
// state, when it happened and where it came from. A value type.
//
//   ui::Accelerator a(ui::VKEY_T, ui::EF_COMMAND_DOWN | ui::EF_SHIFT_DOWN);
//
// The constructor keeps the modifier bits of kModifierMask (the key
// modifiers, synthesized and repeat) and drops the rest (caps lock).
// Two accelerators are equal when key code, key state, the interesting
// modifiers (Shift, Control, Alt, Command, Fn, AltGr: mask 0x7e) and the
// interrupted flag are; they are ordered by key code, key state, then the
// interesting modifiers. Time and source take no part.
//
// Threading: a value.

#ifndef STANDIN_UI_BASE_ACCELERATORS_ACCELERATOR_H_
#define STANDIN_UI_BASE_ACCELERATORS_ACCELERATOR_H_

#include "base/time/time.h"
#include "ui/events/event_constants.h"
#include "ui/events/keycodes/keyboard_codes.h"

namespace ui {

class Accelerator {
 public:
  enum class KeyState { PRESSED = 0, RELEASED = 1 };

  // The modifiers that equality and order look at.
  static constexpr int kInterestingFlagsMask = EF_SHIFT_DOWN | EF_CONTROL_DOWN |
                                               EF_ALT_DOWN | EF_COMMAND_DOWN |
                                               EF_FUNCTION_DOWN | EF_ALTGR_DOWN;

  // The modifier bits an accelerator keeps.
  static constexpr int kModifierMask = 0x2007f;

  Accelerator() = default;
  Accelerator(KeyboardCode key_code,
              int modifiers,
              KeyState key_state = KeyState::PRESSED,
              base::TimeTicks time_stamp = base::TimeTicks(),
              int source_device_id = -1);

  KeyboardCode key_code() const { return key_code_; }
  int modifiers() const { return modifiers_; }
  KeyState key_state() const { return key_state_; }
  base::TimeTicks time_stamp() const { return time_stamp_; }
  bool interrupted_by_mouse_event() const {
    return interrupted_by_mouse_event_;
  }
  void set_interrupted_by_mouse_event(bool interrupted) {
    interrupted_by_mouse_event_ = interrupted;
  }
  int source_device_id() const { return source_device_id_; }

  bool IsShiftDown() const { return modifiers_ & EF_SHIFT_DOWN; }
  bool IsCmdDown() const { return modifiers_ & EF_COMMAND_DOWN; }

  bool operator==(const Accelerator& other) const;
  bool operator<(const Accelerator& other) const;

 private:
  KeyboardCode key_code_ = VKEY_UNKNOWN;
  KeyState key_state_ = KeyState::PRESSED;
  int modifiers_ = EF_NONE;
  base::TimeTicks time_stamp_;
  bool interrupted_by_mouse_event_ = false;
  int source_device_id_ = -1;
};

}  // namespace ui

#endif  // STANDIN_UI_BASE_ACCELERATORS_ACCELERATOR_H_
