/*
 * Builds the plugin list from a fixed set of PDF entries and lets the site hooks edit it. The
 * constructor and each refresh run the same rebuild, so edits are applied to a fresh list rather
 * than piling up.
 */
#include "third_party/blink/renderer/modules/plugins/dom_plugin_array.h"

#include "third_party/blink/renderer/core/frame/local_dom_window.h"

namespace blink {

DOMPluginArray::DOMPluginArray(LocalDOMWindow* window,
                               bool pdf_viewer_available)
    : window_(window), pdf_viewer_available_(pdf_viewer_available) {
  UpdatePluginData();
}

DOMPluginArray::~DOMPluginArray() = default;

// The pointer refers into plugins_, so it must not be kept across a refresh, which clears the
// vector.
const PluginData* DOMPluginArray::item(size_t index) const {
  return index < plugins_.size() ? &plugins_[index] : nullptr;
}

void DOMPluginArray::UpdatePluginData() {
  plugins_.clear();
  // Without a viewer the list stays empty and the hook is not run.
  if (!pdf_viewer_available_) {
    return;
  }
  // The fixed list the platform answers while its PDF viewer is there.
  static const char16_t* const kNames[] = {
      u"PDF Viewer", u"Chrome PDF Viewer", u"Chromium PDF Viewer",
      u"Microsoft Edge PDF Viewer", u"WebKit built-in PDF"};
  for (const char16_t* name : kNames) {
    PluginData plugin{.name = name,
                      .filename = u"internal-pdf-viewer",
                      .description = u"Portable Document Format"};
    // Every entry handles both MIME types, so the five names yield ten type records before the
    // hook runs.
    for (const char16_t* type : {u"application/pdf", u"text/pdf"}) {
      plugin.mime_types.push_back({.type = type,
                                   .description = u"Portable Document Format",
                                   .extensions = {u"pdf"}});
    }
    plugins_.push_back(std::move(plugin));
  }
  if (window_) {
    GetVremmingSiteHooks().UpdatePluginList(*window_, plugins_);
  }
}

}  // namespace blink
