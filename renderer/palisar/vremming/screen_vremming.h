// The screen and window geometry a page reads under fingerprinting
// protection: while the screen check holds, the window sits at a per-site
// offset of 0 to 8 pixels from the screen's corner, its outer size is the
// viewport plus such an offset, and the screen is no larger than the window
// (at least 450 pixels a side). Moves and resizes the page asks for are
// translated back to real coordinates, so that moving the window to where
// it is reported leaves it where it is.
//
//   gfx::Point reported = VremmeWindowScreenPosition(cache, real_position);
//
// Every function takes the window's cache, or null for a context without
// one (the real values then stand). The offsets come from the cache and are
// fixed for the life of its context.
//
// Threading: the thread of the cache's context.

#ifndef RENDERER_PALISAR_VREMMING_SCREEN_VREMMING_H_
#define RENDERER_PALISAR_VREMMING_SCREEN_VREMMING_H_

#include <optional>

#include "renderer/palisar/vremming/pelva_session_cache.h"
#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"

namespace pelva_palisar {

// The smallest screen side reported while the check holds.
inline constexpr int kMinimumReportedScreenSide = 450;

// True when `PelvaBlockScreenFingerprinting` is on and the cache is enabled
// with neither its default level nor the screen level off.
bool BlockScreenFingerprinting(const PelvaSessionCache* cache);

// The screen coordinate a pointer event reports (keys 5 and 6): the client
// coordinate scaled by the frame's zoom factor, truncated, plus the key's
// offset. `window_cache` is the cache of a window that has a frame, else
// null.
int VremmeScreenCoordinate(PelvaSessionCache* window_cache,
                           VremmingKey key,
                           int client_coordinate,
                           double zoom_factor,
                           int real_screen_coordinate);

// `screenX`/`screenLeft` and `screenY`/`screenTop`.
gfx::Point VremmeWindowScreenPosition(PelvaSessionCache* cache,
                                      gfx::Point real);

// `outerWidth` and `outerHeight`; `viewport` is the inner size in CSS
// pixels.
gfx::Size VremmeWindowOuterSize(PelvaSessionCache* cache,
                                gfx::Size viewport,
                                gfx::Size real_outer);

// Where `moveTo(requested)` puts the window in real coordinates.
gfx::Point WindowMoveToTarget(PelvaSessionCache* cache,
                              gfx::Point requested,
                              gfx::Point real_position);

// The real outer size `resizeTo(requested)` gives the window.
gfx::Size WindowResizeToTarget(PelvaSessionCache* cache,
                               gfx::Size requested,
                               gfx::Size viewport,
                               gfx::Size real_outer);

// The screen and available rectangle a frame reports, or none while the
// check does not hold (the display's own information then stands).
std::optional<gfx::Rect> VremmeScreenRect(PelvaSessionCache* cache,
                                          gfx::Size viewport);

// The geometry a page gives `window.open`; unset features stay unset.
struct WindowOpenGeometry {
  std::optional<int> left;
  std::optional<int> top;
  std::optional<int> width;
  std::optional<int> height;
  bool operator==(const WindowOpenGeometry&) const = default;
};

// While the opener's check holds, moves a given position by the opener's
// real screen position (the page placed it relative to the reported one,
// which is near 0) and caps a given size at the opener's reported screen.
void VremmeWindowOpenGeometry(PelvaSessionCache* opener_cache,
                              gfx::Point opener_real_position,
                              gfx::Size opener_viewport,
                              WindowOpenGeometry& geometry);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_SCREEN_VREMMING_H_
