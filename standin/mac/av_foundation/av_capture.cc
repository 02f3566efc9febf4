/*
 * Answers camera enumeration from one mutex-guarded state that the ForTesting setters fill. Both
 * enumeration calls record themselves and then build their list through Devices, which puts a
 * configured exception ahead of the names; the class call alone can also answer nil. The session
 * methods leave that state alone and append output names to their own object.
 */
#include "mac/av_foundation/av_capture.h"

#include <mutex>

#include "base/no_destructor.h"
#include "mac/os_version.h"

namespace {

struct State {
  std::mutex lock;
  std::vector<std::string> names;
  bool nil_from_class_call = false;
  std::optional<NSException> exception;
};

State& Get() {
  static base::NoDestructor<State> state;
  return *state;
}

// Writes thrown only when an exception is set, so the pointer must be valid then and an earlier
// value otherwise stays. The empty list returned with an exception looks like a machine without
// cameras; thrown tells them apart.
std::vector<AVCaptureDevice> Devices(std::optional<NSException>* thrown) {
  State& state = Get();
  std::lock_guard guard(state.lock);
  if (state.exception) {
    *thrown = state.exception;
    return {};
  }
  std::vector<AVCaptureDevice> devices;
  for (const std::string& name : state.names) {
    devices.push_back({name});
  }
  return devices;
}

}  // namespace

std::optional<std::vector<AVCaptureDevice>>
AVCaptureDevice::devicesWithMediaType(const std::string& media_type,
                                      std::optional<NSException>* thrown) {
  mac::RecordCall("devicesWithMediaType:(" + media_type + ")");
  std::vector<AVCaptureDevice> devices = Devices(thrown);
  {
    // std::mutex is not recursive, but Devices has released the lock by now. The nil flag is
    // checked last, so with both set the caller gets nullopt and a filled thrown.
    State& state = Get();
    std::lock_guard guard(state.lock);
    if (state.nil_from_class_call) {
      return std::nullopt;
    }
  }
  return devices;
}

AVCaptureDeviceDiscoverySession
AVCaptureDeviceDiscoverySession::discoverySessionWithDeviceTypes(
    const std::vector<std::string>& device_types,
    const std::string& media_type,
    std::optional<NSException>* thrown) {
  mac::TouchNewerSymbol({"AVCaptureDeviceDiscoverySession", 10, 15});
  mac::RecordCall("discoverySessionWithDeviceTypes:mediaType:position:(" +
                  media_type + ")");
  return {Devices(thrown)};
}

void AVCaptureSession::addStillImageOutput() {
  mac::RecordCall("addOutput:(AVCaptureStillImageOutput)");
  outputs.push_back("AVCaptureStillImageOutput");
}

void AVCaptureSession::addPhotoOutput() {
  mac::TouchNewerSymbol({"AVCapturePhotoOutput", 10, 15});
  mac::RecordCall("addOutput:(AVCapturePhotoOutput)");
  outputs.push_back("AVCapturePhotoOutput");
}

namespace mac {

void SetVideoCaptureDevicesForTesting(std::vector<std::string> names,
                                      bool nil_from_class_call) {
  State& state = Get();
  std::lock_guard guard(state.lock);
  state.names = std::move(names);
  // Passing names alone resets this to false through the default argument; a configured exception
  // stays in force.
  state.nil_from_class_call = nil_from_class_call;
}

void SetCaptureEnumerationExceptionForTesting(
    std::optional<NSException> exception) {
  State& state = Get();
  std::lock_guard guard(state.lock);
  state.exception = std::move(exception);
}

}  // namespace mac
