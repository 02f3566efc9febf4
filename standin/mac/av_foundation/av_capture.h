// AVFoundation's capture devices and still-photo outputs: the video devices
// of the machine (by the older class call, which can answer nil, or by a
// discovery session of macOS 10.15), an exception the system may throw
// while enumerating (a value here: the stand-in throws nothing), and the
// outputs a capture session adds, each recorded.
//
//   mac::SetVideoCaptureDevicesForTesting({"FaceTime HD"});
//
// Threading: set in a test's set-up; read on the capture thread.

#ifndef STANDIN_MAC_AV_FOUNDATION_AV_CAPTURE_H_
#define STANDIN_MAC_AV_FOUNDATION_AV_CAPTURE_H_

#include <optional>
#include <string>
#include <vector>

inline constexpr char AVMediaTypeVideo[] = "vide";
inline constexpr char AVCaptureDeviceTypeBuiltInWideAngleCamera[] =
    "AVCaptureDeviceTypeBuiltInWideAngleCamera";
inline constexpr char AVCaptureDeviceTypeExternalUnknown[] =
    "AVCaptureDeviceTypeExternalUnknown";

// An Objective-C exception caught around a system call.
struct NSException {
  std::string name;
  std::string reason;
};

struct AVCaptureDevice {
  std::string localized_name;
  bool operator==(const AVCaptureDevice&) const = default;

  // Nullopt is nil. `thrown` receives an exception the system threw.
  static std::optional<std::vector<AVCaptureDevice>> devicesWithMediaType(
      const std::string& media_type,
      std::optional<NSException>* thrown);
};

// macOS 10.15.
struct AVCaptureDeviceDiscoverySession {
  static AVCaptureDeviceDiscoverySession discoverySessionWithDeviceTypes(
      const std::vector<std::string>& device_types,
      const std::string& media_type,
      std::optional<NSException>* thrown);
  std::vector<AVCaptureDevice> devices;
};

// What a session adds to take a photo: the still-image output of every
// system or the photo output of macOS 10.15.
struct AVCaptureSession {
  void addStillImageOutput();
  void addPhotoOutput();
  std::vector<std::string> outputs;
};

namespace mac {
// `nil_from_class_call` makes devicesWithMediaType: answer nil.
void SetVideoCaptureDevicesForTesting(std::vector<std::string> names,
                                      bool nil_from_class_call = false);
void SetCaptureEnumerationExceptionForTesting(
    std::optional<NSException> exception);
}  // namespace mac

#endif  // STANDIN_MAC_AV_FOUNDATION_AV_CAPTURE_H_
