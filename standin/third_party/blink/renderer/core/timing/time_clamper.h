// The engine's clamp of the high-resolution times script sees: a time is
// cut to a multiple of the resolution and raised one step when it passes a
// threshold inside that step (a multiple stays as it is), drawn from the step
// and a per-process secret, so that the step edges cannot be found by
// averaging. The resolution comes from the embedder's site hooks (the
// platform's 100 microseconds, or 5 in cross-origin-isolated contexts, without
// them).
//
//   blink::TimeClamper clamper;
//   double ms = clamper.ClampTimeResolution(delta, /*isolated=*/false);
//
// Threading: any thread; a clamper is immutable after construction.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_TIMING_TIME_CLAMPER_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_TIMING_TIME_CLAMPER_H_

#include <stdint.h>

#include "base/time/time.h"

namespace blink {

class TimeClamper {
 public:
  // Uses the process's secret.
  TimeClamper();
  // A fixed secret, for tests that need a known threshold.
  explicit TimeClamper(uint64_t secret) : secret_(secret) {}

  // `time` clamped, in milliseconds. The infinities pass as infinities.
  double ClampTimeResolution(base::TimeDelta time,
                             bool cross_origin_isolated) const;

 private:
  const uint64_t secret_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_TIMING_TIME_CLAMPER_H_
