/*
 * Puts one feature test in front of two decoder checks, so that VP9 and AV1 are refused before a
 * media client or the profile table is consulted.
 */
#include "platform/mac/media/base/supported_types.h"

#include "base/feature_list.h"
#include "media/base/media_client.h"
#include "platform/mac/media/base/media_switches.h"

namespace media {

bool IsCodecWithheldFromPages(VideoCodec codec) {
  return (codec == VideoCodec::kVP9 || codec == VideoCodec::kAV1) &&
         !base::FeatureList::IsEnabled(kTessalSoftwareVp9Av1);
}

bool IsDecoderSupportedVideoType(const VideoType& type) {
  if (IsCodecWithheldFromPages(type.codec)) {
    return false;
  }
  if (MediaClient* client = GetMediaClient()) {
    return client->IsDecoderSupportedVideoType(type);
  }
  return IsDefaultDecoderSupportedVideoType(type);
}

bool IsDefaultDecoderSupportedVideoType(const VideoType& type) {
  // Repeated because this function is also called directly, without passing the gate above.
  if (IsCodecWithheldFromPages(type.codec)) {
    return false;
  }
  // The platform's software decoders.
  switch (type.codec) {
    case VideoCodec::kH264:
    case VideoCodec::kVP8:
    case VideoCodec::kTheora:
      return true;
    // Reached only with the feature on. Profiles 0 and 2 pass; a type with profile 1 is refused.
    case VideoCodec::kVP9:
      return type.profile == VP9PROFILE_PROFILE0 ||
             type.profile == VP9PROFILE_PROFILE2;
    case VideoCodec::kAV1:
      return type.profile == AV1PROFILE_PROFILE_MAIN;
    default:
      return false;
  }
}

}  // namespace media
