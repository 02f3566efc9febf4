/*
 * Keeps one process-wide device list behind a lock; setting replaces it whole, and reading returns
 * a copy that later changes do not touch.
 */
#include "mac/iokit/hid_device_source.h"

#include <mutex>
#include <utility>

#include "mac/os_version.h"

namespace {

struct Source {
  std::mutex lock;
  std::vector<HIDDevice> devices;
};

Source& GetSource() {
  // Never deleted, so the list and its lock remain usable during process exit.
  static Source* source = new Source;
  return *source;
}

}  // namespace

std::vector<HIDDevice> IOHIDManagerCopyDevices() {
  mac::RecordCall("IOHIDManagerCopyDevices()");
  Source& source = GetSource();
  std::lock_guard guard(source.lock);
  return source.devices;
}

namespace mac {

void SetHIDDevicesForTesting(std::vector<HIDDevice> devices) {
  Source& source = GetSource();
  std::lock_guard guard(source.lock);
  source.devices = std::move(devices);
}

}  // namespace mac
