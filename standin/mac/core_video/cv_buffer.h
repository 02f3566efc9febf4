// A CoreVideo image buffer's attachments: counted objects by key. The Get
// form hands out the buffer's own reference (the caller retains to keep
// it); the Copy form (macOS 12.0) hands out a retained one.
//
//   CFObjectRef primaries = CVBufferCopyAttachment(buffer, key, nullptr);
//
// Threading: one sequence per buffer.

#ifndef STANDIN_MAC_CORE_VIDEO_CV_BUFFER_H_
#define STANDIN_MAC_CORE_VIDEO_CV_BUFFER_H_

#include <map>
#include <string>

#include "mac/core_foundation/cf_value.h"

inline constexpr char kCVImageBufferColorPrimariesKey[] =
    "CVImageBufferColorPrimaries";
inline constexpr char kCVImageBufferTransferFunctionKey[] =
    "CVImageBufferTransferFunction";
inline constexpr char kCVImageBufferGammaLevelKey[] = "CVImageBufferGammaLevel";
inline constexpr char kCVImageBufferYCbCrMatrixKey[] =
    "CVImageBufferYCbCrMatrix";

struct CVBuffer {
  std::map<std::string, CFObjectRef> attachments;
};
using CVAttachmentMode = int;

// Null when the buffer has no attachment under `key`.
CFObjectRef CVBufferGetAttachment(const CVBuffer& buffer,
                                  const std::string& key,
                                  CVAttachmentMode* mode);
// macOS 12.0.
CFObjectRef CVBufferCopyAttachment(const CVBuffer& buffer,
                                   const std::string& key,
                                   CVAttachmentMode* mode);

#endif  // STANDIN_MAC_CORE_VIDEO_CV_BUFFER_H_
