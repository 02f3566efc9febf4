/*
 * Tags a surface with a colour space, by system name where NameOf finds one and otherwise by a
 * profile string built from the three enum values.
 */
#include "platform/mac/ui/gfx/mac/io_surface.h"

#include <string>

#include "platform/mac/base/mac/mac_util.h"

namespace gfx {
namespace {

// The system's name of `color_space`, when it has one here.
const char* NameOf(const ColorSpace& color_space) {
  // One mismatch is enough for no name, so BT.2020 PQ with an RGB matrix goes on to the profile
  // path.
  if (color_space.primaries != ColorSpace::Primaries::kBT2020 ||
      color_space.matrix != ColorSpace::Matrix::kBT2020_NCL ||
      !IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
    return nullptr;
  }
  switch (color_space.transfer) {
    case ColorSpace::Transfer::kPQ:
      return kCGColorSpaceITUR_2100_PQ.get();
    case ColorSpace::Transfer::kHLG:
      return kCGColorSpaceITUR_2100_HLG.get();
    default:
      return nullptr;
  }
}

std::string ICCProfileOf(const ColorSpace& color_space) {
  // BT.2020 primaries, PQ and an RGB matrix give icc:1/1/0.
  return "icc:" + std::to_string(static_cast<int>(color_space.primaries)) +
         "/" + std::to_string(static_cast<int>(color_space.transfer)) + "/" +
         std::to_string(static_cast<int>(color_space.matrix));
}

}  // namespace

bool IOSurfaceSetColorSpace(IOSurface* surface, const ColorSpace& color_space) {
  if (const char* name = NameOf(color_space)) {
    IOSurfaceSetValue(surface, kIOSurfaceColorSpace, CFValue(std::string(name)));
    return true;
  }
  // The format matters just on this path; a named space was set above whatever the format. A
  // refusal writes nothing to the surface.
  if (surface->pixel_format != kPixelFormatBGRA &&
      surface->pixel_format != kPixelFormatRGBAh &&
      surface->pixel_format != kPixelFormatXR30) {
    return false;
  }
  IOSurfaceSetValue(surface, kIOSurfaceColorSpace,
                    CFValue(ICCProfileOf(color_space)));
  return true;
}

}  // namespace gfx
