/*
 * Wraps a POSIX file descriptor in a movable owner and turns errno values into portable error
 * codes and names. The descriptor is either non-negative and owned or exactly -1, and the
 * constructors, moves and Close() keep it so. SetLength() and GetLength() check that state before
 * they reach the system. The two static functions use no File state.
 */
#include "base/files/file.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace base {

File::File() = default;

File::File(PlatformFile file) : file_(file < 0 ? -1 : file) {}

// Leaves -1 in the source, so its destructor closes nothing and the descriptor keeps a single
// owner.
File::File(File&& other) : file_(std::exchange(other.file_, -1)) {}

File& File::operator=(File&& other) {
  // Without this test a self-move would close the descriptor and then store -1.
  if (this != &other) {
    Close();
    file_ = std::exchange(other.file_, -1);
  }
  return *this;
}

File::~File() {
  Close();
}

bool File::SetLength(int64_t length) {
  if (!IsValid() || length < 0) {
    // No system call runs on this path, so errno is set by hand for callers that read it after a
    // false return.
    errno = EINVAL;
    return false;
  }
  int rc;
  do {
    rc = ftruncate(file_, static_cast<off_t>(length));
  } while (rc != 0 && errno == EINTR);
  return rc == 0;
}

int64_t File::GetLength() const {
  struct stat info;
  if (!IsValid() || fstat(file_, &info) != 0) {
    return -1;
  }
  return info.st_size;
}

// Resetting to -1 makes a second call, or the destructor after an explicit Close(), do nothing.
void File::Close() {
  if (IsValid()) {
    close(file_);
    file_ = -1;
  }
}

// Several errno values share one code, so the mapping can't be reversed: EROFS and EPERM both
// become FILE_ERROR_ACCESS_DENIED. An unlisted value such as EINVAL becomes FILE_ERROR_FAILED.
File::Error File::OSErrorToFileError(int saved_errno) {
  switch (saved_errno) {
    case 0:
      return FILE_OK;
    case EACCES:
    case EISDIR:
    case EROFS:
    case EPERM:
      return FILE_ERROR_ACCESS_DENIED;
    case EBUSY:
    case ETXTBSY:
      return FILE_ERROR_IN_USE;
    case EEXIST:
      return FILE_ERROR_EXISTS;
    case EMFILE:
    case ENFILE:
      return FILE_ERROR_TOO_MANY_OPENED;
    case ENOENT:
      return FILE_ERROR_NOT_FOUND;
    case ENOMEM:
      return FILE_ERROR_NO_MEMORY;
    case ENOSPC:
    case EDQUOT:
      return FILE_ERROR_NO_SPACE;
    case ENOTDIR:
      return FILE_ERROR_NOT_A_DIRECTORY;
    case ENOTEMPTY:
      return FILE_ERROR_NOT_EMPTY;
    case EIO:
      return FILE_ERROR_IO;
    default:
      return FILE_ERROR_FAILED;
  }
}

std::string File::ErrorToString(Error error) {
  switch (error) {
    case FILE_OK:
      return "FILE_OK";
    case FILE_ERROR_FAILED:
      return "FILE_ERROR_FAILED";
    case FILE_ERROR_IN_USE:
      return "FILE_ERROR_IN_USE";
    case FILE_ERROR_EXISTS:
      return "FILE_ERROR_EXISTS";
    case FILE_ERROR_NOT_FOUND:
      return "FILE_ERROR_NOT_FOUND";
    case FILE_ERROR_ACCESS_DENIED:
      return "FILE_ERROR_ACCESS_DENIED";
    case FILE_ERROR_TOO_MANY_OPENED:
      return "FILE_ERROR_TOO_MANY_OPENED";
    case FILE_ERROR_NO_MEMORY:
      return "FILE_ERROR_NO_MEMORY";
    case FILE_ERROR_NO_SPACE:
      return "FILE_ERROR_NO_SPACE";
    case FILE_ERROR_NOT_A_DIRECTORY:
      return "FILE_ERROR_NOT_A_DIRECTORY";
    case FILE_ERROR_INVALID_OPERATION:
      return "FILE_ERROR_INVALID_OPERATION";
    case FILE_ERROR_SECURITY:
      return "FILE_ERROR_SECURITY";
    case FILE_ERROR_ABORT:
      return "FILE_ERROR_ABORT";
    case FILE_ERROR_NOT_A_FILE:
      return "FILE_ERROR_NOT_A_FILE";
    case FILE_ERROR_NOT_EMPTY:
      return "FILE_ERROR_NOT_EMPTY";
    case FILE_ERROR_INVALID_URL:
      return "FILE_ERROR_INVALID_URL";
    case FILE_ERROR_IO:
      return "FILE_ERROR_IO";
    // The end marker shares the fallback string with values outside the enum.
    case FILE_ERROR_MAX:
      break;
  }
  return "FILE_ERROR_UNKNOWN";
}

}  // namespace base
