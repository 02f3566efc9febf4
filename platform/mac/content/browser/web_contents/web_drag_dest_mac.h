// What a drop into a page reads of the pasteboard's types: whether a type
// is an image, and the extension of a promised file's content type. From
// macOS 11.0 through the UTType class, below through the older interface.
//
//   if (content::IsImagePasteboardType(type)) ...
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_CONTENT_BROWSER_WEB_CONTENTS_WEB_DRAG_DEST_MAC_H_
#define PLATFORM_MAC_CONTENT_BROWSER_WEB_CONTENTS_WEB_DRAG_DEST_MAC_H_

#include <optional>
#include <string>

namespace content {

bool IsImagePasteboardType(const std::string& type);
std::optional<std::string> PromisedFileExtension(const std::string& type);

}  // namespace content

#endif  // PLATFORM_MAC_CONTENT_BROWSER_WEB_CONTENTS_WEB_DRAG_DEST_MAC_H_
