// Gives an IOSurface its colour space: from macOS 11.0 the BT.2100 PQ and
// HLG spaces (BT.2020 primaries and matrix) by the system's names; below
// and for every other space, the ICC profile data of the space, for pixel
// formats that carry one.
//
//   gfx::IOSurfaceSetColorSpace(&surface, gfx::ColorSpace::HDR10());
//
// Threading: the surface's sequence.

#ifndef PLATFORM_MAC_UI_GFX_MAC_IO_SURFACE_H_
#define PLATFORM_MAC_UI_GFX_MAC_IO_SURFACE_H_

#include "mac/io_surface/io_surface.h"

namespace gfx {

struct ColorSpace {
  enum class Primaries { kBT709, kBT2020 };
  enum class Transfer { kSRGB, kPQ, kHLG };
  enum class Matrix { kRGB, kBT709, kBT2020_NCL };
  Primaries primaries = Primaries::kBT709;
  Transfer transfer = Transfer::kSRGB;
  Matrix matrix = Matrix::kRGB;
};

// The pixel formats whose surfaces carry a colour space.
inline constexpr uint32_t kPixelFormatBGRA = 0x42475241;   // 'BGRA'
inline constexpr uint32_t kPixelFormatRGBAh = 0x52476841;  // 'RGhA'
inline constexpr uint32_t kPixelFormatXR30 = 0x6C313072;   // 'l10r'

// False when the surface's pixel format takes no colour space.
bool IOSurfaceSetColorSpace(IOSurface* surface, const ColorSpace& color_space);

}  // namespace gfx

#endif  // PLATFORM_MAC_UI_GFX_MAC_IO_SURFACE_H_
