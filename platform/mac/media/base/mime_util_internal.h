// The MIME-type support query behind canPlayType and the MediaSource type
// checks, as far as the system changes it: while "TessalSoftwareVp9Av1" is
// off, the whole query answers not supported as soon as a VP9 or AV1 codec
// string is met.
//
//   media::internal::MimeUtil mime_util;
//   mime_util.IsSupportedMediaFormat("video/webm", {"vp8"});  // kSupported
//
// Any MIME type and codec strings (page input) give an answer.
// Threading: any thread; immutable after construction.

#ifndef PLATFORM_MAC_MEDIA_BASE_MIME_UTIL_INTERNAL_H_
#define PLATFORM_MAC_MEDIA_BASE_MIME_UTIL_INTERNAL_H_

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "media/base/mime_util.h"
#include "media/base/video_codecs.h"

namespace media::internal {

class MimeUtil {
 public:
  // The codec-string entries, as the platform numbers them.
  enum Codec {
    INVALID_CODEC = 0,
    PCM = 1,
    MP3 = 2,
    AC3 = 3,
    EAC3 = 4,
    MPEG2_AAC = 5,
    MPEG4_AAC = 6,
    MPEG4_XHE_AAC = 7,
    VORBIS = 8,
    OPUS = 9,
    FLAC = 10,
    H264 = 11,
    HEVC = 12,
    VP8 = 13,
    VP9 = 14,
    DOLBY_VISION = 15,
    THEORA = 16,
    AV1 = 17,
  };

  MimeUtil();
  MimeUtil(const MimeUtil&) = delete;
  MimeUtil& operator=(const MimeUtil&) = delete;
  ~MimeUtil();

  SupportsType IsSupportedMediaFormat(
      std::string_view mime_type,
      const std::vector<std::string>& codecs) const;

 private:
  // The entry of a codec string, with its video type where it names one;
  // false for a text that names no codec. `ambiguous` is set for strings
  // that name a codec without its profile ("avc1").
  bool ParseCodecString(std::string_view codec_id,
                        Codec* codec,
                        VideoType* video_type,
                        bool* ambiguous) const;

  std::map<std::string, std::set<Codec>, std::less<>> containers_;
};

}  // namespace media::internal

#endif  // PLATFORM_MAC_MEDIA_BASE_MIME_UTIL_INTERNAL_H_
