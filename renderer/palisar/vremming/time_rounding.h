// Coarsening of the high-resolution times the engine hands to script: the
// resolution of its randomized time clamp, the rounding of video-frame
// metadata times to whole milliseconds and the floor of their processing
// duration. Process-wide; independent of the site's levels.
//
//   double ms = clamper.Clamp(t, TimeClampResolutionMicroseconds(isolated));
//
// Threading: any thread; reads only the feature list.

#ifndef RENDERER_PALISAR_VREMMING_TIME_ROUNDING_H_
#define RENDERER_PALISAR_VREMMING_TIME_ROUNDING_H_

#include <stdint.h>

#include "base/time/time.h"

namespace pelva_palisar {

// 1000 under `PelvaRoundTimeStamps`, else the engine's 5 (cross-origin
// isolated) or 100.
int64_t TimeClampResolutionMicroseconds(bool cross_origin_isolated);

// The floor unit of a video frame's processing duration: 1000 under the
// feature, else 100.
int64_t CoarseDurationResolutionMicroseconds();

// `delta` rounded to the nearest millisecond, halves away from zero;
// unchanged without the feature and for the infinities. Saturates instead
// of overflowing.
base::TimeDelta RoundTimeDeltaToMilliseconds(base::TimeDelta delta);

// A processing duration floored to the coarse resolution, in seconds.
double CoarsenProcessingDurationSeconds(base::TimeDelta duration);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_TIME_ROUNDING_H_
