/*
 * Keeps a process-wide list of shared device models and answers the family questions by looking
 * the number up in sets fixed when the device is created. Device lookups take the list's lock; the
 * family questions need none, since a device's properties are const.
 */
#include "mac/metal/mtl_device.h"

#include <mutex>
#include <string>
#include <utility>

#include "mac/os_version.h"

namespace {

struct Devices {
  std::mutex lock;
  std::vector<MTLDevicePtr> list;
};

Devices& GetDevices() {
  static Devices* devices = new Devices;
  return *devices;
}

}  // namespace

// static
std::shared_ptr<MTLDevice> MTLDevice::Create(Properties properties) {
  return std::make_shared<MTLDevice>(std::move(properties));
}

MTLDevice::MTLDevice(Properties properties)
    : properties_(std::move(properties)) {}

bool MTLDevice::supportsFamily(MTLGPUFamily family) const {
  mac::TouchNewerSymbol({"-[MTLDevice supportsFamily:]", 10, 15});
  mac::RecordCall("supportsFamily(" + std::to_string(family) + ")");
  // Exact membership, with no ordering between families: a device answers true for 2002 only if
  // 2002 itself is in its set.
  return properties_.families.contains(family);
}

bool MTLDevice::supportsFeatureSet(MTLFeatureSet feature_set) const {
  mac::RecordCall("supportsFeatureSet(" + std::to_string(feature_set) + ")");
  return properties_.feature_sets.contains(feature_set);
}

std::vector<MTLDevicePtr> MTLCopyAllDevices() {
  mac::RecordCall("MTLCopyAllDevices()");
  Devices& devices = GetDevices();
  std::lock_guard guard(devices.lock);
  // Copies the pointers, not the devices, so a caller's devices outlive a later replacement of the
  // list.
  return devices.list;
}

MTLDevicePtr MTLCreateSystemDefaultDevice() {
  mac::RecordCall("MTLCreateSystemDefaultDevice()");
  Devices& devices = GetDevices();
  std::lock_guard guard(devices.lock);
  return devices.list.empty() ? nullptr : devices.list.front();
}

namespace mac {

void SetMetalDevicesForTesting(std::vector<MTLDevicePtr> devices) {
  Devices& all = GetDevices();
  std::lock_guard guard(all.lock);
  all.list = std::move(devices);
}

}  // namespace mac
