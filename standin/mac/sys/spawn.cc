/*
 * Gives a thread its own working directory by detaching it from the directory state shared by the
 * process, and wraps two spawn calls. Each function logs its call before it does its work, so
 * failed calls show up in the log too.
 */
#include "mac/sys/spawn.h"

#include <errno.h>
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <unistd.h>

#include <string>

#include "mac/os_version.h"

// glibc's own call does the work below.
#undef posix_spawn_file_actions_addchdir_np

namespace {
// The directory the thread had when it first took one of its own.
thread_local int t_shared_directory = -1;
}  // namespace

int pthread_chdir_np(const char* path) {
  mac::RecordCall(std::string("pthread_chdir_np(") + (path ? path : "") + ")");
  if (t_shared_directory < 0) {
    // Opened before unshare(), while the thread still has the shared directory; this descriptor is
    // the way back for pthread_fchdir_np(-1).
    int fd = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
      return -1;
    }
    if (unshare(CLONE_FS) != 0) {
      // close() may overwrite errno, so the value from unshare() is kept for the caller.
      int err = errno;
      close(fd);
      errno = err;
      return -1;
    }
    t_shared_directory = fd;
  }
  // If this fails, the thread stays detached, and the next call goes straight to chdir().
  return chdir(path);
}

int pthread_fchdir_np(int fd) {
  mac::RecordCall("pthread_fchdir_np(" + std::to_string(fd) + ")");
  if (fd != -1) {
    errno = ENOTSUP;
    return -1;
  }
  // A thread that never detached has nothing to go back to, so this succeeds without a system
  // call.
  return t_shared_directory < 0 ? 0 : fchdir(t_shared_directory);
}

int posix_spawnattr_set_csm_np(posix_spawnattr_t* attr, uint32_t flags) {
  mac::TouchNewerSymbol({"posix_spawnattr_set_csm_np", 11, 0});
  mac::RecordCall("posix_spawnattr_set_csm_np(" + std::to_string(flags) + ")");
  return 0;
}

int mac_posix_spawn_file_actions_addchdir_np(
    posix_spawn_file_actions_t* actions,
    const char* path) {
  mac::TouchNewerSymbol({"posix_spawn_file_actions_addchdir_np", 10, 15});
  mac::RecordCall(std::string("posix_spawn_file_actions_addchdir_np(") + path +
                  ")");
  return posix_spawn_file_actions_addchdir_np(actions, path);
}
