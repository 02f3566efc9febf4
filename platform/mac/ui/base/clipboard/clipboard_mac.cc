/*
 * Finds image data by testing type identifiers with IsImageType, across the pasteboard's whole
 * type list for a yes or no, and item by item when the bytes are wanted.
 */
#include "platform/mac/ui/base/clipboard/clipboard_mac.h"

#include <algorithm>

#include "platform/mac/ui/base/clipboard/clipboard_util_mac.h"

namespace ui {

bool ClipboardHasImage(const NSPasteboard& pasteboard) {
  std::vector<std::string> types = pasteboard.types();
  return std::any_of(types.begin(), types.end(), &clipboard_util::IsImageType);
}

std::optional<ClipboardImage> ReadClipboardImage(
    const NSPasteboard& pasteboard) {
  for (const NSPasteboardItem& item : pasteboard.pasteboardItems()) {
    for (const std::string& type : item.types()) {
      if (clipboard_util::IsImageType(type)) {
        // A type without a known extension gives an empty one, so the image itself is not lost.
        return ClipboardImage{
            *item.stringForType(type),
            clipboard_util::PreferredExtensionOfType(type).value_or("")};
      }
    }
  }
  return std::nullopt;
}

}  // namespace ui
