// The displays of CoreGraphics, as far as the system asks: the main
// display's identifier and the Metal device that currently drives a display
// (a retained device, or null). Each call is recorded with its argument
// (mac/os_version.h RecordedCalls). Both exist on every supported system.
//
//   mac::SetDisplayMetalDeviceForTesting(CGMainDisplayID(), device);
//
// Threading: set in a test's set-up; read from any thread.

#ifndef STANDIN_MAC_CORE_GRAPHICS_CG_DISPLAY_H_
#define STANDIN_MAC_CORE_GRAPHICS_CG_DISPLAY_H_

#include <stdint.h>

#include "mac/metal/mtl_device.h"

using CGDirectDisplayID = uint32_t;

// 1 unless a test sets another.
CGDirectDisplayID CGMainDisplayID();
MTLDevicePtr CGDirectDisplayCopyCurrentMetalDevice(CGDirectDisplayID display);

namespace mac {
void SetMainDisplayIDForTesting(CGDirectDisplayID display);
// The device that drives `display`; null for none (the default).
void SetDisplayMetalDeviceForTesting(CGDirectDisplayID display,
                                     MTLDevicePtr device);
}  // namespace mac

#endif  // STANDIN_MAC_CORE_GRAPHICS_CG_DISPLAY_H_
