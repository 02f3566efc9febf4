// The process-spawning calls of macOS that Linux lacks, on Linux's own:
//
//   pthread_chdir_np / pthread_fchdir_np  a working directory of the calling
//                                         thread alone (the thread leaves the
//                                         process's shared directory state
//                                         with unshare(CLONE_FS) on first
//                                         use); fchdir(-1) returns it to the
//                                         directory it had before
//   posix_spawn_file_actions_addchdir_np  macOS 10.15: glibc's, behind the
//                                         newer-symbol check
//   posix_spawnattr_set_csm_np            macOS 11.0: CPU security
//                                         mitigations; recorded, no effect
//
// Each call is recorded with its arguments (mac/os_version.h). Threading:
// the directory calls act on the calling thread only.

#ifndef STANDIN_MAC_SYS_SPAWN_H_
#define STANDIN_MAC_SYS_SPAWN_H_

#include <spawn.h>
#include <stdint.h>

int pthread_chdir_np(const char* path);
// Only -1 (back to the process-wide directory) is supported.
int pthread_fchdir_np(int fd);
int posix_spawnattr_set_csm_np(posix_spawnattr_t* attr, uint32_t flags);

int mac_posix_spawn_file_actions_addchdir_np(
    posix_spawn_file_actions_t* actions,
    const char* path);
// The weakly linked macOS call, checked and recorded.
#define posix_spawn_file_actions_addchdir_np \
  mac_posix_spawn_file_actions_addchdir_np

#endif  // STANDIN_MAC_SYS_SPAWN_H_
