// Media capabilities' decoding information for a video configuration, as
// far as the system changes it: VP9 and AV1 are reported unsupported while
// "TessalSoftwareVp9Av1" is off, before the decoder check is asked.
//
//   blink::MediaCapabilitiesInfo info = blink::MediaCapabilities::decodingInfo(
//       {.content_type = "video/mp4; codecs=\"av01.0.04M.08\""});
//
// Threading: any thread.

#ifndef PLATFORM_MAC_THIRD_PARTY_BLINK_RENDERER_MODULES_MEDIA_CAPABILITIES_MEDIA_CAPABILITIES_H_
#define PLATFORM_MAC_THIRD_PARTY_BLINK_RENDERER_MODULES_MEDIA_CAPABILITIES_MEDIA_CAPABILITIES_H_

#include <string>

namespace blink {

struct VideoConfiguration {
  // A MIME type with exactly one codec.
  std::string content_type;
};

struct MediaCapabilitiesInfo {
  bool supported = false;
  bool smooth = false;
  bool power_efficient = false;
};

class MediaCapabilities {
 public:
  static MediaCapabilitiesInfo decodingInfo(const VideoConfiguration& video);
};

}  // namespace blink

#endif  // PLATFORM_MAC_THIRD_PARTY_BLINK_RENDERER_MODULES_MEDIA_CAPABILITIES_MEDIA_CAPABILITIES_H_
