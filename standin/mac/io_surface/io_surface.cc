/*
 * Records the key alone, then moves the value into the surface's dictionary.
 */
#include "mac/io_surface/io_surface.h"

void IOSurfaceSetValue(IOSurface* surface,
                       const std::string& key,
                       CFValue value) {
  mac::RecordCall("IOSurfaceSetValue(" + key + ")");
  surface->values[key] = std::move(value);
}
