// `navigator.plugins` under fingerprinting protection: the engine's PDF
// viewer entries with one renamed, plus two invented plugins, in an order
// fixed per site and session (balanced); only the invented two (maximum).
//
//   VremmePluginList(cache, plugins);  // after the engine filled the list
//
// Threading: the window's main thread.

#ifndef RENDERER_PALISAR_VREMMING_PLUGIN_VREMMING_H_
#define RENDERER_PALISAR_VREMMING_PLUGIN_VREMMING_H_

#include <string>
#include <vector>

#include "renderer/palisar/vremming/pelva_session_cache.h"

namespace pelva_palisar {

struct VremmingMimeType {
  std::u16string type;
  std::u16string description;
  std::u16string extension;
  bool operator==(const VremmingMimeType&) const = default;
};

struct VremmingPlugin {
  std::u16string name;
  std::u16string file_name;
  std::u16string description;
  std::vector<VremmingMimeType> mime_types;
  bool operator==(const VremmingPlugin&) const = default;
};

// A plugin with one MIME type per entry of `mime_types`, each carrying
// `mime_description` and `extension`.
VremmingPlugin MakeFakePlugin(std::u16string name,
                              std::u16string file_name,
                              std::u16string description,
                              const std::vector<std::u16string>& mime_types,
                              const std::u16string& mime_description,
                              const std::u16string& extension);

// Changes the list in place; an empty list (no PDF viewer) stays empty.
void VremmePluginList(const PelvaSessionCache* cache,
                      std::vector<VremmingPlugin>& plugins);

}  // namespace pelva_palisar

#endif  // RENDERER_PALISAR_VREMMING_PLUGIN_VREMMING_H_
