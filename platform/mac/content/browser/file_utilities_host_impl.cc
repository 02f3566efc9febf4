#include "platform/mac/content/browser/file_utilities_host_impl.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

#include "mojo/public/cpp/bindings/message.h"
#include "platform/mac/base/mac/mac_util.h"

namespace content {

void FileUtilitiesHostImpl::SetLength(base::File file,
                                      int64_t length,
                                      SetLengthCallback callback) {
  if (base::mac::MacOSVersion() >= 101500) {
    // Renderers of these systems change lengths themselves; asking is a
    // sign of a compromised renderer.
    mojo::ReportBadMessage(kSetLengthDisabledMessage);
    std::move(callback).Run(std::move(file), false);
    return;
  }
  if (!file.IsValid() || length < 0) {
    mojo::ReportBadMessage(kSetLengthInvalidMessage);
    std::move(callback).Run(std::move(file), false);
    return;
  }
  // Only what the renderer could have changed itself: a regular file it may
  // write anywhere in.
  struct stat st;
  int flags = fcntl(file.GetPlatformFile(), F_GETFL);
  if (fstat(file.GetPlatformFile(), &st) != 0 || !S_ISREG(st.st_mode) ||
      flags < 0 || (flags & O_APPEND) || (flags & O_ACCMODE) == O_RDONLY) {
    std::move(callback).Run(std::move(file), false);
    return;
  }
  bool success = file.SetLength(length);
  std::move(callback).Run(std::move(file), success);
}

}  // namespace content
