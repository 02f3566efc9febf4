/*
 * Copies and removes file trees with POSIX calls and turns errno values into Cocoa errors that
 * wrap them. A copy checks the top target once, then recurses item by item: the delegate may
 * decline the item, lstat() picks the link, directory or regular-file branch, and an item's
 * failure goes through ProceedAfter(), whose answer becomes its result. True therefore means
 * copied or skipped, and false stops the copy at every level above, leaving what was already
 * copied.
 */
#include "mac/foundation/ns_file_manager.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "base/files/file_path.h"
#include "base/files/file_util.h"

namespace {

std::mutex& HookLock() {
  static std::mutex* lock = new std::mutex;
  return *lock;
}

std::function<void(const std::string&)>& ListingHook() {
  static auto* hook = new std::function<void(const std::string&)>;
  return *hook;
}

int64_t ReadCode(int err) {
  switch (err) {
    case ENOENT:
      return NSFileReadNoSuchFileError;
    case EACCES:
    case EPERM:
      return NSFileReadNoPermissionError;
    default:
      return NSFileReadUnknownError;
  }
}

// On the write side ENOENT, such as for a missing parent directory, gives 4 where ReadCode() gives
// 260.
int64_t WriteCode(int err) {
  switch (err) {
    case ENOENT:
      return NSFileNoSuchFileError;
    case EEXIST:
      return NSFileWriteFileExistsError;
    case EACCES:
    case EPERM:
    case EROFS:
      return NSFileWriteNoPermissionError;
    case ENOSPC:
      return NSFileWriteOutOfSpaceError;
    default:
      return NSFileWriteUnknownError;
  }
}

void Set(NSError* error, NSError value) {
  if (error) {
    *error = std::move(value);
  }
}

// Copies the bytes of an open regular file into a new file; errno is set on
// failure, with `read_failed` telling which side failed.
bool CopyContents(int in, const std::string& dst_path, mode_t mode,
                  bool* read_failed) {
  int out = open(dst_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                 mode & 07777);
  if (out < 0) {
    *read_failed = false;
    return false;
  }
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = read(in, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      // close() may change errno, so the read's value is put back for the caller, which uses it to
      // choose the Cocoa code.
      int err = errno;
      close(out);
      errno = err;
      *read_failed = true;
      return false;
    }
    if (n == 0) {
      break;
    }
    // write() may take fewer bytes than asked: if 40000 of 65536 go out, the next round writes the
    // remaining 25536 from offset 40000.
    for (ssize_t done = 0; done < n;) {
      ssize_t w = write(out, buffer + done, n - done);
      if (w < 0 && errno == EINTR) {
        continue;
      }
      if (w < 0) {
        int err = errno;
        close(out);
        errno = err;
        *read_failed = false;
        return false;
      }
      done += w;
    }
  }
  // Some file systems report a failed write only at close, so its result decides success too.
  if (close(out) != 0) {
    *read_failed = false;
    return false;
  }
  return true;
}

}  // namespace

bool NSFileManagerDelegate::fileManagerShouldCopyItemAtPath(
    NSFileManager* manager,
    const std::string& src_path,
    const std::string& dst_path) {
  return true;
}

bool NSFileManagerDelegate::fileManagerShouldProceedAfterError(
    NSFileManager* manager,
    const NSError& error,
    const std::string& src_path,
    const std::string& dst_path) {
  return false;
}

bool NSFileManager::fileExistsAtPath(const std::string& path) const {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

bool NSFileManager::copyItemAtPath(const std::string& src_path,
                                   const std::string& dst_path,
                                   NSError* error) {
  struct stat st;
  // lstat() also finds a dangling link, which fileExistsAtPath() would report as absent.
  if (lstat(dst_path.c_str(), &st) == 0) {
    Set(error, NSError::CocoaError(NSFileWriteFileExistsError, EEXIST));
    return false;
  }
  return CopyItem(src_path, dst_path, error);
}

// Without a delegate every failure is final. When the delegate says to go on, error is left
// untouched, so a copy that succeeds with skipped items reports nothing there.
bool NSFileManager::ProceedAfter(const NSError& failure,
                                 const std::string& src_path,
                                 const std::string& dst_path,
                                 NSError* error) {
  if (delegate_ && delegate_->fileManagerShouldProceedAfterError(
                       this, failure, src_path, dst_path)) {
    return true;
  }
  Set(error, failure);
  return false;
}

bool NSFileManager::CopyItem(const std::string& src_path,
                             const std::string& dst_path,
                             NSError* error) {
  // Asked before the item is examined, so declining also avoids any read error from it. True lets
  // the parent directory continue with the next name.
  if (delegate_ &&
      !delegate_->fileManagerShouldCopyItemAtPath(this, src_path, dst_path)) {
    return true;
  }
  struct stat st;
  if (lstat(src_path.c_str(), &st) != 0) {
    int err = errno;
    return ProceedAfter(NSError::CocoaError(ReadCode(err), err), src_path,
                        dst_path, error);
  }
  if (S_ISLNK(st.st_mode)) {
    // The link itself, whatever it points to (or whether it points at all).
    std::vector<char> target(static_cast<size_t>(st.st_size) + 1);
    ssize_t n = readlink(src_path.c_str(), target.data(), target.size());
    if (n < 0) {
      int err = errno;
      return ProceedAfter(NSError::CocoaError(ReadCode(err), err), src_path,
                          dst_path, error);
    }
    std::string text(target.data(), std::min<size_t>(n, target.size()));
    if (symlink(text.c_str(), dst_path.c_str()) != 0) {
      int err = errno;
      return ProceedAfter(NSError::CocoaError(WriteCode(err), err), src_path,
                          dst_path, error);
    }
    return true;
  }
  if (S_ISDIR(st.st_mode)) {
    DIR* dir = opendir(src_path.c_str());
    if (!dir) {
      int err = errno;
      return ProceedAfter(NSError::CocoaError(ReadCode(err), err), src_path,
                          dst_path, error);
    }
    // The whole listing is read and the directory closed before recursing, so depth does not add
    // open descriptors.
    std::vector<std::string> names;
    while (struct dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") {
        names.push_back(std::move(name));
      }
    }
    closedir(dir);
    // readdir() promises no order; sorting makes the sequence of delegate calls and copies
    // repeatable.
    std::sort(names.begin(), names.end());
    // The owner gets full access for now, since files could not be created in a read-only
    // directory: a 0555 source is made with 0755 and set back to 0555 by the chmod() below.
    if (mkdir(dst_path.c_str(), (st.st_mode & 07777) | S_IRWXU) != 0) {
      int err = errno;
      return ProceedAfter(NSError::CocoaError(WriteCode(err), err), src_path,
                          dst_path, error);
    }
    std::function<void(const std::string&)> hook;
    {
      // The hook is copied under the lock and run outside it, so it may itself replace the hook
      // without deadlock.
      std::lock_guard guard(HookLock());
      hook = ListingHook();
    }
    if (hook) {
      hook(src_path);
    }
    for (const std::string& name : names) {
      if (!CopyItem(src_path + "/" + name, dst_path + "/" + name, error)) {
        return false;
      }
    }
    chmod(dst_path.c_str(), st.st_mode & 07777);
    return true;
  }
  if (!S_ISREG(st.st_mode)) {
    return ProceedAfter(NSError::CocoaError(NSFileReadUnknownError, ENOTSUP),
                        src_path, dst_path, error);
  }
  // O_NOFOLLOW: the item was a file when listed and must not have become a
  // link to somewhere else since.
  int in = open(src_path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) {
    // ELOOP here means a link has replaced the file, so it is reported as a vanished file: ENOENT,
    // hence code 260.
    int err = errno == ELOOP ? ENOENT : errno;
    return ProceedAfter(NSError::CocoaError(ReadCode(err), err), src_path,
                        dst_path, error);
  }
  bool read_failed = false;
  bool copied = CopyContents(in, dst_path, st.st_mode, &read_failed);
  int err = errno;
  close(in);
  if (!copied) {
    unlink(dst_path.c_str());
    return ProceedAfter(
        NSError::CocoaError(read_failed ? ReadCode(err) : WriteCode(err), err),
        src_path, dst_path, error);
  }
  return true;
}

bool NSFileManager::removeItemAtPath(const std::string& path, NSError* error) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) {
    int err = errno;
    // A missing item is 4 for a removal, while ReadCode() would give the 260 used for copies.
    Set(error, NSError::CocoaError(
                   err == ENOENT ? NSFileNoSuchFileError : ReadCode(err), err));
    return false;
  }
  if (!base::DeletePathRecursively(base::FilePath(path))) {
    int err = errno;
    Set(error, NSError::CocoaError(WriteCode(err), err));
    return false;
  }
  return true;
}

namespace mac {

void SetCopyListingHookForTesting(
    std::function<void(const std::string& directory)> hook) {
  std::lock_guard guard(HookLock());
  ListingHook() = std::move(hook);
}

}  // namespace mac
