/*
 * Changes a file's length in three steps: reserve the quota, resize the file here or through the
 * browser, then report the new length to the tracker. On the browser path the file itself travels
 * with the call and comes back with the answer.
 */
#include "platform/mac/third_party/blink/renderer/modules/file_system_access/file_system_access_regular_file_delegate.h"

#include <errno.h>

#include "platform/mac/base/mac/mac_util.h"

namespace blink {

FileSystemAccessRegularFileDelegate::FileSystemAccessRegularFileDelegate(
    base::File file,
    FileSystemAccessCapacityTracker* capacity_tracker,
    BrowserInterfaceBrokerProxy* broker)
    : file_(std::move(file)),
      capacity_tracker_(capacity_tracker),
      broker_(broker) {}

FileSystemAccessRegularFileDelegate::~FileSystemAccessRegularFileDelegate() =
    default;

base::File::Error FileSystemAccessRegularFileDelegate::SetLength(
    int64_t length) {
  // Asked first, so a refused length touches neither the file nor the browser.
  if (!capacity_tracker_->RequestFileCapacityChangeSync(length)) {
    return base::File::FILE_ERROR_NO_SPACE;
  }
  if (base::mac::MacOSVersion() >= 101500) {
    if (!file_.SetLength(length)) {
      return base::File::OSErrorToFileError(errno);
    }
  } else {
    if (!file_utilities_host_) {
      broker_->GetInterface(&file_utilities_host_);
    }
    // Checked before the file is moved away, so the delegate still holds it after this error.
    if (!file_utilities_host_) {
      return base::File::FILE_ERROR_FAILED;  // The broker bound nothing.
    }
    bool success = false;
    base::File returned;
    bool called = file_utilities_host_->SetLength(std::move(file_), length,
                                                  &returned, &success);
    // Whatever came back is the delegate's file now, even after a failure.
    file_ = std::move(returned);
    // `called` tells whether the call itself went through, `success` whether the browser could
    // change the length; both are needed.
    if (!called || !success) {
      return base::File::FILE_ERROR_FAILED;
    }
  }
  // Reached only after a successful resize, so the tracker's size doesn't move on a failure.
  capacity_tracker_->OnFileContentsModified(length);
  return base::File::FILE_OK;
}

}  // namespace blink
