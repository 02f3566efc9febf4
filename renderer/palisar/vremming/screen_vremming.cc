/*
 * Replaces the real screen and window geometry with values built from the cache's keyed offsets,
 * and turns geometry the page requests back into real coordinates. BlockScreenFingerprinting
 * decides, directly or through another function, whether real values pass through unchanged.
 * Position, outer size and screen rectangle draw on the same keys, so they agree with one another
 * for one cache. The move and resize functions recompute the reported value and subtract it, so
 * they need the viewport and real geometry on which the page's reading was based.
 */
#include "renderer/palisar/vremming/screen_vremming.h"

#include <stdint.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/feature_list.h"
#include "renderer/palisar/vremming/vremming_features.h"

namespace pelva_palisar {
namespace {

constexpr int kMaxOffset = 8;

// Callers add and subtract ints in 64 bits, where three terms cannot overflow, and narrow only
// here.
int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(
      value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncated toward zero; NaN gives 0 and the rest saturates, so a page's
// extreme coordinates cannot make the cast undefined.
int TruncateToInt(double value) {
  if (std::isnan(value)) {
    return 0;
  }
  // Both int limits are exact as doubles, so the clamp also brings infinities into range before
  // the cast.
  return static_cast<int>(std::clamp<double>(std::trunc(value),
                                             std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()));
}

// One key gives one shift whatever the base, which VremmeScreenRect relies on.
int Offset(PelvaSessionCache& cache, VremmingKey key, int base) {
  return cache.AddKeyedOffset(key, base, 0, kMaxOffset);
}

}  // namespace

bool BlockScreenFingerprinting(const PelvaSessionCache* cache) {
  // The null test comes before the calls through the pointer, so callers may dereference the cache
  // once this holds.
  return base::FeatureList::IsEnabled(
             features::kPelvaBlockScreenFingerprinting) &&
         cache && cache->enabled() &&
         cache->default_level() != VremmingLevel::kOff &&
         cache->GetLevel(ContentSettingsType::PELVA_WEBCOMPAT_SCREEN) !=
             VremmingLevel::kOff;
}

int VremmeScreenCoordinate(PelvaSessionCache* window_cache,
                           VremmingKey key,
                           int client_coordinate,
                           double zoom_factor,
                           int real_screen_coordinate) {
  if (!BlockScreenFingerprinting(window_cache)) {
    return real_screen_coordinate;
  }
  // The window's real place on the screen does not enter the result. Client 33 at zoom 1.5 is
  // 49.5, truncated to 49; an offset of 3 then reports 52.
  return Offset(*window_cache, key,
                TruncateToInt(client_coordinate * zoom_factor));
}

gfx::Point VremmeWindowScreenPosition(PelvaSessionCache* cache,
                                      gfx::Point real) {
  if (!BlockScreenFingerprinting(cache)) {
    return real;
  }
  return gfx::Point(Offset(*cache, kWindowScreenXKey, 0),
                    Offset(*cache, kWindowScreenYKey, 0));
}

gfx::Size VremmeWindowOuterSize(PelvaSessionCache* cache,
                                gfx::Size viewport,
                                gfx::Size real_outer) {
  if (!BlockScreenFingerprinting(cache)) {
    return real_outer;
  }
  return gfx::Size(Offset(*cache, kWindowOuterWidthKey, viewport.width()),
                   Offset(*cache, kWindowOuterHeightKey, viewport.height()));
}

gfx::Point WindowMoveToTarget(PelvaSessionCache* cache,
                              gfx::Point requested,
                              gfx::Point real_position) {
  const gfx::Point reported = VremmeWindowScreenPosition(cache, real_position);
  // With a real x of 1200 reported as 5, a request for 105 gives 105 + 1200 - 5 = 1300. When the
  // check fails, reported equals real, the two cancel and the request stands.
  return gfx::Point(
      Saturate(int64_t{requested.x()} + real_position.x() - reported.x()),
      Saturate(int64_t{requested.y()} + real_position.y() - reported.y()));
}

gfx::Size WindowResizeToTarget(PelvaSessionCache* cache,
                               gfx::Size requested,
                               gfx::Size viewport,
                               gfx::Size real_outer) {
  const gfx::Size reported = VremmeWindowOuterSize(cache, viewport, real_outer);
  return gfx::Size(Saturate(int64_t{requested.width()} + real_outer.width() -
                            reported.width()),
                   Saturate(int64_t{requested.height()} + real_outer.height() -
                            reported.height()));
}

std::optional<gfx::Rect> VremmeScreenRect(PelvaSessionCache* cache,
                                          gfx::Size viewport) {
  if (!BlockScreenFingerprinting(cache)) {
    return std::nullopt;
  }
  // The check has just held, so the real-geometry arguments of these two calls go unused and can
  // be empty.
  const gfx::Point position = VremmeWindowScreenPosition(cache, gfx::Point());
  const gfx::Size outer = VremmeWindowOuterSize(cache, viewport, gfx::Size());
  // The minimum side gets the same key's offset as the outer width, so a small viewport does not
  // show a second offset. With offset 4, a viewport 300 wide gives max(304, 454) = 454 and one 800
  // wide gives 804.
  const int width = std::max(outer.width(), Offset(*cache, kWindowOuterWidthKey,
                                                   kMinimumReportedScreenSide));
  const int height = std::max(
      outer.height(),
      Offset(*cache, kWindowOuterHeightKey, kMinimumReportedScreenSide));
  // Keeps the far edges within the int range.
  gfx::Rect rect(position.x(), position.y(), 0, 0);
  rect.SetRightBottom(Saturate(int64_t{position.x()} + std::max(width, 0)),
                      Saturate(int64_t{position.y()} + std::max(height, 0)));
  return rect;
}

void VremmeWindowOpenGeometry(PelvaSessionCache* opener_cache,
                              gfx::Point opener_real_position,
                              gfx::Size opener_viewport,
                              WindowOpenGeometry& geometry) {
  // One call serves as both the check and the source of the size caps; without a rectangle the
  // geometry stays as given.
  const std::optional<gfx::Rect> screen =
      VremmeScreenRect(opener_cache, opener_viewport);
  if (!screen) {
    return;
  }
  if (geometry.left) {
    geometry.left =
        Saturate(int64_t{*geometry.left} + opener_real_position.x());
  }
  if (geometry.top) {
    geometry.top = Saturate(int64_t{*geometry.top} + opener_real_position.y());
  }
  if (geometry.width) {
    // Only an upper limit: 5000 against a screen 804 wide becomes 804, while 100 stays 100.
    geometry.width = std::min(*geometry.width, screen->width());
  }
  if (geometry.height) {
    geometry.height = std::min(*geometry.height, screen->height());
  }
}

}  // namespace pelva_palisar
