// The Metal display of the GL translation layer, as far as the system
// changes it: the choice of its one Metal device at initialisation. Below
// macOS 10.15 the device that drives the main display is taken, unless
// "TESSAL_METAL_ACTIVE_GPU" is set and not empty or no device drives the
// main display; otherwise the platform's own choice runs
// (mtl_device_choice.h).
//
//   rx::DisplayMtl display;
//   display.initialize(attributes);
//   display.getMetalDevice();  // held until the display is destroyed
//
// Threading: initialised on the GPU thread that owns the display.

#ifndef PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_DISPLAY_MTL_H_
#define PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_DISPLAY_MTL_H_

#include <stdint.h>

#include "mac/metal/mtl_device.h"
#include "third_party/angle/src/libANGLE/renderer/metal/mtl_device_choice.h"

namespace rx {

inline constexpr char kMetalActiveGpuVariable[] = "TESSAL_METAL_ACTIVE_GPU";

class DisplayMtl {
 public:
  DisplayMtl();
  DisplayMtl(const DisplayMtl&) = delete;
  DisplayMtl& operator=(const DisplayMtl&) = delete;
  ~DisplayMtl();

  // Chooses the device afresh and reads its vendor; false without any
  // device.
  bool initialize(const DisplayAttributes& attributes);

  const MTLDevicePtr& getMetalDevice() const { return metal_device_; }
  uint32_t getVendorId() const { return vendor_id_; }

  // The changed step: one device for `attributes`.
  static MTLDevicePtr getMetalDeviceMatchingAttribute(
      const DisplayAttributes& attributes);

 private:
  MTLDevicePtr metal_device_;
  uint32_t vendor_id_ = 0;
};

}  // namespace rx

#endif  // PLATFORM_MAC_THIRD_PARTY_ANGLE_SRC_LIBANGLE_RENDERER_METAL_DISPLAY_MTL_H_
