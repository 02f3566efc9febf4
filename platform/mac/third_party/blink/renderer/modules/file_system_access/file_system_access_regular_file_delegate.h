// The file behind a page's synchronous access handle, as far as the system
// changes it: below macOS 10.15 the renderer cannot change a file's length
// in its sandbox, so the browser does it through
// blink.mojom.FileUtilitiesHost, bound on first use.
//
//   FileSystemAccessRegularFileDelegate delegate(std::move(file), &tracker,
//                                                &broker);
//   base::File::Error error = delegate.SetLength(0);
//
// The tracker and the broker must outlive the delegate.
// Threading: the thread of the access handle; SetLength blocks on the
// browser's answer below 10.15.

#ifndef PLATFORM_MAC_THIRD_PARTY_BLINK_RENDERER_MODULES_FILE_SYSTEM_ACCESS_FILE_SYSTEM_ACCESS_REGULAR_FILE_DELEGATE_H_
#define PLATFORM_MAC_THIRD_PARTY_BLINK_RENDERER_MODULES_FILE_SYSTEM_ACCESS_FILE_SYSTEM_ACCESS_REGULAR_FILE_DELEGATE_H_

#include <stdint.h>

#include <memory>

#include "base/files/file.h"
#include "third_party/blink/public/common/browser_interface_broker_proxy.h"
#include "third_party/blink/public/mojom/file/file_utilities.mojom.h"
#include "third_party/blink/renderer/modules/file_system_access/file_system_access_capacity_tracker.h"

namespace blink {

class FileSystemAccessRegularFileDelegate {
 public:
  FileSystemAccessRegularFileDelegate(
      base::File file,
      FileSystemAccessCapacityTracker* capacity_tracker,
      BrowserInterfaceBrokerProxy* broker);
  FileSystemAccessRegularFileDelegate(
      const FileSystemAccessRegularFileDelegate&) = delete;
  FileSystemAccessRegularFileDelegate& operator=(
      const FileSystemAccessRegularFileDelegate&) = delete;
  ~FileSystemAccessRegularFileDelegate();

  // FILE_OK, FILE_ERROR_NO_SPACE beyond the quota, the system call's error
  // in the renderer, FILE_ERROR_FAILED when the browser fails.
  base::File::Error SetLength(int64_t length);

  const base::File& file() const { return file_; }

 private:
  base::File file_;
  FileSystemAccessCapacityTracker* const capacity_tracker_;
  BrowserInterfaceBrokerProxy* const broker_;
  std::unique_ptr<mojom::FileUtilitiesHost> file_utilities_host_;
};

}  // namespace blink

#endif  // PLATFORM_MAC_THIRD_PARTY_BLINK_RENDERER_MODULES_FILE_SYSTEM_ACCESS_FILE_SYSTEM_ACCESS_REGULAR_FILE_DELEGATE_H_
