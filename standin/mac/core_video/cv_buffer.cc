/*
 * Looks up a buffer's attachment by key; the two forms differ in who owns the result and in the
 * newer-symbol check that the copying form touches first.
 */
#include "mac/core_video/cv_buffer.h"

#include "mac/os_version.h"

CFObjectRef CVBufferGetAttachment(const CVBuffer& buffer,
                                  const std::string& key,
                                  CVAttachmentMode* mode) {
  mac::RecordCall("CVBufferGetAttachment(" + key + ")");
  auto it = buffer.attachments.find(key);
  return it == buffer.attachments.end() ? nullptr : it->second;
}

CFObjectRef CVBufferCopyAttachment(const CVBuffer& buffer,
                                   const std::string& key,
                                   CVAttachmentMode* mode) {
  mac::TouchNewerSymbol({"CVBufferCopyAttachment", 12, 0});
  mac::RecordCall("CVBufferCopyAttachment(" + key + ")");
  auto it = buffer.attachments.find(key);
  if (it == buffer.attachments.end()) {
    return nullptr;
  }
  // This extra reference belongs to the caller, who must release it; the map keeps its own.
  CFRetain(it->second);
  return it->second;
}
