// Whether this process can decode a video type, as far as the system
// changes it: while "TessalSoftwareVp9Av1" is off, VP9 and AV1 are never
// supported, and the media client and the default check are not asked.
//
//   if (media::IsDecoderSupportedVideoType(type)) ...
//
// Threading: any thread; the feature is read at every query.

#ifndef PLATFORM_MAC_MEDIA_BASE_SUPPORTED_TYPES_H_
#define PLATFORM_MAC_MEDIA_BASE_SUPPORTED_TYPES_H_

#include "media/base/video_codecs.h"

namespace media {

// True when `codec` is VP9 or AV1 and the feature keeps them from pages.
bool IsCodecWithheldFromPages(VideoCodec codec);

// The media client's answer, or the default check without a client.
bool IsDecoderSupportedVideoType(const VideoType& type);
// The default check that media clients share.
bool IsDefaultDecoderSupportedVideoType(const VideoType& type);

}  // namespace media

#endif  // PLATFORM_MAC_MEDIA_BASE_SUPPORTED_TYPES_H_
