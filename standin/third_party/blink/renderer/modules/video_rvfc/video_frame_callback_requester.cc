/*
 * Converts a presented frame's timestamps and processing duration into the values the page's
 * callback receives, passing them through the site hooks on the way.
 */
#include "third_party/blink/renderer/modules/video_rvfc/video_frame_callback_requester.h"

#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"

namespace blink {

VideoFrameCallbackMetadata ComputeVideoFrameCallbackMetadata(
    const VideoFramePresentation& frame,
    base::TimeTicks time_origin,
    bool cross_origin_isolated,
    const TimeClamper& clamper) {
  VremmingSiteHooks& hooks = GetVremmingSiteHooks();
  // The offset from the origin is rounded by the hooks first and clamped second: a time 250 ms
  // after the origin enters RoundTimeDelta as a 250 ms delta.
  auto page_time = [&](base::TimeTicks time) {
    return clamper.ClampTimeResolution(hooks.RoundTimeDelta(time - time_origin),
                                       cross_origin_isolated);
  };
  VideoFrameCallbackMetadata metadata;
  metadata.presentation_time = page_time(frame.presentation_time);
  metadata.expected_display_time = page_time(frame.expected_display_time);
  // Optional times are converted only if reported, so a missing one stays absent rather than
  // becoming zero.
  if (frame.capture_time) {
    metadata.capture_time = page_time(*frame.capture_time);
  }
  if (frame.receive_time) {
    metadata.receive_time = page_time(*frame.receive_time);
  }
  if (frame.processing_duration) {
    metadata.processing_duration =
        hooks.ProcessingDurationSeconds(*frame.processing_duration);
  }
  metadata.media_time = frame.media_time;
  return metadata;
}

}  // namespace blink
