// The pasteboard side of a drag that starts in a page: which types the drag
// offers. A dragged file with a MIME type is offered as a promised file of
// its type identifier (from macOS 11.0 by the UTType class, below by the
// older interface); when that file is an image, the drag's HTML goes out
// under the image-and-HTML type instead of the HTML type, on every system.
//
//   WebDragSource source({.file_contents_mime_type = "image/png",
//                         .html = "<img>"});
//   std::vector<std::string> types = source.writableTypesForPasteboard();
//
// Threading: the UI thread.

#ifndef PLATFORM_MAC_CONTENT_APP_SHIM_REMOTE_COCOA_WEB_DRAG_SOURCE_MAC_H_
#define PLATFORM_MAC_CONTENT_APP_SHIM_REMOTE_COCOA_WEB_DRAG_SOURCE_MAC_H_

#include <optional>
#include <string>
#include <vector>

namespace content {

inline constexpr char kPromisedFileURLType[] =
    "com.apple.pasteboard.promised-file-url";
inline constexpr char kPromisedFileContentType[] =
    "com.apple.pasteboard.promised-file-content-type";
inline constexpr char kImageAndHTMLType[] = "org.chromium.image-html";

struct DropData {
  std::optional<std::string> file_contents_mime_type;
  std::optional<std::string> html;
};

class WebDragSource {
 public:
  explicit WebDragSource(DropData drop_data);

  std::vector<std::string> writableTypesForPasteboard() const;
  // The promised file's type identifier; empty without one.
  const std::string& fileUTI() const { return file_uti_; }

 private:
  DropData drop_data_;
  std::string file_uti_;
};

}  // namespace content

#endif  // PLATFORM_MAC_CONTENT_APP_SHIM_REMOTE_COCOA_WEB_DRAG_SOURCE_MAC_H_
