// The machine's cameras, and how a camera takes a still photo. From macOS
// 10.15 a discovery session lists the devices and a photo output takes the
// photo; below, the older class call (nil is no device) and the still-image
// output. An exception the system throws while listing is caught: its name
// and reason go to crash keys and the list is empty.
//
//   std::vector<AVCaptureDevice> cameras = media::GetVideoCaptureDevices();
//
// Threading: the capture thread.

#ifndef PLATFORM_MAC_MEDIA_BASE_MAC_VIDEO_CAPTURE_DEVICE_AVFOUNDATION_HELPERS_H_
#define PLATFORM_MAC_MEDIA_BASE_MAC_VIDEO_CAPTURE_DEVICE_AVFOUNDATION_HELPERS_H_

#include <vector>

#include "mac/av_foundation/av_capture.h"

namespace media {

inline constexpr char kCaptureExceptionNameKey[] =
    "AVCaptureDeviceCrash-Exception_name";
inline constexpr char kCaptureExceptionReasonKey[] =
    "AVCaptureDeviceCrash-Exception_reason";

std::vector<AVCaptureDevice> GetVideoCaptureDevices();

// -[VideoCaptureDeviceAVFoundation useLegacyStillImageApi].
bool UseLegacyStillImageApi();
// Adds the output that takes a photo on this system.
void AddStillPhotoOutput(AVCaptureSession* session);

}  // namespace media

#endif  // PLATFORM_MAC_MEDIA_BASE_MAC_VIDEO_CAPTURE_DEVICE_AVFOUNDATION_HELPERS_H_
