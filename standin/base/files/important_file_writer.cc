#include "base/files/important_file_writer.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "base/logging.h"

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

}  // namespace

// static
bool ImportantFileWriter::WriteFileAtomically(const FilePath& path,
                                              std::string_view data,
                                              std::string_view histogram_suffix) {
  FilePath dir = path.DirName();
  // Same directory, so the rename cannot cross file systems.
  std::string tmpl =
      dir.Append("." + path.BaseName().value() + ".tmp.XXXXXX").value();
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

}  // namespace base
