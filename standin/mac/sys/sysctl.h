// The system's name-keyed kernel queries, for the one name the system reads:
// "kern.osproductversion", the product version text of the running macOS
// ("10.15.7", "11.3"). The answer is the stand-in's set version
// (mac/os_version.h); any other name fails with ENOENT.
//
//   char text[32]; size_t size = sizeof(text);
//   sysctlbyname("kern.osproductversion", text, &size, nullptr, 0);
//
// Threading: any thread; the set version changes only in a test's set-up.

#ifndef STANDIN_MAC_SYS_SYSCTL_H_
#define STANDIN_MAC_SYS_SYSCTL_H_

#include <stddef.h>

// Copies the value, NUL included, into `oldp` when it is large enough and
// sets `*oldlenp` to its size; 0 on success, -1 with errno set otherwise
// (ENOMEM when the buffer is too small, ENOENT for an unknown name, EPERM
// for a write).
int sysctlbyname(const char* name,
                 void* oldp,
                 size_t* oldlenp,
                 const void* newp,
                 size_t newlen);

#endif  // STANDIN_MAC_SYS_SYSCTL_H_
