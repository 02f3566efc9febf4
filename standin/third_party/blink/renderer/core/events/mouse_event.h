// A mouse or pointer event's position as script reads it: the viewport
// position the platform measured and its screen position, which the
// embedder may change.
//
//   blink::MouseEvent event(&window, {10, 20}, {110, 120}, 1.25);
//   event.screenX();
//
// Threading: the window's main thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_EVENTS_MOUSE_EVENT_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_EVENTS_MOUSE_EVENT_H_

#include "base/memory/raw_ptr.h"
#include "ui/gfx/geometry/point.h"

namespace blink {

class LocalDOMWindow;

class MouseEvent {
 public:
  // `view` (the event's window, or null) outlives the event. `zoom_factor`
  // is the frame's ratio of layout pixels to CSS pixels.
  MouseEvent(LocalDOMWindow* view,
             gfx::Point client,
             gfx::Point real_screen,
             double zoom_factor)
      : view_(view),
        client_(client),
        real_screen_(real_screen),
        zoom_factor_(zoom_factor) {}

  int clientX() const { return client_.x(); }
  int clientY() const { return client_.y(); }
  int screenX() const;
  int screenY() const;

 private:
  raw_ptr<LocalDOMWindow> view_;
  const gfx::Point client_;
  const gfx::Point real_screen_;
  const double zoom_factor_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_EVENTS_MOUSE_EVENT_H_
