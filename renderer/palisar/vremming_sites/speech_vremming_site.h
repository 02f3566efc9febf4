// Speech voices under fingerprinting protection: each delivered list goes
// through VremmeVoiceList for the window's page.
//
// Threading: the window's main thread.

#ifndef RENDERER_PALISAR_VREMMING_SITES_SPEECH_VREMMING_SITE_H_
#define RENDERER_PALISAR_VREMMING_SITES_SPEECH_VREMMING_SITE_H_

namespace pelva_palisar {

void InstallSpeechVremming();

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_SITES_SPEECH_VREMMING_SITE_H_
