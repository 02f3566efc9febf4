// The decode profiles the VideoToolbox decode accelerator offers, as far as
// the system changes them: VP9's supplemental decoder is registered only
// from macOS 11.0 (it appeared there); below, VP9 is offered only when the
// hardware decodes it without that decoder.
//
//   for (const auto& p : media::VTVideoDecodeAccelerator::GetSupportedProfiles())
//
// Threading: any thread; the hardware answer is taken once per process.

#ifndef PLATFORM_MAC_MEDIA_GPU_MAC_VT_VIDEO_DECODE_ACCELERATOR_MAC_H_
#define PLATFORM_MAC_MEDIA_GPU_MAC_VT_VIDEO_DECODE_ACCELERATOR_MAC_H_

#include <vector>

#include "media/base/video_codecs.h"

namespace media {

class VTVideoDecodeAccelerator {
 public:
  static std::vector<VideoCodecProfile> GetSupportedProfiles();
};

}  // namespace media

#endif  // PLATFORM_MAC_MEDIA_GPU_MAC_VT_VIDEO_DECODE_ACCELERATOR_MAC_H_
