// The platform audio decoders the media service offers: from macOS 10.15
// one AAC configuration (codec 1, the profile whose text form is
// "xhe-aac"); below none. The list exists on every system.
//
//   std::vector<media::AudioDecoderConfig> c =
//       media::GetPlatformAudioDecoderConfigs();
//
// Threading: any thread.

#ifndef PLATFORM_MAC_MEDIA_BASE_MAC_PLATFORM_AUDIO_DECODER_CONFIGS_H_
#define PLATFORM_MAC_MEDIA_BASE_MAC_PLATFORM_AUDIO_DECODER_CONFIGS_H_

#include <vector>

namespace media {

enum class AudioCodec { kUnknown = 0, kAAC = 1 };
enum class AudioCodecProfile { kUnknown = 0, kXHE_AAC = 1 };

struct AudioDecoderConfig {
  AudioCodec codec;
  AudioCodecProfile profile;
  bool operator==(const AudioDecoderConfig&) const = default;
};

std::vector<AudioDecoderConfig> GetPlatformAudioDecoderConfigs();

}  // namespace media

#endif  // PLATFORM_MAC_MEDIA_BASE_MAC_PLATFORM_AUDIO_DECODER_CONFIGS_H_
