// The object behind `navigator.plugins`: the platform's five PDF viewer
// entries when its viewer is there, then whatever the embedder makes of
// them, rebuilt on every refresh.
//
//   blink::DOMPluginArray plugins(&window, /*pdf_viewer_available=*/true);
//   plugins.item(0)->name;
//
// Threading: the window's main thread.

#ifndef STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_PLUGINS_DOM_PLUGIN_ARRAY_H_
#define STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_PLUGINS_DOM_PLUGIN_ARRAY_H_

#include <stddef.h>

#include <vector>

#include "base/memory/raw_ptr.h"
#include "third_party/blink/renderer/core/frame/vremming_site_hooks.h"

namespace blink {

class LocalDOMWindow;

class DOMPluginArray {
 public:
  // `window` is null for a navigator whose window is gone; it outlives the
  // array otherwise.
  DOMPluginArray(LocalDOMWindow* window, bool pdf_viewer_available);
  DOMPluginArray(const DOMPluginArray&) = delete;
  DOMPluginArray& operator=(const DOMPluginArray&) = delete;
  ~DOMPluginArray();

  size_t length() const { return plugins_.size(); }
  // Null past the end.
  const PluginData* item(size_t index) const;
  const std::vector<PluginData>& plugins() const { return plugins_; }

  // `navigator.plugins.refresh()`.
  void refresh() { UpdatePluginData(); }

 private:
  void UpdatePluginData();

  raw_ptr<LocalDOMWindow> window_;
  const bool pdf_viewer_available_;
  std::vector<PluginData> plugins_;
};

}  // namespace blink

#endif  // STANDIN_THIRD_PARTY_BLINK_RENDERER_MODULES_PLUGINS_DOM_PLUGIN_ARRAY_H_
