// The embedder's answers at the navigator, screen, font, timing, plugin and
// connection-pool sites of the engine. Each changed function asks the
// installed hooks with its context and the platform's own value; a default
// method answers that value unchanged, so without hooks (or for a context
// the embedder does not protect) the platform's behaviour stands.
//
//   blink::SetVremmingSiteHooks(&my_hooks);
//   int cores = blink::GetVremmingSiteHooks().HardwareConcurrency(ctx, 12);
//
// Threading: the hooks are called on the calling context's thread; the
// connection-pool slot is released on its owner's thread. Install before
// pages run and uninstall (null) after the last one went.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_VREMMING_SITE_HOOKS_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_VREMMING_SITE_HOOKS_H_

#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/time/time.h"
#include "ui/gfx/geometry/point.h"
#include "ui/gfx/geometry/rect.h"
#include "ui/gfx/geometry/size.h"

namespace blink {

class ExecutionContext;
class LocalDOMWindow;

// One plugin of `navigator.plugins` with its MIME types.
struct PluginMimeTypeData {
  std::u16string type;
  std::u16string description;
  std::vector<std::u16string> extensions;
  bool operator==(const PluginMimeTypeData&) const = default;
};
struct PluginData {
  std::u16string name;
  std::u16string filename;
  std::u16string description;
  std::vector<PluginMimeTypeData> mime_types;
  bool operator==(const PluginData&) const = default;
};

// The real geometry of a window, in CSS pixels.
struct WindowGeometryData {
  gfx::Point screen_position;
  gfx::Size outer_size;
  gfx::Size viewport_size;
};

// Positions and sizes a page gave `window.open`; unset ones stay unset.
struct WindowOpenGeometryData {
  std::optional<int> left;
  std::optional<int> top;
  std::optional<int> width;
  std::optional<int> height;
  bool operator==(const WindowOpenGeometryData&) const = default;
};

enum class ConnectionPoolKind { kWebSocket = 0, kEventSource = 1 };

// One connection counted in its site's pool until it is destroyed.
class ConnectionPoolSlot {
 public:
  virtual ~ConnectionPoolSlot() = default;
};

class VremmingSiteHooks {
 public:
  virtual ~VremmingSiteHooks() = default;

  // Navigators of windows and workers.
  virtual int HardwareConcurrency(ExecutionContext& context, int real) {
    return real;
  }
  virtual float DeviceMemory(ExecutionContext& context, float real) {
    return real;
  }
  // REQUIRES: `real` is not empty.
  virtual std::vector<std::string> Languages(ExecutionContext& context,
                                             std::vector<std::string> real) {
    return real;
  }
  virtual std::string UserAgent(ExecutionContext& context, std::string real) {
    return real;
  }
  virtual bool AllowKeyboard(ExecutionContext& context) { return true; }
  virtual bool ShouldInstallNavigatorAttribute(std::string_view name) {
    return true;
  }
  virtual bool GlobalPrivacyControl() { return false; }
  virtual std::optional<std::u16string> UsbSerialNumber(
      ExecutionContext& context,
      std::optional<std::u16string> real) {
    return real;
  }
  // The order in which to report `count` enumerated media devices, as
  // indices into the platform's list.
  virtual std::vector<size_t> MediaDeviceOrder(ExecutionContext& context,
                                               size_t count);
  // Changes a window's plugin list in place after the platform filled it.
  virtual void UpdatePluginList(LocalDOMWindow& window,
                                std::vector<PluginData>& plugins) {}
  // Whether a `local()` font source may find `family`, whose engine
  // string hash is `family_hash`.
  virtual bool IsFontFamilyAllowed(ExecutionContext& context,
                                   std::u16string_view family,
                                   uint32_t family_hash) {
    return true;
  }

  // Window and screen geometry.
  virtual gfx::Point WindowScreenPosition(LocalDOMWindow& window,
                                          const WindowGeometryData& real) {
    return real.screen_position;
  }
  virtual gfx::Size WindowOuterSize(LocalDOMWindow& window,
                                    const WindowGeometryData& real) {
    return real.outer_size;
  }
  virtual gfx::Point MoveToTarget(LocalDOMWindow& window,
                                  gfx::Point requested,
                                  const WindowGeometryData& real) {
    return requested;
  }
  virtual gfx::Size ResizeToTarget(LocalDOMWindow& window,
                                   gfx::Size requested,
                                   const WindowGeometryData& real) {
    return requested;
  }
  // The frame's screen rectangle, or none for the display's own.
  virtual std::optional<gfx::Rect> ScreenRect(LocalDOMWindow& window,
                                              const WindowGeometryData& real) {
    return std::nullopt;
  }
  virtual void WindowOpenGeometry(LocalDOMWindow& opener,
                                  const WindowGeometryData& opener_real,
                                  WindowOpenGeometryData& geometry) {}
  // A mouse event's screen coordinate on one axis, from its viewport
  // coordinate, the frame's zoom factor and the real screen coordinate.
  virtual int PointerScreenCoordinate(LocalDOMWindow& window,
                                      bool vertical,
                                      int client_coordinate,
                                      double zoom_factor,
                                      int real_screen_coordinate) {
    return real_screen_coordinate;
  }

  // Timing.
  virtual int64_t TimeClampResolutionMicroseconds(bool cross_origin_isolated) {
    return cross_origin_isolated ? 5 : 100;
  }
  virtual base::TimeDelta RoundTimeDelta(base::TimeDelta delta) {
    return delta;
  }
  // A video frame's processing duration as reported, in seconds.
  virtual double ProcessingDurationSeconds(base::TimeDelta duration) {
    return duration.InSecondsF();
  }

  // Connection pools: before a connect of `kind`, counts it in its site's
  // pool in `held` (which keeps the slot it held before or replaces it, as
  // the kind needs). False when the pool is full: the connect must fail.
  // Where no limit applies, `held` is left as it is and the answer is true.
  virtual bool TakePoolSlotForConnect(
      ExecutionContext& context,
      ConnectionPoolKind kind,
      std::unique_ptr<ConnectionPoolSlot>& held) {
    return true;
  }
};

// Null uninstalls. `hooks` outlives its installation.
void SetVremmingSiteHooks(VremmingSiteHooks* hooks);
// The installed hooks, or ones that answer the platform's values.
VremmingSiteHooks& GetVremmingSiteHooks();

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_CORE_FRAME_VREMMING_SITE_HOOKS_H_
