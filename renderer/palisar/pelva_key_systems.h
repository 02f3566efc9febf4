// Hides the Widevine key system from pages unless the user opted in: wraps
// the callback that receives the renderer's supported key systems. The
// opt-in is read when the list is delivered, so a list delivered after the
// browser's message reflects it; one delivered earlier stays as it was.
//
//   client->GetSupportedKeySystems(frame,
//   WrapWithWidevineFilter(std::move(cb)));
//
// Threading: the renderer's main thread.

#ifndef RENDERER_PALISAR_PELVA_KEY_SYSTEMS_H_
#define RENDERER_PALISAR_PELVA_KEY_SYSTEMS_H_

#include "media/base/key_system_info.h"

// Removes every key system whose base name is exactly "com.widevine.alpha"
// (others keep their order) while RendererSettings' widevine_enabled is
// false, then runs `callback`.
media::GetSupportedKeySystemsCB WrapWithWidevineFilter(
    media::GetSupportedKeySystemsCB callback);

#endif  // RENDERER_PALISAR_PELVA_KEY_SYSTEMS_H_
