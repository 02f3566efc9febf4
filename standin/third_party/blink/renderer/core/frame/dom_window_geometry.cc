/*
 * Keeps the platform's view of the window in real_ and hands it to the site hooks whenever script
 * reads the position, outer size or screen. Only moveTo and resizeTo change real_, and they store
 * the target the hooks return, so later reads start from it. The inner size comes straight from
 * real_, without a hook.
 */
#include "third_party/blink/renderer/core/frame/dom_window_geometry.h"

#include <charconv>
#include <optional>
#include <string>

#include "base/strings/string_util.h"
#include "third_party/blink/renderer/core/frame/local_dom_window.h"
#include "third_party/blink/renderer/platform/platform_values.h"

namespace blink {
namespace {

// Reads a leading decimal number and ignores what follows it, so " 300px" gives 300. Text that is
// empty, starts with no number ("abc", "+5") or overflows int gives no value.
std::optional<int> ParseInt(std::string_view text) {
  text = base::TrimWhitespaceASCII(text, base::TRIM_ALL);
  int value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

gfx::Rect ToRect(const PlatformRect& rect) {
  return gfx::Rect(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

DOMWindowGeometry::DOMWindowGeometry(LocalDOMWindow* window, gfx::Size viewport)
    : window_(window),
      real_{.screen_position = gfx::Point(GetPlatformValues().window.x,
                                          GetPlatformValues().window.y),
            .outer_size = gfx::Size(GetPlatformValues().window.width,
                                    GetPlatformValues().window.height),
            .viewport_size = viewport},
      display_{.rect = ToRect(GetPlatformValues().screen),
               .available_rect = ToRect(GetPlatformValues().available_screen)} {
}

DOMWindowGeometry::~DOMWindowGeometry() = default;

int DOMWindowGeometry::screenX() const {
  return GetVremmingSiteHooks().WindowScreenPosition(*window_, real_).x();
}

int DOMWindowGeometry::screenY() const {
  return GetVremmingSiteHooks().WindowScreenPosition(*window_, real_).y();
}

int DOMWindowGeometry::outerWidth() const {
  return GetVremmingSiteHooks().WindowOuterSize(*window_, real_).width();
}

int DOMWindowGeometry::outerHeight() const {
  return GetVremmingSiteHooks().WindowOuterSize(*window_, real_).height();
}

// The hooks get the geometry as it was before the move.
void DOMWindowGeometry::moveTo(int x, int y) {
  real_.screen_position =
      GetVremmingSiteHooks().MoveToTarget(*window_, gfx::Point(x, y), real_);
}

void DOMWindowGeometry::resizeTo(int width, int height) {
  // The viewport keeps its distance to the outer edges.
  const gfx::Size outer = GetVremmingSiteHooks().ResizeToTarget(
      *window_, gfx::Size(width, height), real_);
  // With an outer size of 1200x800 and a viewport of 1200x700, a target of 1000x600 gives a
  // viewport of 1000x500. This must run before outer_size is overwritten, since the margins come
  // from the old outer size.
  real_.viewport_size = gfx::Size(
      outer.width() - (real_.outer_size.width() - real_.viewport_size.width()),
      outer.height() -
          (real_.outer_size.height() - real_.viewport_size.height()));
  real_.outer_size = outer;
}

// Refills the same vector on each call, so a reference from an earlier call shows the newest
// answer and its elements should not be held across calls. A rectangle from the hooks serves as
// both the full and the available area.
const std::vector<ScreenInfo>& DOMWindowGeometry::GetScreenInfos() {
  if (std::optional<gfx::Rect> rect =
          GetVremmingSiteHooks().ScreenRect(*window_, real_)) {
    screen_infos_ = {ScreenInfo{.rect = *rect, .available_rect = *rect}};
  } else {
    screen_infos_ = {display_};
  }
  return screen_infos_;
}

WindowOpenGeometryData DOMWindowGeometry::GetWindowFeaturesFromString(
    std::string_view features) {
  WindowOpenGeometryData geometry;
  size_t start = 0;
  // For "left=10,width=300" (17 characters) the first item ends at 7 and the next starts at 8;
  // that one ends at 17, which sets start to 18 and ends the loop. Items without "=" or a readable
  // number are skipped, and a later duplicate wins: "left=1,screenX=2" leaves left at 2.
  while (start <= features.size()) {
    size_t end = features.find(',', start);
    if (end == std::string_view::npos) {
      end = features.size();
    }
    const std::string_view item = features.substr(start, end - start);
    start = end + 1;
    const size_t equals = item.find('=');
    if (equals == std::string_view::npos) {
      continue;
    }
    const std::string name = base::ToLowerASCII(
        base::TrimWhitespaceASCII(item.substr(0, equals), base::TRIM_ALL));
    const std::optional<int> value = ParseInt(item.substr(equals + 1));
    if (!value) {
      continue;
    }
    if (name == "left" || name == "screenx") {
      geometry.left = value;
    } else if (name == "top" || name == "screeny") {
      geometry.top = value;
    } else if (name == "width") {
      geometry.width = value;
    } else if (name == "height") {
      geometry.height = value;
    }
  }
  // Runs after parsing, so the hooks see the complete request and may change any field in place,
  // unset ones included.
  GetVremmingSiteHooks().WindowOpenGeometry(*window_, real_, geometry);
  return geometry;
}

}  // namespace blink
