/*
 * Answers a MIME query from a table of containers and a parser of codec strings. Each string must
 * parse and belong to the container's set; VP9 and AV1 must then also pass the checks in
 * supported_types.cc, while other codecs are accepted on the table alone. The first string that
 * fails settles the whole query.
 */
#include "platform/mac/media/base/mime_util_internal.h"

#include "base/strings/string_util.h"
#include "platform/mac/media/base/supported_types.h"

namespace media::internal {

// Keys must be lower case, because the query lowers the MIME type before the lookup.
MimeUtil::MimeUtil()
    : containers_{
          {"video/webm", {VP8, VP9, AV1, OPUS, VORBIS}},
          {"audio/webm", {OPUS, VORBIS}},
          {"video/mp4", {H264, VP9, AV1, MPEG4_AAC, MP3, OPUS, FLAC}},
          {"audio/mp4", {MPEG4_AAC, MP3, OPUS, FLAC}},
          {"video/ogg", {THEORA, VP8, VORBIS, OPUS}},
          {"audio/ogg", {VORBIS, OPUS, FLAC}},
          {"audio/mpeg", {MP3}},
          {"audio/flac", {FLAC}},
      } {}

MimeUtil::~MimeUtil() = default;

// Tries whole names first, then prefixes with their own parsers. Matching is case-sensitive:
// "mp4a.6B" is MP3, "mp4a.6b" is nothing. A malformed "vp09" string fails with the codec already
// set, so only the return value tells success.
bool MimeUtil::ParseCodecString(std::string_view codec_id,
                                Codec* codec,
                                VideoType* video_type,
                                bool* ambiguous) const {
  *ambiguous = false;
  *video_type = VideoType();
  struct {
    std::string_view id;
    Codec codec;
  } static constexpr kExact[] = {
      {"vp8", VP8},          {"vp8.0", VP8},       {"opus", OPUS},
      {"vorbis", VORBIS},    {"flac", FLAC},       {"mp3", MP3},
      {"mp4a.40.2", MPEG4_AAC}, {"mp4a.40.5", MPEG4_AAC},
      {"mp4a.40.29", MPEG4_AAC}, {"mp4a.69", MP3}, {"mp4a.6B", MP3},
      {"theora", THEORA},
  };
  for (const auto& entry : kExact) {
    if (entry.id == codec_id) {
      *codec = entry.codec;
      if (entry.codec == VP8) {
        *video_type = {VideoCodec::kVP8, VP8PROFILE_ANY, 0, {}};
      } else if (entry.codec == THEORA) {
        *video_type = {VideoCodec::kTheora, THEORAPROFILE_ANY, 0, {}};
      }
      return true;
    }
  }
  // The short names assume profile 0 and are not marked ambiguous, so "vp9" can be answered with
  // supported where "avc1" gets maybe.
  if (codec_id == "vp9" || codec_id == "vp9.0") {
    *codec = VP9;
    *video_type = {VideoCodec::kVP9, VP9PROFILE_PROFILE0, 0, {}};
    return true;
  }
  if (codec_id.starts_with("vp09")) {
    *codec = VP9;
    return ParseNewStyleVp9CodecID(codec_id, video_type);
  }
  if (codec_id.starts_with("av01")) {
    *codec = AV1;
    return ParseAv1CodecId(codec_id, video_type);
  }
  if (codec_id == "avc1" || codec_id == "avc3") {
    *codec = H264;
    *ambiguous = true;
    *video_type = {VideoCodec::kH264, H264PROFILE_BASELINE, 0, {}};
    return true;
  }
  if (codec_id.starts_with("avc1.") || codec_id.starts_with("avc3.")) {
    *codec = H264;
    return ParseAVCCodecId(codec_id, video_type);
  }
  return false;
}

SupportsType MimeUtil::IsSupportedMediaFormat(
    std::string_view mime_type,
    const std::vector<std::string>& codecs) const {
  auto container = containers_.find(base::ToLowerASCII(mime_type));
  if (container == containers_.end()) {
    return SupportsType::kNotSupported;
  }
  // With no codec named there is nothing to check against the set or the gate, so a known
  // container gets maybe even while VP9 is withheld.
  if (codecs.empty()) {
    return SupportsType::kMaybe;
  }
  SupportsType result = SupportsType::kSupported;
  for (const std::string& codec_id : codecs) {
    Codec codec = INVALID_CODEC;
    VideoType video_type;
    bool ambiguous = false;
    if (!ParseCodecString(codec_id, &codec, &video_type, &ambiguous) ||
        !container->second.contains(codec)) {
      return SupportsType::kNotSupported;
    }
    if (codec == VP9 || codec == AV1) {
      // The gate comes before the decoder check: a page that asks about
      // VP9 or AV1 learns nothing but "no" and picks another codec.
      if (IsCodecWithheldFromPages(video_type.codec) ||
          !IsDecoderSupportedVideoType(video_type)) {
        return SupportsType::kNotSupported;
      }
    }
    // The downgrade lasts, since nothing raises the result again, but a later string can still
    // refuse the query.
    if (ambiguous) {
      result = SupportsType::kMaybe;
    }
  }
  return result;
}

}  // namespace media::internal
