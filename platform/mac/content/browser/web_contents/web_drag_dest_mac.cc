/*
 * Hands both questions unchanged to the ui::clipboard_util helpers, so the drop code itself checks
 * no system version.
 */
#include "platform/mac/content/browser/web_contents/web_drag_dest_mac.h"

#include "platform/mac/ui/base/clipboard/clipboard_util_mac.h"

namespace content {

bool IsImagePasteboardType(const std::string& type) {
  return ui::clipboard_util::IsImageType(type);
}

std::optional<std::string> PromisedFileExtension(const std::string& type) {
  return ui::clipboard_util::PreferredExtensionOfType(type);
}

}  // namespace content
