/*
 * Builds the list afresh from the system version at each call, so nothing is stored between calls
 * here.
 */
#include "platform/mac/media/base/mac/platform_audio_decoder_configs.h"

#include "platform/mac/base/mac/mac_util.h"

namespace media {

std::vector<AudioDecoderConfig> GetPlatformAudioDecoderConfigs() {
  if (!IsPlatformVersionAtLeast(kPlatformMacOS, 10, 15, 0)) {
    return {};
  }
  return {{AudioCodec::kAAC, AudioCodecProfile::kXHE_AAC}};
}

}  // namespace media
