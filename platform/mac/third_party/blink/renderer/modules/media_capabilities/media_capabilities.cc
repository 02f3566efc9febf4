/*
 * Answers whether a video configuration can be decoded by narrowing it down step by step: content
 * type, single codec, codec policy, decoder support. A configuration that fails a step gets the
 * untouched default answer, with all three flags false.
 */
#include "platform/mac/third_party/blink/renderer/modules/media_capabilities/media_capabilities.h"

#include <vector>

#include "media/base/mime_util.h"
#include "media/base/video_codecs.h"
#include "platform/mac/media/base/supported_types.h"

namespace blink {
namespace {

// The video type of a single codec string; false when it names none.
bool ParseVideoCodec(const std::string& codec, media::VideoType* type) {
  // The short names carry no profile or level, so fixed ones are filled in; longer codec strings
  // go to the parsers below.
  if (codec == "vp8") {
    *type = {media::VideoCodec::kVP8, media::VP8PROFILE_ANY, 0, {}};
    return true;
  }
  if (codec == "vp9") {
    *type = {media::VideoCodec::kVP9, media::VP9PROFILE_PROFILE0, 0, {}};
    return true;
  }
  // The parsers run in turn until one accepts the string, and `type` is used by the caller only if
  // one did.
  return media::ParseNewStyleVp9CodecID(codec, type) ||
         media::ParseAv1CodecId(codec, type) ||
         media::ParseAVCCodecId(codec, type);
}

}  // namespace

// static
MediaCapabilitiesInfo MediaCapabilities::decodingInfo(
    const VideoConfiguration& video) {
  MediaCapabilitiesInfo info;
  std::string mime_type;
  std::vector<std::string> codecs;
  media::ParseContentType(video.content_type, &mime_type, &codecs);
  media::VideoType type;
  // The count is tested before codecs[0] is read, so an empty list is never indexed; two codecs,
  // such as video plus audio, are turned down as well.
  if (!mime_type.starts_with("video/") || codecs.size() != 1 ||
      !ParseVideoCodec(codecs[0], &type)) {
    return info;
  }
  // The policy check comes first, so a withheld codec is reported unsupported even where a decoder
  // exists.
  if (media::IsCodecWithheldFromPages(type.codec) ||
      !media::IsDecoderSupportedVideoType(type)) {
    return info;
  }
  info.supported = true;
  info.smooth = true;
  // Among supported types, H.264 alone is reported as power efficient, while smooth is set for all
  // of them.
  info.power_efficient = type.codec == media::VideoCodec::kH264;
  return info;
}

}  // namespace blink
