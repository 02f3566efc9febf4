/*
 * Keeps one table of audio steps for the process, unset at first and replaced whole by each
 * install.
 */
#include "third_party/blink/renderer/modules/webaudio/audio_vremming_hooks.h"

namespace blink {
namespace {

AudioVremmingHooks& Hooks() {
  static AudioVremmingHooks hooks;
  return hooks;
}

}  // namespace

void SetAudioVremmingHooks(const AudioVremmingHooks& hooks) {
  Hooks() = hooks;
}

const AudioVremmingHooks& GetAudioVremmingHooks() {
  return Hooks();
}

}  // namespace blink
