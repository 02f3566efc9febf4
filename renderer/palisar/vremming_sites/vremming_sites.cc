/*
 * Switches the whole set of engine hooks on or off: sessions, canvas, audio, WebGL and speech.
 * Installing passes the session key to the session step alone; the other families take no key.
 */
#include "renderer/palisar/vremming_sites/vremming_sites.h"

#include "renderer/palisar/vremming_sites/audio_vremming_site.h"
#include "renderer/palisar/vremming_sites/canvas_vremming_site.h"
#include "renderer/palisar/vremming_sites/pelva_vremming_session.h"
#include "renderer/palisar/vremming_sites/speech_vremming_site.h"
#include "renderer/palisar/vremming_sites/webgl_vremming_site.h"
#include "third_party/blink/renderer/core/execution_context/vremming_session.h"
#include "third_party/blink/renderer/core/html/canvas/canvas_vremming_hooks.h"
#include "third_party/blink/renderer/modules/speech/speech_synthesis.h"
#include "third_party/blink/renderer/modules/webaudio/audio_vremming_hooks.h"
#include "third_party/blink/renderer/modules/webgl/webgl_vremming_hooks.h"

namespace pelva_palisar {

void InstallVremmingSites(uint64_t session_key) {
  InstallVremmingSessions(session_key);
  InstallCanvasVremming();
  InstallAudioVremming();
  InstallWebGLVremming();
  InstallSpeechVremming();
}

void UninstallVremmingSites() {
  // Each call undoes one step of InstallVremmingSites by setting an empty hook. A family added
  // there needs its reset here, or its hook would outlive the last test page.
  blink::SetVremmingSessionFactory({});
  blink::SetCanvasVremmingHooks({});
  blink::SetAudioVremmingHooks({});
  blink::SetWebGLVremmingHooks({});
  blink::SpeechSynthesis::SetVoiceListHook(nullptr);
}

}  // namespace pelva_palisar
