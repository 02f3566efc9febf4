// Images on the clipboard: whether any type of the pasteboard is an image,
// and the bytes and extension of the first image item (the type tests of
// clipboard_util_mac.h, so older systems take the older interface).
//
//   if (ui::ClipboardHasImage(pasteboard)) Read(ui::ReadClipboardImage(pb));
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_UI_BASE_CLIPBOARD_CLIPBOARD_MAC_H_
#define PLATFORM_MAC_UI_BASE_CLIPBOARD_CLIPBOARD_MAC_H_

#include <optional>
#include <string>

#include "mac/app_kit/ns_pasteboard.h"

namespace ui {

struct ClipboardImage {
  std::string bytes;
  std::string extension;  // empty when the type has none
};

bool ClipboardHasImage(const NSPasteboard& pasteboard);
std::optional<ClipboardImage> ReadClipboardImage(const NSPasteboard& pasteboard);

}  // namespace ui

#endif  // PLATFORM_MAC_UI_BASE_CLIPBOARD_CLIPBOARD_MAC_H_
