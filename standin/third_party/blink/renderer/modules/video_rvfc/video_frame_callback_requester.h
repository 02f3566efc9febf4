// The metadata a `requestVideoFrameCallback` callback receives: the frame's
// times relative to the document's time origin, coarsened as the engine's
// other high-resolution times are, and its processing duration in seconds.
//
//   blink::VideoFrameCallbackMetadata metadata =
//       blink::ComputeVideoFrameCallbackMetadata(frame, time_origin, false,
//                                                clamper);
//
// Threading: the window's main thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_VIDEO_RVFC_VIDEO_FRAME_CALLBACK_REQUESTER_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_VIDEO_RVFC_VIDEO_FRAME_CALLBACK_REQUESTER_H_

#include <optional>

#include "base/time/time.h"
#include "third_party/blink/renderer/core/timing/time_clamper.h"

namespace blink {

// What the media pipeline reports of a presented frame.
struct VideoFramePresentation {
  base::TimeTicks presentation_time;
  base::TimeTicks expected_display_time;
  std::optional<base::TimeTicks> capture_time;
  std::optional<base::TimeTicks> receive_time;
  std::optional<base::TimeDelta> processing_duration;
  double media_time = 0;  // seconds
};

// Times in milliseconds since the time origin; the duration in seconds.
struct VideoFrameCallbackMetadata {
  double presentation_time = 0;
  double expected_display_time = 0;
  std::optional<double> capture_time;
  std::optional<double> receive_time;
  std::optional<double> processing_duration;
  double media_time = 0;
};

VideoFrameCallbackMetadata ComputeVideoFrameCallbackMetadata(
    const VideoFramePresentation& frame,
    base::TimeTicks time_origin,
    bool cross_origin_isolated,
    const TimeClamper& clamper);

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_VIDEO_RVFC_VIDEO_FRAME_CALLBACK_REQUESTER_H_
