/*
 * Computes the script-visible time by clamping the clock reading and the time origin separately,
 * then subtracting.
 */
#include "third_party/blink/renderer/core/timing/performance.h"

#include <algorithm>

namespace blink {

double Performance::now() const {
  const double now = clamper_.ClampTimeResolution(
      clock_->NowTicks().since_origin(), cross_origin_isolated_);
  const double origin = clamper_.ClampTimeResolution(
      time_origin_.since_origin(), cross_origin_isolated_);
  // A clock reading earlier than the origin would give a negative difference; it is reported as 0.
  return std::max(now - origin, 0.0);
}

}  // namespace blink
