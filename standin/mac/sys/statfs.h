// The file-system query of a path, with the mount flags that say whether
// the volume is read-only. It is the real statfs(2); tests can put another
// answer in its place, since no test can make a real volume read-only.
//
//   struct statfs info;
//   if (mac::Statfs(path.value().c_str(), &info) == 0 &&
//       (info.f_flags & mac::kMountReadOnly)) ...
//
// Threading: any thread; the replacement is set while no other thread asks.

#ifndef STANDIN_MAC_SYS_STATFS_H_
#define STANDIN_MAC_SYS_STATFS_H_

#include <sys/statfs.h>
#include <sys/statvfs.h>

namespace mac {

// The read-only bit of the mount flags.
inline constexpr unsigned long kMountReadOnly = ST_RDONLY;

// 0 and `buf` filled, or -1 with errno set.
int Statfs(const char* path, struct statfs* buf);

// Replaces the call; null restores the real one.
using StatfsFunction = int (*)(const char* path, struct statfs* buf);
void SetStatfsForTesting(StatfsFunction function);

}  // namespace mac

#endif  // STANDIN_MAC_SYS_STATFS_H_
