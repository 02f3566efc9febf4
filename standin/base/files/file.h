// An open file that owns its descriptor, and the file metadata and error
// codes shared by the file utilities.
//
//   base::File::Info info;
//   if (base::GetFileInfo(path, &info)) use(info.size, info.creation_time);
//   base::File file(open(path, O_RDWR));
//   if (!file.SetLength(0)) ...
//
// A File is movable, not copyable: ownership of the descriptor moves with
// it, and the last owner closes it.
// Threading: one sequence at a time.

#ifndef BASE_FILES_FILE_H_
#define BASE_FILES_FILE_H_

#include <stdint.h>

#include <string>

#include "base/time/time.h"

namespace base {

class File {
 public:
  using PlatformFile = int;
  enum Error {
    FILE_OK = 0,
    FILE_ERROR_FAILED = -1,
    FILE_ERROR_IN_USE = -2,
    FILE_ERROR_EXISTS = -3,
    FILE_ERROR_NOT_FOUND = -4,
    FILE_ERROR_ACCESS_DENIED = -5,
    FILE_ERROR_TOO_MANY_OPENED = -6,
    FILE_ERROR_NO_MEMORY = -7,
    FILE_ERROR_NO_SPACE = -8,
    FILE_ERROR_NOT_A_DIRECTORY = -9,
    FILE_ERROR_INVALID_OPERATION = -10,
    FILE_ERROR_SECURITY = -11,
    FILE_ERROR_ABORT = -12,
    FILE_ERROR_NOT_A_FILE = -13,
    FILE_ERROR_NOT_EMPTY = -14,
    FILE_ERROR_INVALID_URL = -15,
    FILE_ERROR_IO = -16,
    FILE_ERROR_MAX = -17
  };

  struct Info {
    int64_t size = 0;
    bool is_directory = false;
    bool is_symbolic_link = false;
    Time last_modified;
    Time last_accessed;
    // The birth time where the file system records one, else the time of
    // the last status change.
    Time creation_time;
  };

  File();
  // Takes ownership of `file`; a negative value makes an invalid File.
  explicit File(PlatformFile file);
  File(File&& other);
  File& operator=(File&& other);
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  bool IsValid() const { return file_ >= 0; }
  PlatformFile GetPlatformFile() const { return file_; }
  // Truncates or extends the file; false with errno set on failure.
  [[nodiscard]] bool SetLength(int64_t length);
  // The file's length, or -1 on failure.
  int64_t GetLength() const;
  void Close();

  static Error OSErrorToFileError(int saved_errno);
  static std::string ErrorToString(Error error);

 private:
  PlatformFile file_ = -1;
};

}  // namespace base

#endif  // BASE_FILES_FILE_H_
