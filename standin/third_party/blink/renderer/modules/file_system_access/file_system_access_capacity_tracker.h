// The page's storage capacity as a synchronous access handle sees it: a
// file's length may grow only within the remaining quota.
//
//   FileSystemAccessCapacityTracker tracker(/*file_size=*/0, /*quota=*/1024);
//   if (tracker.RequestFileCapacityChangeSync(512)) ...
//
// Threading: the thread of the access handle.

#ifndef THIRD_PARTY_BLINK_RENDERER_MODULES_FILE_SYSTEM_ACCESS_FILE_SYSTEM_ACCESS_CAPACITY_TRACKER_H_
#define THIRD_PARTY_BLINK_RENDERER_MODULES_FILE_SYSTEM_ACCESS_FILE_SYSTEM_ACCESS_CAPACITY_TRACKER_H_

#include <stdint.h>

namespace blink {

class FileSystemAccessCapacityTracker {
 public:
  FileSystemAccessCapacityTracker(int64_t file_size, int64_t available_quota)
      : file_size_(file_size), available_quota_(available_quota) {}

  // Whether the file may have `new_size` bytes; shrinking always may.
  bool RequestFileCapacityChangeSync(int64_t new_size) {
    return new_size >= 0 && new_size - file_size_ <= available_quota_;
  }
  // The file now has `new_size` bytes.
  void OnFileContentsModified(int64_t new_size) {
    available_quota_ -= new_size - file_size_;
    file_size_ = new_size;
  }
  int64_t file_size() const { return file_size_; }

 private:
  int64_t file_size_;
  int64_t available_quota_;
};

}  // namespace blink

#endif  // THIRD_PARTY_BLINK_RENDERER_MODULES_FILE_SYSTEM_ACCESS_FILE_SYSTEM_ACCESS_CAPACITY_TRACKER_H_
