/*
 * Plays the system's display, window and screen-capture answers from one mutex-guarded state that
 * the ForTesting setters fill. The calls that read this state record themselves before taking the
 * lock; the level lookup is a fixed mapping and does neither. One flag, capture_allowed, decides
 * stream creation and both access calls, so a test allows or refuses them together.
 */
#include "mac/core_graphics/cg_window.h"

#include <map>
#include <mutex>
#include <utility>

#include "base/no_destructor.h"
#include "mac/os_version.h"

namespace {

struct State {
  std::mutex lock;
  std::map<CGDirectDisplayID, std::pair<uint32_t, uint32_t>> vendor_model;
  std::vector<CGWindowInfo> windows;
  bool capture_allowed = true;
};

State& Get() {
  static base::NoDestructor<State> state;
  return *state;
}

}  // namespace

uint32_t CGDisplayVendorNumber(CGDirectDisplayID display) {
  mac::RecordCall("CGDisplayVendorNumber(" + std::to_string(display) + ")");
  State& state = Get();
  std::lock_guard guard(state.lock);
  // operator[] inserts {0, 0} for an unknown display, which therefore reads as vendor 0. This read
  // can change the map, so it needs the lock even among other readers.
  return state.vendor_model[display].first;
}

uint32_t CGDisplayModelNumber(CGDirectDisplayID display) {
  mac::RecordCall("CGDisplayModelNumber(" + std::to_string(display) + ")");
  State& state = Get();
  std::lock_guard guard(state.lock);
  return state.vendor_model[display].second;
}

std::vector<CGWindowInfo> CGWindowListCopyWindowInfo(uint32_t option,
                                                     uint32_t relative_to) {
  mac::RecordCall("CGWindowListCopyWindowInfo()");
  State& state = Get();
  std::lock_guard guard(state.lock);
  // Hands out a copy of the whole list, made under the lock; option and relative_to do not filter
  // it.
  return state.windows;
}

int CGWindowLevelForKey(int key) {
  // The system's levels: normal windows 0, the Dock 20.
  switch (key) {
    case 4:
      return 0;
    case 7:
      return 20;
    default:
      // Other keys get a level that grows with the key: 5 gives 500 and 6 gives 600.
      return key * 100;
  }
}

CGDisplayStreamRef CGDisplayStreamCreate(CGDirectDisplayID display,
                                         size_t width,
                                         size_t height,
                                         int32_t pixel_format,
                                         const void* properties,
                                         std::function<void()> handler) {
  mac::RecordCall("CGDisplayStreamCreate(" + std::to_string(display) + "," +
                  std::to_string(width) + "x" + std::to_string(height) + "," +
                  std::to_string(pixel_format) + ")");
  State& state = Get();
  std::lock_guard guard(state.lock);
  // The null pointer is the refusal a caller must check for. The handler is neither kept nor
  // called here, so a created stream delivers no frames through it.
  return state.capture_allowed ? std::make_shared<CGDisplayStream>() : nullptr;
}

bool CGPreflightScreenCaptureAccess() {
  mac::TouchNewerSymbol({"CGPreflightScreenCaptureAccess", 10, 15});
  mac::RecordCall("CGPreflightScreenCaptureAccess()");
  State& state = Get();
  std::lock_guard guard(state.lock);
  return state.capture_allowed;
}

bool CGRequestScreenCaptureAccess() {
  mac::TouchNewerSymbol({"CGRequestScreenCaptureAccess", 10, 15});
  mac::RecordCall("CGRequestScreenCaptureAccess()");
  State& state = Get();
  std::lock_guard guard(state.lock);
  // Asking changes nothing: this is the same flag the preflight call reads, and it holds until the
  // setter changes it.
  return state.capture_allowed;
}

namespace mac {

void SetDisplayVendorAndModelForTesting(CGDirectDisplayID display,
                                        uint32_t vendor,
                                        uint32_t model) {
  State& state = Get();
  std::lock_guard guard(state.lock);
  state.vendor_model[display] = {vendor, model};
}

void SetWindowListForTesting(std::vector<CGWindowInfo> windows) {
  State& state = Get();
  std::lock_guard guard(state.lock);
  state.windows = std::move(windows);
}

void SetScreenCaptureAllowedForTesting(bool allowed) {
  State& state = Get();
  std::lock_guard guard(state.lock);
  state.capture_allowed = allowed;
}

}  // namespace mac
