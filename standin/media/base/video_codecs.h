// Video codecs as the media layer numbers them, a video type (codec,
// profile, level, colour space), and the parsers of the codec strings that
// pages pass ("vp09.00.10.08", "av01.0.04M.08", "avc1.42E01E").
//
//   media::VideoType type;
//   if (media::ParseVideoCodecString("vp09.00.10.08", &type)) ...
//
// Every parser takes any text from a page and answers false for what it
// cannot read; none reads past its input.
// Threading: pure functions.

#ifndef MEDIA_BASE_VIDEO_CODECS_H_
#define MEDIA_BASE_VIDEO_CODECS_H_

#include <stdint.h>

#include <string_view>

namespace media {

enum class VideoCodec {
  kUnknown = 0,
  kH264 = 1,
  kVC1 = 2,
  kMPEG2 = 3,
  kMPEG4 = 4,
  kTheora = 5,
  kVP8 = 6,
  kVP9 = 7,
  kHEVC = 8,
  kDolbyVision = 9,
  kAV1 = 10,
};

enum VideoCodecProfile {
  VIDEO_CODEC_PROFILE_UNKNOWN = -1,
  H264PROFILE_BASELINE = 0,
  H264PROFILE_MAIN = 1,
  H264PROFILE_HIGH = 4,
  VP8PROFILE_ANY = 11,
  VP9PROFILE_PROFILE0 = 12,
  VP9PROFILE_PROFILE1 = 13,
  VP9PROFILE_PROFILE2 = 14,
  VP9PROFILE_PROFILE3 = 15,
  HEVCPROFILE_MAIN = 16,
  THEORAPROFILE_ANY = 23,
  AV1PROFILE_PROFILE_MAIN = 24,
  AV1PROFILE_PROFILE_HIGH = 25,
  AV1PROFILE_PROFILE_PRO = 26,
};

struct VideoColorSpace {
  uint8_t bit_depth = 8;
  bool operator==(const VideoColorSpace&) const = default;
};

struct VideoType {
  VideoCodec codec = VideoCodec::kUnknown;
  VideoCodecProfile profile = VIDEO_CODEC_PROFILE_UNKNOWN;
  int level = 0;
  VideoColorSpace color_space;
  bool operator==(const VideoType&) const = default;
};

// "vp09.PP.LL.DD" and optional further fields.
bool ParseNewStyleVp9CodecID(std::string_view codec_id, VideoType* type);
// "av01.P.LLT.DD" and optional further fields.
bool ParseAv1CodecId(std::string_view codec_id, VideoType* type);
// "avc1.PPCCLL" or "avc3.PPCCLL" (six hexadecimal digits).
bool ParseAVCCodecId(std::string_view codec_id, VideoType* type);

}  // namespace media

#endif  // MEDIA_BASE_VIDEO_CODECS_H_
