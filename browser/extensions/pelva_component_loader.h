// Adds the system's built-in extension ("pelva_extension", its manifest in
// the resource pack) after the platform's defaults, unless the browser was
// started with "disable-pelva-extension".
//
//   PelvaComponentLoader loader(profile);
//   loader.AddDefaultComponentExtensions(/*skip_session_components=*/false);
//
// Threading: the UI thread.

#ifndef BROWSER_EXTENSIONS_PELVA_COMPONENT_LOADER_H_
#define BROWSER_EXTENSIONS_PELVA_COMPONENT_LOADER_H_

#include "chrome/browser/extensions/component_loader.h"

namespace extensions {

inline constexpr char kDisablePelvaExtension[] = "disable-pelva-extension";
inline constexpr char kPelvaExtensionRoot[] = "pelva_extension";

class PelvaComponentLoader : public ComponentLoader {
 public:
  using ComponentLoader::ComponentLoader;
  ~PelvaComponentLoader() override;

  // ComponentLoader:
  void AddDefaultComponentExtensions(bool skip_session_components) override;
};

}  // namespace extensions

#endif  // BROWSER_EXTENSIONS_PELVA_COMPONENT_LOADER_H_
