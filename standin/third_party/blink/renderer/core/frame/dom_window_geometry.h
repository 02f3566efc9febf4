// A window's place on the screen as script reads and changes it: `screenX`
// and its aliases, the outer and inner size, `moveTo`, `resizeTo`, the
// frame's screen information behind the `screen` object, and the geometry
// features of `window.open`. The platform's geometry is a plain value that
// tests set and that moves and resizes change; the embedder's site hooks
// may change what script sees.
//
//   blink::DOMWindowGeometry geometry(&window, real, display_rect);
//   geometry.moveTo(geometry.screenX(), geometry.screenY());  // stays put
//
// Threading: the window's main thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_DOM_WINDOW_GEOMETRY_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_DOM_WINDOW_GEOMETRY_H_

#include <string_view>
#include <vector>

#include "base/memory/raw_ptr.h"
#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"
#include "ui/gfx/geometry/rect.h"

namespace blink {

class LocalDOMWindow;

// One display as a frame reports it.
struct ScreenInfo {
  gfx::Rect rect;
  gfx::Rect available_rect;
  bool operator==(const ScreenInfo&) const = default;
};

class DOMWindowGeometry {
 public:
  // `window` outlives the object. `viewport` is the frame's size in CSS
  // pixels, inside the platform's outer window.
  DOMWindowGeometry(LocalDOMWindow* window, gfx::Size viewport);
  DOMWindowGeometry(const DOMWindowGeometry&) = delete;
  DOMWindowGeometry& operator=(const DOMWindowGeometry&) = delete;
  ~DOMWindowGeometry();

  int screenX() const;
  int screenY() const;
  int screenLeft() const { return screenX(); }
  int screenTop() const { return screenY(); }
  int outerWidth() const;
  int outerHeight() const;
  int innerWidth() const { return real_.viewport_size.width(); }
  int innerHeight() const { return real_.viewport_size.height(); }
  void moveTo(int x, int y);
  void resizeTo(int width, int height);

  // The frame's screen-information query; `screen.width` and the rest read
  // its first entry.
  const std::vector<ScreenInfo>& GetScreenInfos();

  // The geometry of a window this one opens with `features` ("left=10,
  // width=300", the platform's comma-separated list; "screenx" and
  // "screeny" are aliases of "left" and "top").
  WindowOpenGeometryData GetWindowFeaturesFromString(std::string_view features);

  // The platform's geometry, as moves and resizes left it.
  const WindowGeometryData& real_for_testing() const { return real_; }

 private:
  raw_ptr<LocalDOMWindow> window_;
  WindowGeometryData real_;
  const ScreenInfo display_;
  // Rebuilt by each query.
  std::vector<ScreenInfo> screen_infos_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_DOM_WINDOW_GEOMETRY_H_
