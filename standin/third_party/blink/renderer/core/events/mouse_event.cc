/*
 * Asks the installed site hooks for each screen coordinate, one axis per call, giving them the
 * viewport coordinate, the zoom factor and the measured value. An event without a window skips the
 * hooks and reports the measured position.
 */
#include "third_party/blink/renderer/core/events/mouse_event.h"

#include "third_party/blink/renderer/core/frame/local_dom_window.h"
#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"

namespace blink {

int MouseEvent::screenX() const {
  return view_ ? GetVremmingSiteHooks().PointerScreenCoordinate(
                     *view_, /*vertical=*/false, client_.x(), zoom_factor_,
                     real_screen_.x())
               : real_screen_.x();
}

int MouseEvent::screenY() const {
  return view_ ? GetVremmingSiteHooks().PointerScreenCoordinate(
                     *view_, /*vertical=*/true, client_.y(), zoom_factor_,
                     real_screen_.y())
               : real_screen_.y();
}

}  // namespace blink
