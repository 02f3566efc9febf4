// Registers the system's own extension functions (the "pelvaPalisar" and
// "pelvaTheme" namespaces), the per-profile router of the "pelvaTheme"
// events and its interactive step of identity.getAuthToken with the platform.
//
//   RegisterPelvaExtensionFunctions();
//
// Threading: main thread, at start-up. Registering again is harmless.

#ifndef BROWSER_EXTENSIONS_API_PELVA_EXTENSION_FUNCTIONS_H_
#define BROWSER_EXTENSIONS_API_PELVA_EXTENSION_FUNCTIONS_H_

namespace extensions {

void RegisterPelvaExtensionFunctions();

}  // namespace extensions

#endif  // BROWSER_EXTENSIONS_API_PELVA_EXTENSION_FUNCTIONS_H_
