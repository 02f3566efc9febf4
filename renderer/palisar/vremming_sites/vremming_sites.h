// Installs the system's fingerprinting protection into the engine: every
// context's session cache and the steps of each family of changed engine
// functions.
//
//   pelva_palisar::InstallVremmingSites(pelva_palisar::RendererSessionKey());
//
// Threading: the renderer's main thread, before any page runs.

#ifndef RENDERER_PALISAR_VREMMING_SITES_VREMMING_SITES_H_
#define RENDERER_PALISAR_VREMMING_SITES_VREMMING_SITES_H_

#include <stdint.h>

namespace pelva_palisar {

void InstallVremmingSites(uint64_t session_key);
// Back to the engine's own values (for tests).
void UninstallVremmingSites();

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_SITES_VREMMING_SITES_H_
