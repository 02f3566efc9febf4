// Web Audio under fingerprinting protection: samples read from a buffer go
// through VremmeAudioChannel, and a new analyser keeps a copy of its page's
// audio parameters for its read-outs, when the page's cache holds them.
//
// Threading: the audio context's thread.

#ifndef RENDERER_PALISAR_VREMMING_SITES_AUDIO_VREMMING_SITE_H_
#define RENDERER_PALISAR_VREMMING_SITES_AUDIO_VREMMING_SITE_H_

namespace pelva_palisar {

void InstallAudioVremming();

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_SITES_AUDIO_VREMMING_SITE_H_
