// Sets the running macOS for a test, and makes every touch of a newer
// symbol below its version a test failure.
//
//   mac::test::ScopedOSVersion os("10.15.7");
//   mac::test::ScopedOSVersion os("11.3", /*availability_check=*/false);
//
// Setting a version clears the recorded calls of the fakes and resets every
// cached reading of the version (mac::internal::AddVersionCacheResetHook);
// the destructor restores the default version. Does not nest (checked).
// Threading: construct and destroy while no other thread asks.

#ifndef STANDIN_MAC_TEST_SCOPED_OS_VERSION_H_
#define STANDIN_MAC_TEST_SCOPED_OS_VERSION_H_

#include <string>

namespace mac::test {

class ScopedOSVersion {
 public:
  explicit ScopedOSVersion(std::string product_version,
                           bool availability_check = true);
  ScopedOSVersion(const ScopedOSVersion&) = delete;
  ScopedOSVersion& operator=(const ScopedOSVersion&) = delete;
  ~ScopedOSVersion();
};

}  // namespace mac::test

#endif  // STANDIN_MAC_TEST_SCOPED_OS_VERSION_H_
