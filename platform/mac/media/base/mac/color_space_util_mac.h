// The colour attachments of an image buffer that the media code reads
// (primaries, transfer function, gamma level, YCbCr matrix, in this order),
// each owned by the caller with one reference on every system: copied from
// macOS 12.0, got and retained below.
//
//   media::ColorAttachments a = media::ReadColorAttachments(buffer);
//   ...; media::ReleaseColorAttachments(a);
//
// Threading: the buffer's sequence.

#ifndef PLATFORM_MAC_MEDIA_BASE_MAC_COLOR_SPACE_UTIL_MAC_H_
#define PLATFORM_MAC_MEDIA_BASE_MAC_COLOR_SPACE_UTIL_MAC_H_

#include "mac/core_video/cv_buffer.h"

namespace media {

// Null members where the buffer has none.
struct ColorAttachments {
  CFObjectRef primaries;
  CFObjectRef transfer_function;
  CFObjectRef gamma_level;
  CFObjectRef ycbcr_matrix;
};

ColorAttachments ReadColorAttachments(const CVBuffer& buffer);
void ReleaseColorAttachments(const ColorAttachments& attachments);

}  // namespace media

#endif  // PLATFORM_MAC_MEDIA_BASE_MAC_COLOR_SPACE_UTIL_MAC_H_
