// An input event: its kind and flags, and for key and mouse events the key
// or the place. A button's pressed callback sees the flags; a widget
// delivers key and mouse events (tests send them through it).
//
//   ui::Event event(ui::EF_COMMAND_DOWN);
//   ui::KeyEvent key(ui::EventType::kKeyReleased, ui::VKEY_CONTROL,
//                    ui::EF_NONE);
//
// Copyable. Threading: the UI thread.

#ifndef STANDIN_UI_EVENTS_EVENT_H_
#define STANDIN_UI_EVENTS_EVENT_H_

#include "ui/events/event_constants.h"
#include "ui/events/keycodes/keyboard_codes.h"
#include "ui/gfx/geometry/point.h"

namespace ui {

class KeyEvent;

class Event {
 public:
  explicit Event(int flags = EF_NONE) : flags_(flags) {}
  virtual ~Event() = default;
  int flags() const { return flags_; }

  EventType type() const { return type_; }
  bool IsKeyEvent() const {
    return type_ == EventType::kKeyPressed || type_ == EventType::kKeyReleased;
  }
  bool IsMouseEvent() const {
    return type_ == EventType::kMousePressed ||
           type_ == EventType::kMouseReleased;
  }
  // REQUIRES: IsKeyEvent().
  const KeyEvent* AsKeyEvent() const;
  // Whoever handled the event marks it, and later handlers skip it.
  bool handled() const { return handled_; }
  void SetHandled() { handled_ = true; }

 protected:
  Event(EventType type, int flags) : flags_(flags), type_(type) {}

 private:
  int flags_;
  EventType type_ = EventType::kUnknown;
  bool handled_ = false;
};

class KeyEvent : public Event {
 public:
  // REQUIRES: `type` is a key event's.
  KeyEvent(EventType type, KeyboardCode key_code, int flags)
      : Event(type, flags), key_code_(key_code) {}
  KeyboardCode key_code() const { return key_code_; }

 private:
  KeyboardCode key_code_;
};

class MouseEvent : public Event {
 public:
  // `location` in the coordinates of the widget's root view.
  // REQUIRES: `type` is a mouse event's.
  MouseEvent(EventType type, const gfx::Point& location, int flags)
      : Event(type, flags), location_(location) {}
  const gfx::Point& location() const { return location_; }

 private:
  gfx::Point location_;
};

inline const KeyEvent* Event::AsKeyEvent() const {
  return static_cast<const KeyEvent*>(this);
}

}  // namespace ui

#endif  // STANDIN_UI_EVENTS_EVENT_H_
