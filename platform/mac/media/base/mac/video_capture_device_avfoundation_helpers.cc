/*
 * Both choices here turn on one version bound, tested again at each call. The two listing calls
 * report an exception through the same optional, so the crash keys are set in one place whichever
 * call ran.
 */
#include "platform/mac/media/base/mac/video_capture_device_avfoundation_helpers.h"

#include <optional>

#include "base/debug/crash_logging.h"
#include "platform/mac/base/mac/mac_util.h"

namespace media {

std::vector<AVCaptureDevice> GetVideoCaptureDevices() {
  std::optional<NSException> thrown;
  std::vector<AVCaptureDevice> devices;
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    devices = AVCaptureDeviceDiscoverySession::discoverySessionWithDeviceTypes(
                  {AVCaptureDeviceTypeBuiltInWideAngleCamera,
                   AVCaptureDeviceTypeExternalUnknown},
                  AVMediaTypeVideo, &thrown)
                  .devices;
  } else {
    devices = AVCaptureDevice::devicesWithMediaType(AVMediaTypeVideo, &thrown)
                  .value_or(std::vector<AVCaptureDevice>());
  }
  // Tested before the list is handed out: after an exception, whatever the call left in it is
  // dropped.
  if (thrown) {
    base::debug::SetCrashKeyString(kCaptureExceptionNameKey, thrown->name);
    base::debug::SetCrashKeyString(kCaptureExceptionReasonKey, thrown->reason);
    return {};
  }
  return devices;
}

bool UseLegacyStillImageApi() {
  return !IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0);
}

// Asks the function above, so the output added cannot disagree with what callers are told.
void AddStillPhotoOutput(AVCaptureSession* session) {
  if (UseLegacyStillImageApi()) {
    session->addStillImageOutput();
  } else {
    session->addPhotoOutput();
  }
}

}  // namespace media
