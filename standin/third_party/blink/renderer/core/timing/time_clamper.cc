#include "third_party/blink/renderer/core/timing/time_clamper.h"

#include <limits>

#include "base/rand_util.h"
#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"

namespace blink {
namespace {

uint64_t ProcessSecret() {
  static const uint64_t secret = base::RandUint64();
  return secret;
}

// A well-mixed 64-bit value of the step and the secret.
uint64_t Mix(uint64_t value) {
  value += 0x9E3779B97F4A7C15ull;
  value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
  value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
  return value ^ (value >> 31);
}

}  // namespace

TimeClamper::TimeClamper() : secret_(ProcessSecret()) {}

double TimeClamper::ClampTimeResolution(base::TimeDelta time,
                                        bool cross_origin_isolated) const {
  if (time.is_inf()) {
    return time.InMillisecondsF();
  }
  const int64_t resolution =
      GetVremmingSiteHooks().TimeClampResolutionMicroseconds(
          cross_origin_isolated);
  const int64_t t = time.InMicroseconds();
  const bool negative = t < 0;
  // The smallest value has no positive counterpart; one microsecond less
  // changes nothing at these resolutions.
  const uint64_t magnitude =
      negative ? static_cast<uint64_t>(-(t + 1)) + 1 : static_cast<uint64_t>(t);
  const uint64_t step = static_cast<uint64_t>(resolution);
  const uint64_t lower = magnitude - magnitude % step;
  // In 1..step, so that a multiple of the resolution stays where it is.
  const uint64_t threshold = 1 + Mix(lower ^ secret_) % step;
  uint64_t clamped = lower;
  if (magnitude % step >= threshold &&
      lower <=
          static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) - step) {
    clamped += step;
  }
  const double ms = static_cast<double>(clamped) / 1000.0;
  return negative ? -ms : ms;
}

}  // namespace blink
