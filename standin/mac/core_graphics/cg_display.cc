/*
 * Serves the main display's identifier and each display's Metal device from one mutex-guarded
 * state that the test setters change. Both getters record the call first and take the lock
 * afterwards, so recording happens outside it.
 */
#include "mac/core_graphics/cg_display.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "mac/os_version.h"

namespace {

struct Displays {
  std::mutex lock;
  CGDirectDisplayID main = 1;
  std::map<CGDirectDisplayID, MTLDevicePtr> devices;
};

Displays& GetDisplays() {
  // Allocated once and not deleted, so no destructor runs at exit while another thread may still
  // read it.
  static Displays* displays = new Displays;
  return *displays;
}

}  // namespace

CGDirectDisplayID CGMainDisplayID() {
  mac::RecordCall("CGMainDisplayID()");
  Displays& displays = GetDisplays();
  std::lock_guard guard(displays.lock);
  return displays.main;
}

MTLDevicePtr CGDirectDisplayCopyCurrentMetalDevice(CGDirectDisplayID display) {
  mac::RecordCall("CGDirectDisplayCopyCurrentMetalDevice(" +
                  std::to_string(display) + ")");
  Displays& displays = GetDisplays();
  std::lock_guard guard(displays.lock);
  auto it = displays.devices.find(display);
  return it == displays.devices.end() ? nullptr : it->second;
}

namespace mac {

void SetMainDisplayIDForTesting(CGDirectDisplayID display) {
  Displays& displays = GetDisplays();
  std::lock_guard guard(displays.lock);
  displays.main = display;
}

void SetDisplayMetalDeviceForTesting(CGDirectDisplayID display,
                                     MTLDevicePtr device) {
  Displays& displays = GetDisplays();
  std::lock_guard guard(displays.lock);
  // A null device removes the entry, so the map holds only non-null devices and a lookup miss
  // means none.
  if (device) {
    displays.devices[display] = std::move(device);
  } else {
    displays.devices.erase(display);
  }
}

}  // namespace mac
