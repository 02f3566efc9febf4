/*
 * Implements file and directory operations on top of POSIX calls and Linux statx(), mostly
 * reporting failure as false. Descriptors opened for reading or writing sit in a ScopedFd, which
 * closes them on early returns and keeps errno for the caller. Writes and copies share one loop
 * that handles short writes, and they check the result of close(). Directory listings are gathered
 * and closed before any entry is deleted or copied. Whether a function follows symbolic links
 * depends on its choice of stat() or lstat().
 */
#include "base/files/file_util.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/types.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "base/logging.h"

namespace base {

namespace {

// Closes the descriptor on scope exit, keeping errno.
class ScopedFd {
 public:
  explicit ScopedFd(int fd) : fd_(fd) {}
  // A copy would close the same descriptor twice.
  ScopedFd(const ScopedFd&) = delete;
  ScopedFd& operator=(const ScopedFd&) = delete;
  ~ScopedFd() {
    if (fd_ >= 0) {
      // close() may overwrite errno, and callers return false from inside the scope with the
      // original cause still in it.
      int saved = errno;
      close(fd_);
      errno = saved;
    }
  }
  int get() const { return fd_; }
  // Closes now; returns false when close() reports an error (a late write
  // failure on some file systems).
  bool Close() {
    int fd = fd_;
    // Cleared before closing, so the destructor can't close the same number again after it may
    // have been reused.
    fd_ = -1;
    return fd < 0 || close(fd) == 0;
  }

 private:
  int fd_;
};

// write() may accept only part of the data. If it takes 4 of 10 bytes, the pointer moves on by 4
// and the next round offers the other 6. An interrupted call is repeated with nothing skipped.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// `flags` decides whether the file is created, truncated or appended to. The mode 0666 matters
// only with O_CREAT and is reduced by the umask.
bool WriteFileWithFlags(const FilePath& filename, std::string_view data,
                        int flags) {
  ScopedFd fd(open(filename.value().c_str(), flags | O_WRONLY | O_CLOEXEC, 0666));
  if (fd.get() < 0) {
    return false;
  }
  if (!WriteAll(fd.get(), data.data(), data.size())) {
    return false;
  }
  // Closing explicitly lets a late write error turn into false; the destructor would drop it.
  return fd.Close();
}

Time TimespecToTime(const struct timespec& ts) {
  return Time::FromTimeSpec(ts);
}

// Deletes depth first, since rmdir() accepts only an empty directory. A path that is already gone
// counts as deleted, also when it vanishes midway. lstat() makes a symbolic link an entry to
// unlink, so its target is never entered.
bool DeleteRecursive(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    return errno == ENOENT || errno == ENOTDIR;
  }
  if (!S_ISDIR(st.st_mode)) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
  }
  DIR* dir = opendir(path.c_str());
  if (!dir) {
    return false;
  }
  bool ok = true;
  std::vector<std::string> children;
  while (struct dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") {
      continue;
    }
    children.push_back(path + "/" + name);
  }
  // Closing before the recursion keeps one directory stream open at a time, however deep the tree
  // is.
  closedir(dir);
  for (const std::string& child : children) {
    // The call comes first and &= doesn't short-circuit, so one failed child doesn't stop its
    // siblings from being deleted.
    ok &= DeleteRecursive(child);
  }
  return (rmdir(path.c_str()) == 0 || errno == ENOENT) && ok;
}

bool CopyFileContents(const FilePath& from, const FilePath& to) {
  ScopedFd in(open(from.value().c_str(), O_RDONLY | O_CLOEXEC));
  if (in.get() < 0) {
    return false;
  }
  struct stat st;
  // Checked before the destination is opened, so refusing a directory or device doesn't truncate
  // an existing target.
  if (fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  // The source's permission bits, less the umask, apply only to a newly created file; an existing
  // one keeps its mode.
  ScopedFd out(open(to.value().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                    st.st_mode & 07777));
  if (out.get() < 0) {
    return false;
  }
  char buf[64 * 1024];
  while (true) {
    ssize_t n = read(in.get(), buf, sizeof(buf));
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (n == 0) {
      break;
    }
    if (!WriteAll(out.get(), buf, static_cast<size_t>(n))) {
      return false;
    }
  }
  return out.Close();
}

bool CreateUniqueDir(const FilePath& base_dir, std::string_view prefix,
                     FilePath* new_dir) {
  std::string tmpl =
      base_dir.Append(std::string(prefix) + "XXXXXX").value();
  // mkdtemp() replaces the six X characters in tmpl itself and creates the directory with mode
  // 0700, so the name read afterwards is the real one.
  if (!mkdtemp(tmpl.data())) {
    return false;
  }
  *new_dir = FilePath(tmpl);
  return true;
}

}  // namespace

// Returns false both on errors and when the file exceeds max_size, in which case `contents` holds
// the first max_size bytes. A null `contents` still reads the file, which tests that it is
// readable and within the limit.
bool ReadFileToStringWithMaxSize(const FilePath& path, std::string* contents,
                                 size_t max_size) {
  if (contents) {
    contents->clear();
  }
  ScopedFd fd(open(path.value().c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    return false;
  }
  struct stat st;
  // Opening a directory read-only succeeds, so it is turned away here with a clear errno.
  if (fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return false;
  }
  std::string local;
  std::string* out = contents ? contents : &local;
  if (st.st_size > 0) {
    out->reserve(std::min<size_t>(static_cast<size_t>(st.st_size), max_size));
  }
  char buf[64 * 1024];
  size_t total = 0;
  // Reads until end of file and not up to the reported size, because files such as those in /proc
  // report 0 and others may grow meanwhile.
  while (true) {
    ssize_t n = read(fd.get(), buf, sizeof(buf));
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (n == 0) {
      return true;
    }
    size_t take = static_cast<size_t>(n);
    // With max_size 10, total 8 and a read of 5, only 2 more bytes are kept. A file of exactly
    // max_size bytes passes, as the next read returns 0.
    if (total + take > max_size) {
      out->append(buf, max_size - total);
      return false;
    }
    out->append(buf, take);
    total += take;
  }
}

bool ReadFileToString(const FilePath& path, std::string* contents) {
  return ReadFileToStringWithMaxSize(path, contents,
                                     std::numeric_limits<size_t>::max());
}

// An empty file gives an empty string, while a failed read gives nullopt and drops what was read
// so far.
std::optional<std::string> ReadFileToBytes(const FilePath& path) {
  std::string s;
  if (!ReadFileToString(path, &s)) {
    return std::nullopt;
  }
  return s;
}

// Old contents are gone as soon as the file opens, so a write that fails partway leaves a
// shortened file.
bool WriteFile(const FilePath& filename, std::string_view data) {
  return WriteFileWithFlags(filename, data, O_CREAT | O_TRUNC);
}

bool WriteFile(const FilePath& filename, std::span<const uint8_t> data) {
  return WriteFile(filename,
                   std::string_view(reinterpret_cast<const char*>(data.data()),
                                    data.size()));
}

// Without O_CREAT the file has to exist already; a missing one makes this return false. O_APPEND
// places each write at the current end.
bool AppendToFile(const FilePath& filename, std::string_view data) {
  return WriteFileWithFlags(filename, data, O_APPEND);
}

// Walks up to the nearest existing directory, then creates downwards. If only "/a" exists,
// "/a/b/c" collects "/a/b/c" and "/a/b", and the reverse loop makes "/a/b" first. A regular file
// in the way is collected too, and its mkdir() fails with EEXIST. Directories made before a
// failure remain.
bool CreateDirectoryAndGetError(const FilePath& full_path, File::Error* error) {
  std::vector<FilePath> missing;
  FilePath path = full_path.StripTrailingSeparators();
  while (!path.empty() && !DirectoryExists(path)) {
    missing.push_back(path);
    FilePath parent = path.DirName();
    // "/" and "." are their own parents, so the walk has to stop there.
    if (parent == path) {
      break;
    }
    path = parent;
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->value().c_str(), 0700) == 0) {
      continue;
    }
    // The stat() in DirectoryExists() can overwrite errno, so the cause from mkdir() is kept
    // first.
    int saved = errno;
    // Another process may have made it meanwhile.
    if (DirectoryExists(*it)) {
      continue;
    }
    if (error) {
      *error = File::OSErrorToFileError(saved);
    }
    errno = saved;
    return false;
  }
  return true;
}

bool CreateDirectory(const FilePath& full_path) {
  return CreateDirectoryAndGetError(full_path, nullptr);
}

// access() follows symbolic links, so a dangling link counts as missing.
bool PathExists(const FilePath& path) {
  return !path.empty() && access(path.value().c_str(), F_OK) == 0;
}

// stat() follows links, so a link to a directory counts as one.
bool DirectoryExists(const FilePath& path) {
  struct stat st;
  return !path.empty() && stat(path.value().c_str(), &st) == 0 &&
         S_ISDIR(st.st_mode);
}

bool PathIsWritable(const FilePath& path) {
  return access(path.value().c_str(), W_OK) == 0;
}

// False also means that the directory couldn't be opened, not just that it has entries.
bool IsDirectoryEmpty(const FilePath& dir_path) {
  DIR* dir = opendir(dir_path.value().c_str());
  if (!dir) {
    return false;
  }
  bool empty = true;
  while (struct dirent* entry = readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name != "." && name != "..") {
      empty = false;
      break;
    }
  }
  closedir(dir);
  return empty;
}

// Removes a single entry: a directory must be empty, and a link goes without its target. A path
// that doesn't exist counts as success.
bool DeleteFile(const FilePath& path) {
  struct stat st;
  if (lstat(path.value().c_str(), &st) != 0) {
    return errno == ENOENT || errno == ENOTDIR;
  }
  if (S_ISDIR(st.st_mode)) {
    return rmdir(path.value().c_str()) == 0;
  }
  return unlink(path.value().c_str()) == 0;
}

bool DeletePathRecursively(const FilePath& path) {
  // lstat("") fails with ENOENT, which DeleteRecursive() would report as success.
  if (path.empty()) {
    return false;
  }
  return DeleteRecursive(path.value());
}

// rename() replaces an existing target in one step but can't cross file systems; that error,
// EXDEV, is reported as FILE_ERROR_FAILED. Move() handles that case by copying.
bool ReplaceFile(const FilePath& from_path, const FilePath& to_path,
                 File::Error* error) {
  if (rename(from_path.value().c_str(), to_path.value().c_str()) == 0) {
    return true;
  }
  if (error) {
    *error = File::OSErrorToFileError(errno);
  }
  return false;
}

bool Move(const FilePath& from_path, const FilePath& to_path) {
  if (rename(from_path.value().c_str(), to_path.value().c_str()) == 0) {
    return true;
  }
  if (errno != EXDEV) {
    return false;
  }
  // The source is removed only after a complete copy. This path takes regular files only, so a
  // directory can't be moved to another file system.
  return CopyFileContents(from_path, to_path) &&
         unlink(from_path.value().c_str()) == 0;
}

bool CopyFile(const FilePath& from_path, const FilePath& to_path) {
  return CopyFileContents(from_path, to_path);
}

// The contents of from_path go straight into to_path, merging with what is there, without an extra
// level named after the source.
bool CopyDirectory(const FilePath& from_path, const FilePath& to_path,
                   bool recursive) {
  struct stat st;
  if (lstat(from_path.value().c_str(), &st) != 0) {
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    // Copying "/a/f" to an existing directory "/d" writes "/d/f".
    FilePath target = DirectoryExists(to_path)
                          ? to_path.Append(from_path.BaseName())
                          : to_path;
    return CopyFileContents(from_path, target);
  }
  if (!CreateDirectory(to_path)) {
    return false;
  }
  DIR* dir = opendir(from_path.value().c_str());
  if (!dir) {
    return false;
  }
  std::vector<std::string> names;
  while (struct dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") {
      names.push_back(name);
    }
  }
  closedir(dir);
  bool ok = true;
  for (const std::string& name : names) {
    FilePath src = from_path.Append(name);
    FilePath dst = to_path.Append(name);
    struct stat cst;
    // Links and entries that vanished since the listing are skipped without making the result
    // false.
    if (lstat(src.value().c_str(), &cst) != 0 || S_ISLNK(cst.st_mode)) {
      continue;
    }
    if (S_ISDIR(cst.st_mode)) {
      // Without `recursive`, subdirectories are left out and the copy still counts as complete.
      if (recursive) {
        ok &= CopyDirectory(src, dst, true);
      }
    } else if (S_ISREG(cst.st_mode)) {
      ok &= CopyFileContents(src, dst);
    }
  }
  return ok;
}

bool GetFileInfo(const FilePath& file_path, File::Info* info) {
  struct statx stx;
  // Follows symbolic links, so size, type and times describe the target, and a dangling link
  // fails. The lstat() below looks at the path itself to tell whether it is a link.
  if (statx(AT_FDCWD, file_path.value().c_str(), 0,
            STATX_BASIC_STATS | STATX_BTIME, &stx) != 0) {
    return false;
  }
  auto to_time = [](const struct statx_timestamp& t) {
    struct timespec ts;
    ts.tv_sec = t.tv_sec;
    ts.tv_nsec = t.tv_nsec;
    return TimespecToTime(ts);
  };
  info->size = static_cast<int64_t>(stx.stx_size);
  info->is_directory = S_ISDIR(stx.stx_mode);
  info->is_symbolic_link = false;
  struct stat lst;
  if (lstat(file_path.value().c_str(), &lst) == 0) {
    info->is_symbolic_link = S_ISLNK(lst.st_mode);
  }
  info->last_modified = to_time(stx.stx_mtime);
  info->last_accessed = to_time(stx.stx_atime);
  // The mask says which fields the kernel filled in; a requested birth time may still be absent.
  info->creation_time = (stx.stx_mask & STATX_BTIME) ? to_time(stx.stx_btime)
                                                     : to_time(stx.stx_ctime);
  return true;
}

bool GetFileSize(const FilePath& file_path, int64_t* file_size) {
  File::Info info;
  if (!GetFileInfo(file_path, &info)) {
    return false;
  }
  *file_size = info.size;
  return true;
}

bool TouchFile(const FilePath& path, const Time& last_accessed,
               const Time& last_modified) {
  // utimes() expects the access time first, and a timeval holds whole microseconds, so finer parts
  // are lost.
  struct timeval times[2] = {last_accessed.ToTimeVal(),
                             last_modified.ToTimeVal()};
  return utimes(path.value().c_str(), times) == 0;
}

bool GetTempDir(FilePath* path) {
  const char* tmp = getenv("TMPDIR");
  *path = FilePath((tmp && *tmp) ? tmp : "/tmp");
  return true;
}

bool GetCurrentDirectory(FilePath* path) {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof(buf))) {
    return false;
  }
  *path = FilePath(buf);
  return true;
}

// Affects the whole process: relative paths in every thread resolve against the new directory.
bool SetCurrentDirectory(const FilePath& path) {
  return chdir(path.value().c_str()) == 0;
}

// realpath() resolves links, "." and "..", so the path must exist; the result is empty on failure.
FilePath MakeAbsoluteFilePath(const FilePath& input) {
  char buf[PATH_MAX];
  if (!realpath(input.value().c_str(), buf)) {
    return FilePath();
  }
  return FilePath(buf);
}

bool CreateTemporaryDirInDir(const FilePath& base_dir, std::string_view prefix,
                             FilePath* new_dir) {
  return CreateUniqueDir(base_dir, prefix, new_dir);
}

bool CreateNewTempDirectory(std::string_view prefix, FilePath* new_temp_path) {
  FilePath tmp;
  if (!GetTempDir(&tmp)) {
    return false;
  }
  return CreateUniqueDir(tmp, prefix.empty() ? ".org.tessal.Tessal." : prefix,
                         new_temp_path);
}

// mkostemp() creates the file under a name that wasn't in use. Only the descriptor is closed here;
// the empty file stays to hold the name, and removing it is up to the caller.
bool CreateTemporaryFileInDir(const FilePath& dir, FilePath* temp_file) {
  std::string tmpl = dir.Append(".org.tessal.Tessal.XXXXXX").value();
  int fd = mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) {
    return false;
  }
  close(fd);
  *temp_file = FilePath(tmpl);
  return true;
}

bool CreateTemporaryFile(FilePath* path) {
  FilePath tmp;
  return GetTempDir(&tmp) && CreateTemporaryFileInDir(tmp, path);
}

}  // namespace base
