/*
 * Fixes the file's type identifier once in the constructor; writableTypesForPasteboard then builds
 * its list from that and the drag data on each call. An empty identifier stands for no promised
 * file.
 */
#include "platform/mac/content/app_shim_remote_cocoa/web_drag_source_mac.h"

#include "mac/app_kit/ns_pasteboard.h"
#include "mac/core_services/ut_type.h"
#include "platform/mac/base/mac/mac_util.h"

namespace content {

WebDragSource::WebDragSource(DropData drop_data)
    : drop_data_(std::move(drop_data)) {
  if (!drop_data_.file_contents_mime_type) {
    return;
  }
  const std::string& mime_type = *drop_data_.file_contents_mime_type;
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 11, 0, 0)) {
    file_uti_ = UTType::typeWithMIMEType(mime_type).identifier();
  } else {
    // A MIME type without an identifier ends as the empty string, so no promised file is offered.
    file_uti_ = UTTypeCreatePreferredIdentifierForTag(kUTTagClassMIMEType,
                                                      mime_type, std::nullopt)
                    .value_or("");
  }
}

std::vector<std::string> WebDragSource::writableTypesForPasteboard() const {
  std::vector<std::string> types;
  if (!file_uti_.empty()) {
    types = {file_uti_, kPromisedFileURLType, kPromisedFileContentType};
  }
  if (drop_data_.html) {
    // The older test exists on every system, so it serves them all.
    bool image =
        !file_uti_.empty() && UTTypeConformsTo(file_uti_, kUTTypeImage);
    // For a PNG with HTML the list has four entries, this one last.
    types.push_back(image ? kImageAndHTMLType : NSPasteboardTypeHTML);
  }
  return types;
}

}  // namespace content
