// File-system operations on FilePaths. Each call blocks on the disk, so in the
// browser it belongs on a thread-pool sequence with MayBlock, never on the UI
// thread. Failures are return values; errno is left as the failing call set
// it, for PLOG.
//
//   std::string text;
//   if (!base::ReadFileToString(path, &text)) return std::nullopt;
//
// Threading: any thread; the calls share no state.

#ifndef BASE_FILES_FILE_UTIL_H_
#define BASE_FILES_FILE_UTIL_H_

#include <stddef.h>
#include <stdint.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/files/file.h"
#include "base/files/file_path.h"

namespace base {

// Reads the whole file. On failure `contents` (when not null) holds what was
// read before the failure.
bool ReadFileToString(const FilePath& path, std::string* contents);
// As above, but fails once more than `max_size` bytes are in the file;
// `contents` then holds the first `max_size` bytes.
bool ReadFileToStringWithMaxSize(const FilePath& path,
                                 std::string* contents,
                                 size_t max_size);
std::optional<std::string> ReadFileToBytes(const FilePath& path);

// Creates or truncates, then writes all of `data`. Not atomic: a crash can
// leave a partial file (use ImportantFileWriter for data that must survive).
bool WriteFile(const FilePath& filename, std::string_view data);
bool WriteFile(const FilePath& filename, std::span<const uint8_t> data);
bool AppendToFile(const FilePath& filename, std::string_view data);

// Creates the directory and any missing parents; true when it exists after.
bool CreateDirectory(const FilePath& full_path);
bool CreateDirectoryAndGetError(const FilePath& full_path, File::Error* error);

bool PathExists(const FilePath& path);
bool DirectoryExists(const FilePath& path);
bool PathIsWritable(const FilePath& path);
bool IsDirectoryEmpty(const FilePath& dir_path);

// Deletes a file or an empty directory; true also when nothing was there.
bool DeleteFile(const FilePath& path);
// Deletes a file or a directory with everything in it (symbolic links are
// removed, never followed); true also when nothing was there.
bool DeletePathRecursively(const FilePath& path);

// Renames, replacing `to_path`; falls back to copy-and-delete across file
// systems (files only).
bool Move(const FilePath& from_path, const FilePath& to_path);
bool ReplaceFile(const FilePath& from_path,
                 const FilePath& to_path,
                 File::Error* error);
// Copies a regular file's bytes and permission bits; replaces `to_path`.
bool CopyFile(const FilePath& from_path, const FilePath& to_path);
// Copies a file or, when `recursive`, a directory tree into `to_path`.
bool CopyDirectory(const FilePath& from_path,
                   const FilePath& to_path,
                   bool recursive);

bool GetFileInfo(const FilePath& file_path, File::Info* info);
bool GetFileSize(const FilePath& file_path, int64_t* file_size);
// Sets the access and modification times.
bool TouchFile(const FilePath& path,
               const Time& last_accessed,
               const Time& last_modified);

// $TMPDIR, else /tmp.
bool GetTempDir(FilePath* path);
bool GetCurrentDirectory(FilePath* path);
bool SetCurrentDirectory(const FilePath& path);
// The canonical absolute form (symbolic links resolved); empty when the path
// does not exist.
FilePath MakeAbsoluteFilePath(const FilePath& input);

// Creates a new, uniquely named directory (mode 0700) in `base_dir`, its
// name beginning with `prefix`.
bool CreateTemporaryDirInDir(const FilePath& base_dir,
                             std::string_view prefix,
                             FilePath* new_dir);
bool CreateNewTempDirectory(std::string_view prefix, FilePath* new_temp_path);
// Creates a new empty file (mode 0600) with a unique name in `dir`.
bool CreateTemporaryFileInDir(const FilePath& dir, FilePath* temp_file);
bool CreateTemporaryFile(FilePath* path);

}  // namespace base

#endif  // BASE_FILES_FILE_UTIL_H_
