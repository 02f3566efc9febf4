// An IOSurface as far as colour goes: its pixel format and its values by
// key (a named colour space or ICC profile data under
// "IOSurfaceColorSpace"), and the system's named colour spaces, the BT.2100
// ones appearing in macOS 11.0.
//
//   IOSurface surface{.pixel_format = 'x444'};
//   IOSurfaceSetValue(&surface, kIOSurfaceColorSpace, CFValue(name));
//
// Threading: one sequence per surface.

#ifndef STANDIN_MAC_IO_SURFACE_IO_SURFACE_H_
#define STANDIN_MAC_IO_SURFACE_IO_SURFACE_H_

#include <stdint.h>

#include <string>

#include "mac/core_foundation/cf_value.h"
#include "mac/os_version.h"

inline constexpr char kIOSurfaceColorSpace[] = "IOSurfaceColorSpace";

// macOS 11.0.
inline constexpr mac::NewerConstant kCGColorSpaceITUR_2100_PQ{
    {"kCGColorSpaceITUR_2100_PQ", 11, 0}};
inline constexpr mac::NewerConstant kCGColorSpaceITUR_2100_HLG{
    {"kCGColorSpaceITUR_2100_HLG", 11, 0}};

struct IOSurface {
  uint32_t pixel_format = 0;
  CFDictionary values;
};

void IOSurfaceSetValue(IOSurface* surface,
                       const std::string& key,
                       CFValue value);

#endif  // STANDIN_MAC_IO_SURFACE_IO_SURFACE_H_
