#include "base/files/important_file_writer.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "base/logging.h"
#include "base/strings/string_util.h"

namespace base {

namespace {

bool WriteAll(int fd, std::string_view data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

void LogFailure(const FilePath& path, std::string_view suffix,
                const char* what, int err) {
  errno = err;
  PLOG(WARNING) << "Failed to write " << path << " atomically ("
                << (suffix.empty() ? "unnamed" : suffix) << "): " << what;
}

// A temporary file is named this prefix and then kRandomLength letters or
// digits (mkostemp's "XXXXXX").
std::string TemporaryPrefix(const FilePath& path) {
  return "." + path.BaseName().value() + ".tmp.";
}
constexpr size_t kRandomLength = 6;

}  // namespace

// static
bool ImportantFileWriter::WriteFileAtomically(const FilePath& path,
                                              std::string_view data,
                                              std::string_view histogram_suffix) {
  FilePath dir = path.DirName();
  // Same directory, so the rename cannot cross file systems.
  std::string tmpl =
      dir.Append(TemporaryPrefix(path) + std::string(kRandomLength, 'X'))
          .value();
  int fd = mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) {
    LogFailure(path, histogram_suffix, "create temporary file", errno);
    return false;
  }
  auto fail = [&](const char* what) {
    int err = errno;
    if (fd >= 0) {
      close(fd);
    }
    unlink(tmpl.c_str());
    LogFailure(path, histogram_suffix, what, err);
    return false;
  };
  // Keep the target's permission bits when replacing it; mkostemp gives
  // 0600, the right default for profile data.
  struct stat st;
  if (stat(path.value().c_str(), &st) == 0) {
    fchmod(fd, st.st_mode & 07777);
  }
  if (!WriteAll(fd, data)) {
    return fail("write");
  }
  if (fsync(fd) != 0) {
    return fail("flush");
  }
  int to_close = fd;
  fd = -1;
  if (close(to_close) != 0) {
    return fail("close");
  }
  if (rename(tmpl.c_str(), path.value().c_str()) != 0) {
    return fail("rename");
  }
  int dir_fd = open(dir.value().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    fsync(dir_fd);  // Best effort: the data is in place either way.
    close(dir_fd);
  }
  return true;
}

// static
void ImportantFileWriter::DeleteLeftoverTemporaryFiles(const FilePath& path) {
  const std::string prefix = TemporaryPrefix(path);
  DIR* dir = opendir(path.DirName().value().c_str());
  if (!dir) {
    return;  // No directory yet: nothing was left in it.
  }
  const int dir_fd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + kRandomLength ||
        !name.starts_with(prefix) ||
        !std::all_of(name.begin() + prefix.size(), name.end(),
                     [](char c) { return IsAsciiAlphaNumeric(c); })) {
      continue;
    }
    // Our writer makes plain files only; never follow a link.
    struct stat st;
    if (fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode)) {
      continue;
    }
    if (unlinkat(dir_fd, entry->d_name, 0) != 0) {
      PLOG(WARNING) << "Cannot delete the leftover temporary file "
                    << path.DirName().Append(name);
    }
  }
  closedir(dir);
}

}  // namespace base
