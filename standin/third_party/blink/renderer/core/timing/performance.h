// `performance.now()`: the time since the context's time origin, both ends
// clamped by the engine's time clamper.
//
//   blink::Performance performance(time_origin, &tick_clock, false);
//   double ms = performance.now();
//
// Threading: the context's thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_TIMING_PERFORMANCE_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_TIMING_PERFORMANCE_H_

#include "base/memory/raw_ptr.h"
#include "base/time/tick_clock.h"
#include "base/time/time.h"
#include "third_party/blink/renderer/core/timing/time_clamper.h"

namespace blink {

class Performance {
 public:
  // `clock` outlives the object.
  Performance(base::TimeTicks time_origin,
              const base::TickClock* clock,
              bool cross_origin_isolated,
              TimeClamper clamper = TimeClamper())
      : time_origin_(time_origin),
        clock_(clock),
        cross_origin_isolated_(cross_origin_isolated),
        clamper_(clamper) {}

  // Milliseconds, never negative.
  double now() const;

 private:
  const base::TimeTicks time_origin_;
  raw_ptr<const base::TickClock> clock_;
  const bool cross_origin_isolated_;
  const TimeClamper clamper_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_TIMING_PERFORMANCE_H_
