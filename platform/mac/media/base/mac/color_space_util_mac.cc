/*
 * Reads four color attachments of a video buffer into one struct and releases them again. Each
 * non-null field owns one reference on every system, so a caller must pass each result to
 * ReleaseColorAttachments() exactly once.
 */
#include "platform/mac/media/base/mac/color_space_util_mac.h"

#include "platform/mac/base/mac/mac_util.h"

namespace media {
namespace {

// One owned reference, or null.
CFObjectRef CopyAttachment(const CVBuffer& buffer, const char* key) {
  if (IsPlatformVersionAtLeast(kPlatformMacOS, 12, 0, 0)) {
    return CVBufferCopyAttachment(buffer, key, nullptr);
  }
  CFObjectRef value = CVBufferGetAttachment(buffer, key, nullptr);
  if (value) {
    // The Get call returns a reference the buffer still owns; without this retain the later
    // release would drop one too many.
    CFRetain(value);
  }
  return value;
}

}  // namespace

ColorAttachments ReadColorAttachments(const CVBuffer& buffer) {
  ColorAttachments a;
  a.primaries = CopyAttachment(buffer, kCVImageBufferColorPrimariesKey);
  a.transfer_function =
      CopyAttachment(buffer, kCVImageBufferTransferFunctionKey);
  a.gamma_level = CopyAttachment(buffer, kCVImageBufferGammaLevelKey);
  a.ycbcr_matrix = CopyAttachment(buffer, kCVImageBufferYCbCrMatrixKey);
  return a;
}

void ReleaseColorAttachments(const ColorAttachments& a) {
  for (const CFObjectRef& value :
       {a.primaries, a.transfer_function, a.gamma_level, a.ycbcr_matrix}) {
    // Absent attachments are null, and CFRelease() must not be given null.
    if (value) {
      CFRelease(value);
    }
  }
}

}  // namespace media
